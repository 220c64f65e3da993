/*
 * Flies bursts of icons to registered targets and reuses the icons afterwards. InitImpl has to run
 * first, because LaunchBurst relies on its display handler and target map. An icon leaves the idle
 * list of its id, travels as a tween held in _alive, and on landing reports to the target and goes
 * back to that list.
 */
#include "uikit/FlyIcons/UiFlyIconsAnimatorBase.h"

#include "core/Exception.h"
#include "engine/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Tweens/Tweens.h"
#include "uikit/Display/DisplayHandler.h"

namespace PelluxUiKit {

using Core::Ref;
using Core::Vector2;
using Loom::CanvasRect;
using Loom::SceneObject;

namespace {

constexpr float FlightSeconds = 0.3f;
constexpr float SecondsBetweenIcons = 0.1f;

} // namespace

void UiFlyIconsAnimatorBase::InitImpl(DisplayHandler& displayHandler) {
    _displayHandler = displayHandler;
    for (const auto& target : GetScene().FindAll<UiFlyIconTargetBase>())
        if (!_targetIdToTarget.emplace(target->Id(), target).second)
            throw Core::KeyError("two fly icon targets have the id {}", target->Id());
}

void UiFlyIconsAnimatorBase::LaunchBurst(int iconId, const CanvasRect* sourceRt, int targetId, float delay,
                                         int iconsCount, float value) {
    const auto registered = _targetIdToTarget.find(targetId);
    if (registered == _targetIdToTarget.end())
        throw Core::KeyError("no fly icon target has the id {}", targetId);
    const Ref<UiFlyIconTargetBase> target = registered->second;

    const Vector2 centre(0.5f);
    const Vector2 sourcePos = sourceRt ? _displayHandler->GetRtPosOnMainCanvas(*sourceRt, centre, centre) : Vector2();
    const Vector2 targetPos = _displayHandler->GetRtPosOnMainCanvas(target->Rt(), centre, centre);
    // A fraction rounds up: 2.5 with five icons allowed sends three, while 25 with ten allowed
    // sends ten. A value of zero or less sends none, and the target hears nothing.
    const int count = value < iconsCount ? static_cast<int>(std::ceil(std::max(value, 0.f))) : iconsCount;

    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> icon = GetFreeIcon(iconId);
        // Counted before any delay has passed, so the target knows the whole burst before its
        // first icon lands.
        target->OnFlyIconStart();
        const Loom::Tween flight = BuildTween(CanvasRect::Of(*icon), i, count, sourcePos, targetPos);
        // With the default BuildTween, the third icon of a burst delayed by 0.5 waits 0.2 + 0.5 =
        // 0.7 seconds.
        flight.OwnedBy(*this).WithDelay(flight.Delay() + delay);
        flight.WhenStarted([=, this] {
            if (i == 0)
                OnBurstLaunchStarted(iconId, sourcePos, targetPos, value);
            icon->SetActive(true);
        });
        // The target may be gone by the time of landing; the icon is put back all the same.
        flight.WhenCompleted([=, this] {
            if (target)
                target->OnFlyIconEnd(value / count);
            icon->SetActive(false);
            _iconIdToFreeIcons[iconId].push_back(icon);
            std::erase(_alive, flight);
        });
        _alive.push_back(flight);
    }
}

SceneObject& UiFlyIconsAnimatorBase::GetFreeIcon(int iconId) {
    auto& free = _iconIdToFreeIcons[iconId];
    if (free.empty())
        free.emplace_back(GetScene().Instantiate(GetIconPref(iconId), *_containerRt));
    SceneObject& icon = *free.back();
    free.pop_back();
    // Keeps a fresh copy out of sight until its flight starts.
    icon.SetActive(false);
    return icon;
}

Loom::Tween UiFlyIconsAnimatorBase::BuildTween(CanvasRect& iconRt, int iconIdx, int, Vector2 sourcePos,
                                               Vector2 targetPos) {
    iconRt.SetAnchoredPosition(sourcePos);
    const Loom::Tween flight = GetEngine().Tweens().Slide(iconRt, targetPos, FlightSeconds);
    return flight.WithEase(Loom::EEase::InOutQuad).WithDelay(iconIdx * SecondsBetweenIcons);
}

} // namespace PelluxUiKit
