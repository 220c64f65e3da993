#pragma once

#include "engine/Canvas/CanvasRect.h"
#include "engine/Tweens/Tween.h"

namespace PelluxUiKit {

/// A field for a view that makes a rectangle wag from side to side, again and again.
class UiShakeAnim : public Core::Trackable {
public:
    /// Nothing changes when it is shaking already.
    void Begin();
    /// Leaves the rectangle upright.
    void Stop() { _tween.Kill(); }

private:
    /// Seconds between shakes.
    float _shakeInterval = 0;
    Core::Ref<Loom::CanvasRect> _shakeRt;

    Loom::Tween _tween;

    CORE_FIELDS(UiShakeAnim, _shakeInterval, _shakeRt)
};

} // namespace PelluxUiKit
