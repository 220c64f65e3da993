/*
 * Lets several animation components drive one skeleton by animation name, and fills the gaps with
 * an idle or a move loop. SetLocomotion stores the two loops; SetIdle and the skeleton's
 * completion event then both lead to TryStartLocoAnim, which picks the loop and gives way to any
 * other unfinished animation. SpineAnimatorLink lets each component look the animator up once.
 */
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitSpineAnimator.h"

#include "core/Exception.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldBattleUnitSpineAnimator)

SkeletonView& WorldBattleUnitSpineAnimator::Sk() {
    if (!_backingSk)
        _backingSk = GetObject().FindInChildren<SkeletonView>();
    if (!_backingSk)
        throw NullError("{} has no skeleton", GetObject().Name());
    return *_backingSk;
}

const SkeletonAnimation& WorldBattleUnitSpineAnimator::GetAnim(const std::string& animName) {
    const SkeletonAnimation* anim = Sk().Data().FindAnimation(animName);
    if (!anim)
        throw KeyError("{} has no animation \"{}\"", Sk().Data().AssetName(), animName);
    return *anim;
}

AnimationEntry WorldBattleUnitSpineAnimator::Play(const std::string& animName, bool isLoop) {
    return Sk().Play(GetAnim(animName), isLoop);
}

void WorldBattleUnitSpineAnimator::Stop(const std::string& animName) {
    // A late Stop from one component must not cut off an animation that another has started since.
    if (IsCurrent(animName))
        Sk().PlayEmpty(MixDuration);
}

bool WorldBattleUnitSpineAnimator::IsComplete(const std::string& animName) {
    // An animation that was never started also counts as complete, so ask only after Play.
    return !IsCurrent(animName) || Sk().Current().IsComplete();
}

void WorldBattleUnitSpineAnimator::SetLocomotion(const std::string& idleAnimName, float idleAnimTimeScale,
                                                 const std::string& moveAnimName, float moveAnimTimeScale) {
    _idleAnim = &GetAnim(idleAnimName);
    _moveAnim = &GetAnim(moveAnimName);
    _idleAnimTimeScale = idleAnimTimeScale;
    _moveAnimTimeScale = moveAnimTimeScale;
    // Forced, so the loop replaces even an unfinished attack or death.
    TryStartLocoAnim(true);
}

void WorldBattleUnitSpineAnimator::RemoveLocomotion() {
    // The skeleton keeps playing what it has; with both empty, TryStartLocoAnim finds nothing to
    // start.
    _idleAnim = nullptr;
    _moveAnim = nullptr;
}

void WorldBattleUnitSpineAnimator::OnLoaded() {
    // Subscribing allocates, so it is done as the unit is made rather than when it first stands or walks. Without a
    // locomotion, an ended animation starts nothing. A unit without a skeleton fails only when it is animated.
    if (SkeletonView* skeleton = GetObject().FindInChildren<SkeletonView>())
        skeleton->EvCompleted.Subscribe(*this, [this](AnimationEntry entry) { OnAnimEnd(entry); });
}

void WorldBattleUnitSpineAnimator::SetIdle(bool isIdle) {
    _isIdle = isIdle;
    TryStartLocoAnim(false);
}

bool WorldBattleUnitSpineAnimator::IsCurrent(const std::string& animName) {
    const SkeletonAnimation* current = Sk().Current().Animation();
    return current && current->Name == animName;
}

void WorldBattleUnitSpineAnimator::OnAnimEnd(AnimationEntry) {
    TryStartLocoAnim(false);
}

void WorldBattleUnitSpineAnimator::TryStartLocoAnim(bool isForced) {
    const AnimationEntry entry = Sk().Current();
    const SkeletonAnimation* current = entry.Animation();
    // An attack halfway through is busy and blocks an unforced start; once complete, or if a loop
    // is current, it does not.
    const bool isBusy = current && !entry.IsComplete() && current != _idleAnim && current != _moveAnim;
    if (isBusy && !isForced)
        return;

    const SkeletonAnimation* wanted = _isIdle ? _idleAnim : _moveAnim;
    // A loop that is already current is left alone, so repeated SetIdle calls do not restart it
    // from its first frame.
    if (wanted && wanted != current)
        Sk().Play(*wanted, true).SetTimeScale(_isIdle ? _idleAnimTimeScale : _moveAnimTimeScale);
}

// The animator found for the first holder is kept, so a link must stay with one component.
WorldBattleUnitSpineAnimator& SpineAnimatorLink::Of(const Component& holder) {
    if (!_animator)
        _animator = holder.GetObject().GetComponent<WorldBattleUnitSpineAnimator>();
    return *_animator;
}

} // namespace Game
