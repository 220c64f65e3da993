#pragma once

#include "Game/Scripts/EditorExtensions/Marks.h"
#include "Game/Scripts/World/Battle/Anims/IWorldBattleUnitAnim.h"
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitClipAnim.h"
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitSpineAnimator.h"
#include "engine/Particles/ParticleEmitter.h"

namespace Game {

/// A unit's death. Its view stays until the animation has completed.
class WorldBattleUnitDeathAnim : public Component, public IWorldBattleUnitAnim {
public:
    /// A note for whoever else shows the unit; the battle removes every dead one.
    bool IsKeepOnScene = false;

    void Play();
    virtual bool IsCompleted() = 0;
    TypeId Family() const final { return TypeId::Of<WorldBattleUnitDeathAnim>(); }

private:
    virtual void PlayFall() = 0;

    /// Both are optional: the shadow goes under a puff, as it would not fade with the figure.
    Ref<ParticleEmitter> _puffPs;
    Ref<SceneObject> _shadowGO;

    CORE_FIELDS(WorldBattleUnitDeathAnim, IsKeepOnScene, _puffPs, _shadowGO)
};

/// A death as a skeleton animation.
class WorldBattleUnitDeathSpineAnim final : public WorldBattleUnitDeathAnim {
public:
    void Stop() override { _animator.Of(*this).Stop(_animName); }
    bool IsCompleted() override { return _animator.Of(*this).IsComplete(_animName); }

private:
    void PlayFall() override { _animator.Of(*this).Play(_animName, false); }

    std::string _animName;
    SpineAnimatorLink _animator;

    CORE_DERIVED_FIELDS(WorldBattleUnitDeathSpineAnim, WorldBattleUnitDeathAnim, _animName)
};

/// A death as a clip, for a unit without a skeleton.
class WorldBattleUnitDeathClipAnim final : public WorldBattleUnitDeathAnim {
public:
    void Init(ICtxForWorld&) override { _clipAnim.Prepare(); }
    void Stop() override { _clipAnim.Stop(); }
    bool IsCompleted() override { return !_clipAnim.IsPlaying(); }

private:
    void PlayFall() override { _clipAnim.Play(); }

    WorldBattleUnitClipAnim _clipAnim;

    CORE_DERIVED_FIELDS(WorldBattleUnitDeathClipAnim, WorldBattleUnitDeathAnim, _clipAnim)
    QUOR_MARKS(WorldBattleUnitDeathClipAnim, Mark("_clipAnim", NoFoldoutAttribute()))
};

} // namespace Game
