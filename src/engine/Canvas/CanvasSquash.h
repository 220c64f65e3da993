#pragma once

#include "engine/Render/DrawGroup.h"

namespace Loom {

class CanvasRect;

/// Shrinks the picture of its subtree under a finger and lets it spring back. The object's own scale is left to
/// whoever animates it, and the place that takes the press stays as large as it was.
class CanvasSquash final : public DrawModifier {
public:
    /// Starts towards `scale` from the present one.
    void SquashTo(float scale);
    /// The factor by which the picture is scaled just now.
    float Scale() const;

    void Modify(DrawState& state) override;

private:
    void OnLoaded() override;

    Ref<CanvasRect> _rect;
    float _from = 1;
    float _to = 1;
    /// By the engine's clock, so that buttons answer in a frozen game too.
    double _startSeconds = 0;
};

} // namespace Loom
