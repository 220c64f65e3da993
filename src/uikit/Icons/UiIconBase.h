#pragma once

#include "engine/Canvas/CanvasRect.h"
#include "engine/Tweens/Tween.h"

#include <functional>
#include <string>

namespace PelluxUiKit {

/// A small icon that appears and disappears with a bounce. Its object is inactive while it is hidden.
class UiIconBase : public Loom::Component {
public:
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    /// The rectangle that a group places.
    Loom::CanvasRect& MainRt() const { return *_mainRt; }

    /// Showing an icon that is still hiding calls that hide off: its callback and OnHidden never run.
    void Show();
    /// Calls `cbHidden`, if given, once the icon is gone. Does nothing to an icon that is not shown.
    void Hide(std::function<void()> cbHidden = {});
    /// Without an animation. A hide that is under way just ends now.
    void HideImmediate();

    /// The animations alone. Each does nothing while it is playing already, and ends the other.
    void PlayAnimShow();
    /// Calls `cbEnd`, if given, however the animation ends.
    void PlayAnimHide(std::function<void()> cbEnd = {});

protected:
    virtual Loom::Tween BuildShowTween(Loom::CanvasRect& rect);
    virtual Loom::Tween BuildHideTween(Loom::CanvasRect& rect);

    virtual void OnStartShowing() = 0;
    virtual void OnStartHiding() = 0;
    virtual void OnHidden() = 0;

    /// Settings for a subclass to honour.
    bool _withShowHideAnim = false;
    bool _withClickAnim = false;
    /// For a subclass to start. Showing and hiding kill them.
    Loom::Tween _tweenPointerDown;
    Loom::Tween _tweenPointerUp;

private:
    void KillTweens();

    Core::Ref<Loom::CanvasRect> _mainRt;
    /// The rectangle that the animations scale.
    Core::Ref<Loom::CanvasRect> _animatedRt;

    Loom::Tween _tweenShow;
    Loom::Tween _tweenHide;
    bool _isShown = false;
    std::string _id;

    CORE_FIELDS(UiIconBase, _withShowHideAnim, _withClickAnim, _mainRt, _animatedRt)
};

} // namespace PelluxUiKit
