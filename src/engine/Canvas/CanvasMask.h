#pragma once

#include "engine/Render/DrawGroup.h"

namespace Loom {

class CanvasRect;

/// While enabled, clips the picture and the presses of its subtree to its object's rectangle.
class CanvasMask final : public DrawModifier {
public:
    void Modify(DrawState& state) override;

private:
    void OnLoaded() override;

    Ref<CanvasRect> _rect;

    CORE_FIELDS(CanvasMask)
};

} // namespace Loom
