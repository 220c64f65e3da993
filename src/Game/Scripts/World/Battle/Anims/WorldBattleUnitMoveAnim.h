#pragma once

#include "Game/Scripts/World/Battle/Anims/IWorldBattleUnitAnim.h"
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitSpineAnimator.h"

namespace Game {

/// How a unit stands and walks.
class WorldBattleUnitMoveAnim : public Component, public IWorldBattleUnitAnim {
public:
    /// Called at every change between the two.
    virtual void SetIdle(bool isIdle, float idleAnimTimeScale, float moveAnimTimeScale) = 0;
    TypeId Family() const final { return TypeId::Of<WorldBattleUnitMoveAnim>(); }
};

/// Loops one of two skeleton animations. The time scales of the first call stay until Stop.
class WorldBattleUnitMoveSpineAnim final : public WorldBattleUnitMoveAnim {
public:
    void SetIdle(bool isIdle, float idleAnimTimeScale, float moveAnimTimeScale) override;
    void Stop() override;

private:
    std::string _idleAnimName;
    std::string _moveAnimName;
    /// Set while the locomotion is.
    Ref<WorldBattleUnitSpineAnimator> _animator;

    CORE_FIELDS(WorldBattleUnitMoveSpineAnim, _idleAnimName, _moveAnimName)
};

/// Squeezes and releases the figure while it walks. A squeeze that has begun always ends at the full height.
class WorldBattleUnitMoveSqueezeAnim final : public WorldBattleUnitMoveAnim {
public:
    void Init(ICtxForWorld& ctx) override;
    void SetIdle(bool isIdle, float, float) override { _isMoving = !isIdle; }
    void Stop() override { _isMoving = false; }

private:
    enum class EState { Idle, Squeeze, Return };

    void OnUpdate() override;
    void Enter(EState state);

    /// Seconds of a squeeze, and of its release.
    float _duration = 0.6f;
    float _squeezeScaleFactor = 0.85f;
    Ref<SceneObject> _scalingTf;

    float _initScaleY = 1;
    float _squeezedScaleY = 1;
    bool _isMoving = false;
    EState _state = EState::Idle;
    float _stateSecsLeft = 0;

    CORE_FIELDS(WorldBattleUnitMoveSqueezeAnim, _duration, _squeezeScaleFactor, _scalingTf)
};

} // namespace Game
