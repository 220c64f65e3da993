#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Canvas/CanvasRect.h"
#include "engine/Tweens/Tween.h"

namespace PelluxUiKit {

/// A bar whose filler's width shows a progress from 0 to 1. It measures its own width once, when it is first set.
class UiProgressBar final : public Loom::Component {
public:
    static constexpr Loom::FormerName FormerNames[] = {{"_offsetLeft", "_widthMin"}};

    Loom::CanvasRect& MainRt() const { return *_mainRT; }
    Loom::CanvasRect& FillerRt() const { return *_fillerRT; }
    /// The whole length in seconds of the animation that is playing; 0 when none is.
    float AnimDuration() const { return _tween.IsPlaying() ? _tween.Duration() : 0; }

    void SetWithoutAnim(float progress);
    /// A change that is not above the threshold shows at once.
    void SetWithAnim(float progress);

private:
    void SetUpOnce();
    Core::Vector2 GetFillerSize(float progress) const;

    /// The filler's width at progress 0.
    float _widthMin = 0;
    /// How much narrower than the bar the full filler is.
    float _offsetRight = 0;
    /// Progress a second.
    float _animSpeed = 1;
    float _animThreshold = 0;
    Core::Ref<Loom::CanvasRect> _mainRT;
    Core::Ref<Loom::CanvasRect> _fillerRT;

    bool _isSetup = false;
    /// What progress 1 adds to the filler's width.
    float _maxWidth = 0;
    float _progress = 0;
    Loom::Tween _tween;

    CORE_FIELDS(UiProgressBar, _widthMin, _offsetRight, _animSpeed, _animThreshold, _mainRT, _fillerRT)
};

} // namespace PelluxUiKit
