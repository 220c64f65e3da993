#pragma once

#include "Game/Scripts/Features/Battle/BattleEntries.h"
#include "engine/Animation/Skin.h"
#include "engine/Scene/Template.h"

// The components and signals that only the battle itself uses.

namespace Game {

class WorldBattleUnit;
struct ConfigBattleAttackBase;
struct ConfigBattleBullet;

/// On an enemy that is still walking out of the camp.
struct BattleEnemyArriveTag : IQuorEntryComp {};

/// On a unit from the start of an attack to the end of its cooldown. It neither walks nor changes its target.
struct BattleAttackingTag : IQuorEntryComp {};

struct BattleMoveComp : IQuorEntryComp {
    float Speed = 0;
    /// How near to its target the unit walks, from edge to edge.
    float DesiredDist = 0;
    float MoveAnimTimeScale = 0;
    /// It walks to ManualPos instead of its target.
    bool IsManual = false;
    Vector2 ManualPos{0, 0};
    float ManualSpeed = 0;
    bool IsManualPosReached = false;
    /// It did not move in its last step.
    bool IsIdle = false;
    Vector2 LastMoveDir{0, 0};

    void OrderTo(Vector2 pos, float speed) {
        IsManual = true;
        ManualPos = pos;
        ManualSpeed = speed;
        IsManualPosReached = false;
    }
};

struct BattleAttackPunchTargetedComp : IQuorEntryComp {
    enum class EState { Ready, Damage, Cooldown };

    /// Seconds from the start of one attack to the start of the next.
    float Interval = 0;
    float Damage = 0;
    float Range = 0;
    float AnimTimeScale = 0;
    EState State = EState::Ready;
    float SecsLeftToReady = 0;
    float SecsLeftToDamage = 0;
};

struct BattleAttackShotTargetedComp : IQuorEntryComp {
    enum class EState { Ready, BulletSpawn, Cooldown };

    /// Seconds from the start of one attack to the start of the next.
    float Interval = 0;
    float Range = 0;
    float Damage = 0;
    float AnimTimeScale = 0;
    Asset<ConfigBattleBullet> Bullet;
    float BulletSpeed = 0;
    EState State = EState::Ready;
    float SecsLeftToReady = 0;
    float SecsLeftToBulletSpawn = 0;
};

struct BattleBulletComp : IQuorEntryComp {
    float Damage = 0;
    float Speed = 0;
    QuorEnt SenderEnt;
    QuorEnt TargetEnt;
};

/// Makes an entity with a BattleEnemyComp a unit. Health and position are given only for one restored from a save.
struct BattleSpawnUnitFromWaveCmd : IQuorEntrySignal {
    QuorEnt EnemyEnt;
    std::optional<float> Health;
    std::optional<Vector2> Pos;

    void Set(QuorEnt enemyEnt, std::optional<float> health, std::optional<Vector2> pos) {
        *this = {{}, enemyEnt, health, pos};
    }
};

/// Everything that a unit of either side is made from.
struct BattleSpawnUnitCmd : IQuorEntrySignal {
    QuorEnt Ent;
    int TeamId = 0;
    int Lvl = 0;
    float MoveSpeed = 0;
    float MoveAnimTimeScale = 0;
    float Health = 0;
    float HealthMax = 0;
    float DefenceMult = 0;
    float AttackDamageBase = 0;
    Asset<ConfigBattleAttackBase> Attack;
    bool CanAttackArrivingTargets = false;
    bool CanAttackDuringArriving = false;
    float DeathRewardMs = 0;
    Template<WorldBattleUnit> Pref;
    std::optional<Skin> SpineSkin;
    Vector2 Pos{0, 0};
};

/// The entity has all the components of a unit now, and its view.
struct BattleUnitSpawnedEv : IQuorEntrySignal {
    QuorEnt Ent;

    void Set(QuorEnt ent) { Ent = ent; }
};

/// The damage is the sender's, before the receiver's defence. The sender may be dead by now.
struct BattleDamageCmd : IQuorEntrySignal {
    QuorEnt SenderEnt;
    float SenderDamage = 0;
    QuorEnt ReceiverEnt;

    void Set(QuorEnt senderEnt, float senderDamage, QuorEnt receiverEnt) {
        *this = {{}, senderEnt, senderDamage, receiverEnt};
    }
};

/// Fires a bullet that follows its target until it hits or the target dies.
struct BattleSpawnBulletCmd : IQuorEntrySignal {
    Asset<ConfigBattleBullet> Visual;
    Vector2 Pos;
    float Damage = 0;
    float Speed = 0;
    QuorEnt SenderEnt;
    QuorEnt TargetEnt;

    void Set(Asset<ConfigBattleBullet> visual, Vector2 pos, float damage, float speed, QuorEnt senderEnt,
             QuorEnt targetEnt) {
        *this = {{}, visual, pos, damage, speed, senderEnt, targetEnt};
    }
};

} // namespace Game
