#pragma once

#include "engine/Scene/Template.h"
#include "engine/Tweens/Tween.h"
#include "uikit/FlyIcons/UiFlyIconTargetBase.h"

#include <map>

namespace PelluxUiKit {

class DisplayHandler;

/// Sends a reward across the screen as a burst of icons. Positions are measured from the centre of the main canvas,
/// which is where the container and its icons are anchored.
class UiFlyIconsAnimatorBase : public Loom::Component {
public:
    /// Shares `value` out among `iconsCount` icons, at most one for each unit of it, and flies them from `sourceRt`,
    /// or from the centre when that is null. An unknown target is a KeyError.
    void LaunchBurst(int iconId, const Loom::CanvasRect* sourceRt, int targetId, float delay, int iconsCount,
                     float value);

    /// From a launch, its delays included, until the last icon has landed.
    bool IsAnyFlying() const { return !_alive.empty(); }

protected:
    /// Registers every target of the scene, inactive ones included. Two with one id are a KeyError.
    void InitImpl(DisplayHandler& displayHandler);

    /// Takes an inactive icon from the idle ones, or makes one.
    Loom::SceneObject& GetFreeIcon(int iconId);

    virtual const Loom::SceneTemplate& GetIconPref(int iconId) const = 0;
    /// The flight of one icon. The burst's delay is added to the tween's own.
    virtual Loom::Tween BuildTween(Loom::CanvasRect& iconRt, int iconIdx, int iconsCount, Core::Vector2 sourcePos,
                                   Core::Vector2 targetPos);
    /// The first icon of a burst is leaving.
    virtual void OnBurstLaunchStarted(int /*iconId*/, Core::Vector2 /*sourcePos*/, Core::Vector2 /*targetPos*/,
                                      float /*value*/) {}

private:
    Core::Ref<Loom::SceneObject> _containerRt;

    Core::Ref<DisplayHandler> _displayHandler;
    std::map<int, std::vector<Core::Ref<Loom::SceneObject>>> _iconIdToFreeIcons;
    std::map<int, Core::Ref<UiFlyIconTargetBase>> _targetIdToTarget;
    std::vector<Loom::Tween> _alive;

    CORE_FIELDS(UiFlyIconsAnimatorBase, _containerRt)
};

} // namespace PelluxUiKit
