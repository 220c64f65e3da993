#pragma once

#include "engine/Canvas/CanvasImage.h"

namespace PelluxUiKit {

/// Sweeps a band of light across the image on its object, and across every image that shares its material.
class UiFlareAnim final : public Loom::Component {
public:
    Loom::CanvasImage& Img();

    bool IsRightToLeft() const { return _isRightToLeft; }
    void SetRightToLeft(bool isRightToLeft) { _isRightToLeft = isRightToLeft; }

    /// Ignored while a sweep is running or waiting.
    void LaunchOnce(float duration);
    /// Starts over, and sweeps again `interval` seconds after each sweep.
    void LaunchInfinite(float duration, float interval);
    /// Lets a running sweep finish, but starts no other.
    void StopInfinite();
    /// Stops at once, with the light out of sight.
    void ForceReset();

    /// From 0, before the image, to 1, past it.
    void SetFlarePos(float pos);

private:
    void OnUpdate() override;

    void Launch(float duration, bool isInfinite);

    /// Gives the image a material of its own, so that the sweep shows on no other.
    bool _isCopyMaterial = false;

    bool _isGoing = false;
    bool _isInfinite = false;
    double _startTime = 0;
    float _duration = 0;
    float _interval = 0;
    bool _isRightToLeft = false;
    Core::Ref<Loom::CanvasImage> _backingImg;

    CORE_FIELDS(UiFlareAnim, _isCopyMaterial)
};

} // namespace PelluxUiKit
