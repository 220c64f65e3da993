#pragma once

#include "Game/Scripts/EditorExtensions/Marks.h"
#include "Game/Scripts/World/Battle/Anims/IWorldBattleUnitAnim.h"
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitClipAnim.h"
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitSpineAnimator.h"
#include "engine/Particles/ParticleEmitter.h"

namespace Game {

/// What a punch and a shot have in common. Times are seconds at a time scale of 1.
class WorldBattleUnitAttackAnim : public Component, public IWorldBattleUnitAnim {
public:
    virtual float Duration() = 0;
    virtual void Play(float timeScale) = 0;
};

/// The swing of a melee attack.
class WorldBattleUnitPunchTargetedAnim : public WorldBattleUnitAttackAnim {
public:
    /// From the start of the swing to the hit.
    float DamageDelay() const { return _damageDelay; }
    TypeId Family() const final { return TypeId::Of<WorldBattleUnitPunchTargetedAnim>(); }

private:
    float _damageDelay = 0;

    CORE_FIELDS(WorldBattleUnitPunchTargetedAnim, _damageDelay)
};

/// The aim and release of a ranged attack.
class WorldBattleUnitShotTargetedAnim : public WorldBattleUnitAttackAnim {
public:
    /// From the start of the aim to the release.
    float BulletSpawnDelay() const { return _bulletSpawnDelay; }
    /// The muzzle, in the world.
    Vector2 BulletSpawnPos() const;
    /// Plays the muzzle flash, if there is one.
    void TryPlayBulletSpawnPs();
    TypeId Family() const final { return TypeId::Of<WorldBattleUnitShotTargetedAnim>(); }

private:
    float _bulletSpawnDelay = 0;
    Ref<SceneObject> _bulletSpawnTf;
    Ref<ParticleEmitter> _bulletSpawnPs;

    CORE_FIELDS(WorldBattleUnitShotTargetedAnim, _bulletSpawnDelay, _bulletSpawnTf, _bulletSpawnPs)
};

/// An attack of either family as a clip. A clip ignores the time scale.
template <class AttackFamily>
class WorldBattleUnitAttackClipAnim final : public AttackFamily {
public:
    void Init(ICtxForWorld&) override { _clipAnim.Prepare(); }
    float Duration() override { return _clipAnim.Duration(); }
    void Play(float) override { _clipAnim.Play(); }
    void Stop() override { _clipAnim.Stop(); }

private:
    WorldBattleUnitClipAnim _clipAnim;

    CORE_DERIVED_FIELDS(WorldBattleUnitAttackClipAnim, AttackFamily, _clipAnim)
    QUOR_MARKS(WorldBattleUnitAttackClipAnim, Mark("_clipAnim", NoFoldoutAttribute()))
};

/// An attack of either family as a skeleton animation.
template <class AttackFamily>
class WorldBattleUnitAttackSpineAnim final : public AttackFamily {
public:
    float Duration() override { return _animator.Of(*this).GetAnim(_animName).Duration; }
    void Play(float timeScale) override { _animator.Of(*this).Play(_animName, false).SetTimeScale(timeScale); }
    void Stop() override { _animator.Of(*this).Stop(_animName); }

private:
    std::string _animName;
    SpineAnimatorLink _animator;

    CORE_DERIVED_FIELDS(WorldBattleUnitAttackSpineAnim, AttackFamily, _animName)
};

using WorldBattleUnitPunchTargetedClipAnim = WorldBattleUnitAttackClipAnim<WorldBattleUnitPunchTargetedAnim>;
using WorldBattleUnitPunchTargetedSpineAnim = WorldBattleUnitAttackSpineAnim<WorldBattleUnitPunchTargetedAnim>;
using WorldBattleUnitShotTargetedClipAnim = WorldBattleUnitAttackClipAnim<WorldBattleUnitShotTargetedAnim>;
using WorldBattleUnitShotTargetedSpineAnim = WorldBattleUnitAttackSpineAnim<WorldBattleUnitShotTargetedAnim>;

} // namespace Game
