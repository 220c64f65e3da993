#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Animation/SkeletonView.h"

namespace Game {

/// Shares a unit's skeleton among its animation components, and fills the time between them with standing or walking.
class WorldBattleUnitSpineAnimator final : public Component {
public:
    /// Seconds that a stopped animation takes to fade out.
    static constexpr float MixDuration = 0.25f;

    /// The first skeleton on or below the object; throws when there is none.
    SkeletonView& Sk();
    /// Throws when the skeleton has no such animation.
    const SkeletonAnimation& GetAnim(const std::string& animName);

    AnimationEntry Play(const std::string& animName, bool isLoop);
    /// Does nothing while another animation plays.
    void Stop(const std::string& animName);
    /// Whether the animation has ended or given way to another.
    bool IsComplete(const std::string& animName);

    /// Starts standing or walking at once, and goes back to it whenever another animation ends.
    void SetLocomotion(const std::string& idleAnimName, float idleAnimTimeScale, const std::string& moveAnimName,
                       float moveAnimTimeScale);
    void RemoveLocomotion();
    /// Never interrupts an attack or a death.
    void SetIdle(bool isIdle);

private:
    void OnLoaded() override;
    bool IsCurrent(const std::string& animName);
    void OnAnimEnd(AnimationEntry entry);
    void TryStartLocoAnim(bool isForced);

    const SkeletonAnimation* _idleAnim = nullptr;
    const SkeletonAnimation* _moveAnim = nullptr;
    float _idleAnimTimeScale = 1;
    float _moveAnimTimeScale = 1;
    bool _isIdle = false;
    Ref<SkeletonView> _backingSk;

    CORE_FIELDS(WorldBattleUnitSpineAnimator)
};

/// Finds the animator beside an animation component at its first use.
class SpineAnimatorLink {
public:
    WorldBattleUnitSpineAnimator& Of(const Component& holder);

private:
    Ref<WorldBattleUnitSpineAnimator> _animator;
};

} // namespace Game
