/*
 * Shows walking in two ways: the skeleton variant hands its two loops to the shared animator,
 * while the squeeze variant scales the figure through a small state machine in OnUpdate.
 */
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitMoveAnim.h"

#include "engine/Scene/ComponentType.h"
#include "engine/Time.h"

namespace Game {

LOOM_COMPONENT(WorldBattleUnitMoveSpineAnim)
LOOM_COMPONENT(WorldBattleUnitMoveSqueezeAnim)

void WorldBattleUnitMoveSpineAnim::SetIdle(bool isIdle, float idleAnimTimeScale, float moveAnimTimeScale) {
    if (!_animator) {
        _animator = GetObject().GetComponent<WorldBattleUnitSpineAnimator>();
        _animator->SetLocomotion(_idleAnimName, idleAnimTimeScale, _moveAnimName, moveAnimTimeScale);
    }
    // Follows SetLocomotion, which starts with the animator's previous idle state; this call then
    // switches to the wanted one.
    _animator->SetIdle(isIdle);
}

void WorldBattleUnitMoveSpineAnim::Stop() {
    if (_animator)
        _animator->RemoveLocomotion();
    // Emptied so that the next SetIdle sets the locomotion again, with new time scales.
    _animator = {};
}

void WorldBattleUnitMoveSqueezeAnim::Init(ICtxForWorld&) {
    _initScaleY = _scalingTf->LocalScale().y;
    _squeezedScaleY = _initScaleY * _squeezeScaleFactor;
}

void WorldBattleUnitMoveSqueezeAnim::OnUpdate() {
    if (_state == EState::Idle) {
        if (!_isMoving)
            return;
        Enter(EState::Squeeze);
    }

    _stateSecsLeft -= GetTime().Delta();
    // With a height of 1, a factor of 0.85 and a duration of 0.6, 0.3 left gives 0.5 and a height
    // of 0.925 either way.
    const float progress = _stateSecsLeft > 0 ? 1 - _stateSecsLeft / _duration : 1;
    const bool isSqueezing = _state == EState::Squeeze;
    const float scaleY =
        isSqueezing ? Lerp(_initScaleY, _squeezedScaleY, progress) : Lerp(_squeezedScaleY, _initScaleY, progress);
    _scalingTf->SetLocalScale({_scalingTf->LocalScale().x, scaleY});

    if (_stateSecsLeft > 0)
        return;
    // Walking is checked only after the return, so a stop in mid-squeeze still restores the
    // height.
    if (isSqueezing)
        Enter(EState::Return);
    else
        Enter(_isMoving ? EState::Squeeze : EState::Idle);
}

void WorldBattleUnitMoveSqueezeAnim::Enter(EState state) {
    _state = state;
    _stateSecsLeft = _duration;
}

} // namespace Game
