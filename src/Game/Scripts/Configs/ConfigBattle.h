#pragma once

#include "Game/Scripts/Common.h"
#include "Game/Scripts/EditorExtensions/Marks.h"
#include "engine/Particles/Gradient.h"
#include "engine/Scene/Template.h"

namespace Game {

class WorldBattleBullet;
class WorldBattleUnit;

struct ConfigBattle : AssetBase {
    /// Seconds from a passed wave to the first enemy of the next.
    float EnemiesWaveDelay = 0;
    float EnemiesSpawnInterval = 0;
    /// Seconds from the death of the player's last unit until the enemies turn home.
    float EnemiesReturnToCampDelay = 0;
    float EnemiesArriveMoveSpeed = 0;
    float UnitsTargetUpdateInterval = 0;
    /// The share of an overlap by which a standing or a walking unit gives way, each frame.
    float CollisionAvoidPowerForIdle = 0;
    float CollisionAvoidPowerForMover = 0;

    CORE_FIELDS(ConfigBattle, EnemiesWaveDelay, EnemiesSpawnInterval, EnemiesReturnToCampDelay, EnemiesArriveMoveSpeed,
                UnitsTargetUpdateInterval, CollisionAvoidPowerForIdle, CollisionAvoidPowerForMover)
};

struct ConfigBattleBullet : AssetBase {
    Template<WorldBattleBullet> Pref;
    float Scale = 0;
    /// One for each colour channel of the view.
    std::vector<Gradient> Colors;

    void AfterRead(const DataNode& node) const;

    CORE_FIELDS(ConfigBattleBullet, Pref, Scale, Colors)
};

/// An attack. In data, "$type" names its kind: "PunchTargeted" or "ShotTargeted".
struct ConfigBattleAttackBase : AssetBase {
    /// Multiplies the attacker's base damage.
    float Damage = 0;
    /// From edge to edge, in world units.
    float Range = 0;
    float Interval = 0;
    float AnimTimeScale = 0;

    static std::unique_ptr<ConfigBattleAttackBase> Make(const DataNode& node);

    void AfterRead(const DataNode& node) const;

    CORE_FIELDS(ConfigBattleAttackBase, Damage, Range, Interval, AnimTimeScale)
};

struct ConfigBattleAttackPunchTargeted final : ConfigBattleAttackBase {
    CORE_DERIVED_FIELDS(ConfigBattleAttackPunchTargeted, ConfigBattleAttackBase)
};

struct ConfigBattleAttackShotTargeted final : ConfigBattleAttackBase {
    Asset<ConfigBattleBullet> Bullet;
    float BulletSpeed = 0;

    void AfterRead(const DataNode& node) const;

    CORE_DERIVED_FIELDS(ConfigBattleAttackShotTargeted, ConfigBattleAttackBase, Bullet, BulletSpeed)
};

/// One kind of enemy.
struct ConfigLocEnemyUnit : AssetBase {
    int Lvl = 0;
    float Health = 0;
    /// Scales the damage it receives.
    float DefenceMult = 0;
    float MoveSpeed = 0;
    float MoveAnimTimeScale = 0;
    /// An enemy's base damage is 1.
    Asset<ConfigBattleAttackBase> Attack;
    bool CanAttackDuringArriving = false;
    int DeathRewardMs = 0;
    Template<WorldBattleUnit> Pref;

    void AfterRead(const DataNode& node) const;

    CORE_FIELDS(ConfigLocEnemyUnit, Lvl, Health, DefenceMult, MoveSpeed, MoveAnimTimeScale, Attack,
                CanAttackDuringArriving, DeathRewardMs, Pref)
    QUOR_MARKS(ConfigLocEnemyUnit, Mark("Attack", AttackSubAsset()), Mark("Attack", InlineSOAttribute{true}))
};

} // namespace Game
