#pragma once

#include "engine/Canvas/CanvasRect.h"

namespace PelluxUiKit {

/// Where fly icons land. However many bursts overlap, it gets one start, a step for each icon but the last, and one
/// end.
class UiFlyIconTargetBase : public Loom::Component {
public:
    /// Unique in the scene.
    virtual int Id() const = 0;
    virtual Loom::CanvasRect& Rt() const = 0;

    /// An icon has been launched towards this target.
    void OnFlyIconStart() {
        if (_usagesCounter++ == 0)
            OnFlyIconStartImpl();
    }

    /// An icon has landed.
    void OnFlyIconEnd(float valuePerIcon) {
        if (--_usagesCounter == 0)
            OnFlyIconEndImpl();
        else
            OnFlyIconStep(std::nearbyint(valuePerIcon));
    }

protected:
    virtual void OnFlyIconStartImpl() = 0;
    /// The value is rounded to a whole number, so the steps need not add up to what was sent.
    virtual void OnFlyIconStep(float valuePerIcon) = 0;
    virtual void OnFlyIconEndImpl() = 0;

private:
    /// The icons that are on their way.
    int _usagesCounter = 0;
};

} // namespace PelluxUiKit
