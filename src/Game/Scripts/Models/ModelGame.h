#pragma once

// The saved state of a running game. Field names are the save's keys: renaming one loses what players have saved in it.
// Services change the plain fields as the game goes; an EcsDto is a snapshot, taken only when the game is saved.

#include "Game/Scripts/Common.h"
#include "core/Math.h"
#include "core/Reflection.h"

#include <map>
#include <string>
#include <vector>

namespace Game {

struct ModelPlayer {
    float Ms = 0;
    /// A resource without an entry counts 0.
    std::map<std::string, int> ResIdToCount;

    CORE_FIELDS(ModelPlayer, Ms, ResIdToCount)
};

struct ModelLoc {
    /// Counted from 1; 0 in a new record.
    int LocIdx = 0;
    /// How often the last location was completed and begun again.
    int RestartsCount = 0;

    CORE_FIELDS(ModelLoc, LocIdx, RestartsCount)
};

struct DormEcsDto {
    std::vector<int> DollsLvls;

    CORE_FIELDS(DormEcsDto, DollsLvls)
};

struct ModelDorm {
    std::optional<DormEcsDto> EcsDto;

    CORE_FIELDS(ModelDorm, EcsDto)
};

struct MinesEcsDto {
    struct MineDesc {
        /// 0 while the mine is not bought.
        int Lvl = 0;
        std::vector<std::optional<int>> SlotIdxToDollLvl;

        CORE_FIELDS(MineDesc, Lvl, SlotIdxToDollLvl)
    };

    std::vector<MineDesc> All;

    CORE_FIELDS(MinesEcsDto, All)
};

struct ModelMines {
    std::optional<MinesEcsDto> EcsDto;

    CORE_FIELDS(ModelMines, EcsDto)
};

struct ClosetEcsDto {
    std::optional<int> DollLvl;

    CORE_FIELDS(ClosetEcsDto, DollLvl)
};

struct ModelCloset {
    bool IsUnlocked = false;
    int ArmorIdx = 0;
    int WeaponIdx = 0;
    std::optional<ClosetEcsDto> EcsDto;

    CORE_FIELDS(ModelCloset, IsUnlocked, ArmorIdx, WeaponIdx, EcsDto)
};

struct BarrackEcsDto {
    struct DollDesc {
        int Lvl = 0;
        std::string ArmorId;
        std::string WeaponId;

        CORE_FIELDS(DollDesc, Lvl, ArmorId, WeaponId)
    };

    std::vector<std::optional<DollDesc>> SlotIdxToDoll;

    CORE_FIELDS(BarrackEcsDto, SlotIdxToDoll)
};

struct ModelBarrack {
    std::optional<BarrackEcsDto> EcsDto;

    CORE_FIELDS(ModelBarrack, EcsDto)
};

struct BattleEcsDto {
    struct DollDesc {
        int Lvl = 0;
        std::string ArmorId;
        std::string WeaponId;
        float Health = 0;
        Vector2 Pos;

        CORE_FIELDS(DollDesc, Lvl, ArmorId, WeaponId, Health, Pos)
    };

    struct EnemyDesc {
        int IdxInWave = 0;
        float Health = 0;
        Vector2 Pos;

        CORE_FIELDS(EnemyDesc, IdxInWave, Health, Pos)
    };

    /// 0 once the camp has fallen.
    float CampHealth = 0;
    std::vector<DollDesc> Dolls;
    std::vector<EnemyDesc> Enemies;

    CORE_FIELDS(BattleEcsDto, CampHealth, Dolls, Enemies)
};

struct ModelBattle {
    /// Counted from 1; 0 in a new record.
    int WaveIdx = 0;
    /// A flag for each enemy of the current wave.
    std::vector<bool> WaveEnemiesSpawnedFlags;
    std::optional<BattleEcsDto> EcsDto;

    CORE_FIELDS(ModelBattle, WaveIdx, WaveEnemiesSpawnedFlags, EcsDto)
};

struct ModelTutorial {
    /// By ETutorialId; empty in a new record.
    std::vector<bool> TutorialIdToCompletedFlag;

    CORE_FIELDS(ModelTutorial, TutorialIdToCompletedFlag)
};

struct ModelGame {
    std::optional<ModelPlayer> Player;
    std::optional<ModelLoc> Loc;
    std::optional<ModelDorm> Dorm;
    std::optional<ModelMines> Mines;
    std::optional<ModelCloset> Closet;
    std::optional<ModelBarrack> Barrack;
    std::optional<ModelBattle> Battle;
    std::optional<ModelTutorial> Tutorial;

    /// Puts an empty record in place of each missing one.
    void FixNulls();

    CORE_FIELDS(ModelGame, Player, Loc, Dorm, Mines, Closet, Barrack, Battle, Tutorial)
};

} // namespace Game
