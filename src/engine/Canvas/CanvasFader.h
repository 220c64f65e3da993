#pragma once

#include "engine/Render/DrawGroup.h"

namespace Loom {

/// Fades its whole subtree by one alpha. An element that is faded out still takes presses, unless told not to.
class CanvasFader final : public DrawModifier {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    /// When off, presses pass through the subtree.
    bool IsPressable() const { return _isPressable; }
    void SetPressable(bool isPressable) { _isPressable = isPressable; }

    void Modify(DrawState& state) override;

private:
    float _alpha = 1;
    bool _isPressable = true;

    CORE_FIELDS(CanvasFader, _alpha, _isPressable)
};

} // namespace Loom
