#pragma once

#include "engine/Scene/Component.h"
#include "engine/Tweens/Tween.h"

namespace PelluxUiKit {

/// A marker that hops to draw the eye. Its object is active while it is turned on and its panel is shown.
class UiIndicatorBase : public Loom::Component {
public:
    /// While the panel is hidden, the state is only remembered.
    void Turn(bool isOn);

    /// For the owner to call when the panel that holds the indicator is shown or hidden.
    virtual void OnShow();
    virtual void OnHide();

protected:
    void OnDestroy() override;
    /// Called once. The tween must be endless or kept, because it is restarted whenever the indicator appears.
    virtual Loom::Tween BuildTween();

private:
    void Apply(bool isOn);

    Loom::Tween _tween;
    bool _isAvailable = false;
    bool _isOn = false;

    CORE_FIELDS(UiIndicatorBase)
};

} // namespace PelluxUiKit
