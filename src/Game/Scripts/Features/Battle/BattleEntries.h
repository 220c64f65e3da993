#pragma once

#include "Game/Scripts/Common.h"
#include "core/Math.h"
#include "engine/Assets/Asset.h"
#include "quorframework/Common/QuorEntries.h"
#include "quorframework/Ecs/QuorEnt.h"

namespace Game {

struct ConfigEquipArmor;
struct ConfigEquipWeapon;

namespace BattleTeamsHelper {

inline constexpr int PlayerId = 0;
/// The enemy units and their camp.
inline constexpr int EnemyId = 1;

constexpr int Invert(int teamId) {
    return teamId == PlayerId ? EnemyId : PlayerId;
}

} // namespace BattleTeamsHelper

/// On every unit of either side; not on the camp.
struct BattleUnitComp : IQuorEntryComp {
    std::optional<QuorEnt> TargetEnt;
    float SecsLeftToTargetUpdate = 0;
    /// It may choose enemies that are still walking out of the camp.
    bool CanHaveArrivingTarget = false;
    /// It chooses targets while it is itself walking out of the camp.
    bool CanHaveTargetDuringArriving = false;
    float DeathRewardMs = 0;
};

struct BattleTeamComp : IQuorEntryComp {
    int Id = 0;
};

struct BattleHealthComp : IQuorEntryComp {
    float Curr = 0;
    float Max = 0;
    /// Scales all damage received.
    float DefenceMult = 0;

    bool IsZero() const { return Curr <= 0; }
};

/// On a doll that was sent into battle.
struct BattleDollComp : IQuorEntryComp {
    Asset<ConfigEquipArmor> Armor;
    Asset<ConfigEquipWeapon> Weapon;
};

struct BattleEnemyComp : IQuorEntryComp {
    int IdxInWave = 0;
};

struct BattleEnemyCampComp : IQuorEntryComp {};

/// Makes a doll with a BattleDollComp a unit. Health and position are given only for one restored from a save.
struct BattleSpawnUnitFromDollCmd : IQuorEntrySignal {
    QuorEnt DollEnt;
    std::optional<float> Health;
    std::optional<Vector2> Pos;

    void Set(QuorEnt dollEnt, std::optional<float> health, std::optional<Vector2> pos) {
        *this = {{}, dollEnt, health, pos};
    }
};

/// By the time it is read, BattleService is at the next wave.
struct BattleWavePassedEv : IQuorEntrySignal {
    int PassedWaveIdx = 0;

    void Set(int passedWaveIdx) { PassedWaveIdx = passedWaveIdx; }
};

struct BattleHealthChangedEv : IQuorEntrySignal {
    QuorEnt Ent;
    float Delta = 0;

    void Set(QuorEnt ent, float delta) { *this = {{}, ent, delta}; }
};

struct BattleUnitDeathEv : IQuorEntrySignal {
    int TeamId = 0;
    Vector2 Pos;
    float RewardMs = 0;

    void Set(int teamId, Vector2 pos, float rewardMs) { *this = {{}, teamId, pos, rewardMs}; }
};

} // namespace Game
