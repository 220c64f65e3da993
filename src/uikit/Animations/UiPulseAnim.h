#pragma once

#include "engine/Canvas/CanvasRect.h"
#include "engine/Tweens/Tween.h"

namespace PelluxUiKit {

/// A field for a view that makes a rectangle swell and shrink. However a pulse ends, the scale is 1 again.
class UiPulseAnim : public Core::Trackable {
public:
    /// One pulse, in place of whatever is playing.
    void PlayOnce();
    /// Pulses until Stop; nothing changes when it does so already.
    void Begin();
    void Stop() { _tween.Kill(); }

private:
    float _pulseDuration = 0;
    /// The scale at the peak.
    float _pulseScale = 1;
    /// Seconds between repeated pulses.
    float _pulseInterval = 0;
    Core::Ref<Loom::CanvasRect> _pulseRt;

    Loom::Tween _tween;

    CORE_FIELDS(UiPulseAnim, _pulseDuration, _pulseScale, _pulseInterval, _pulseRt)
};

} // namespace PelluxUiKit
