/*
 * Brings a loaded save back within what the configs allow, editing the records in place and
 * logging repairs as errors; values in range stay as they are. The location is settled first,
 * because its config sets the limits for nearly everything else, and the battle comes before the
 * barrack, whose free slots depend on the wave. The records themselves must be present, or value()
 * throws, whereas an absent EcsDto is left absent.
 */
#include "Game/Scripts/Startup/SaveCheck.h"

#include "Game/Scripts/Configs/ConfigLoc.h"
#include "Game/Scripts/Configs/ConfigsCtx.h"
#include "Game/Scripts/Features/Dorm/DormService.h"
#include "Game/Scripts/Features/Tutorial/TutorialEntries.h"
#include "Game/Scripts/Globals/Logging.h"
#include "Game/Scripts/Models/ModelsCtx.h"
#include "Game/Scripts/World/Battle/WorldLocBattle.h"
#include "Game/Scripts/World/WorldLoc.h"
#include "engine/Scene/Scene.h"

#include <algorithm>
#include <limits>

namespace Game::SaveCheck {
namespace {

constexpr float MaxAmount = std::numeric_limits<float>::max();
// These two leave room to go on counting, in an int of restarts and of minutes.
constexpr int MaxRestartsCount = 1'000'000'000;
// 1e10 seconds are about 167 million minutes, and an int holds about 2,147 million.
constexpr float MaxSecs = 1e10f;

template <class... Args>
void Report(fmt::format_string<Args...> format, Args&&... args) {
    QuorLogger::Err(QA::ELogTag::Saves, "repair; " + fmt::format(format, std::forward<Args>(args)...));
}

// The type comes from the first argument alone, so a plain 0 can replace a float. The report is
// written first, while the old value is still there.
template <class T>
void Replace(T& value, std::type_identity_t<T> by, std::string_view what) {
    Report("{}: {} -> {}", what, value, by);
    value = by;
}

void Clamp(int& value, int min, int max, std::string_view what) {
    if (value < min || value > max)
        Replace(value, std::clamp(value, min, max), what);
}

// A NaN compares false with both limits and would slip through the range test, so finiteness is
// tested first. An infinity also gets ifNotFinite rather than the nearer limit: infinite money
// becomes 0, not MaxAmount.
void Clamp(float& value, float min, float max, float ifNotFinite, std::string_view what) {
    if (!std::isfinite(value))
        Replace(value, ifNotFinite, what);
    else if (value < min || value > max)
        Replace(value, std::clamp(value, min, max), what);
}

/// Cuts the list, or pads it with empty entries.
template <class List>
void ClampLength(List& list, int min, int max, std::string_view what) {
    // Clamped as a copy, so that a wrong length is reported like any other number before the list
    // is resized to it.
    int length = Count(list);
    Clamp(length, min, max, what);
    list.resize(length);
}

// A level beyond the location's table is in order: it counts as the last.
void RepairDollLvl(int& lvl, const ConfigLoc& loc) {
    // The test and the replacement use different upper limits. If MaxPowerLvl were 30 and the
    // location's table ended at 10, a level of 12 would stay, 0 would become 1 and 31 would become
    // 10.
    if (lvl < 1 || lvl > DormService::MaxPowerLvl)
        Replace(lvl, std::clamp(lvl, 1, loc.Doll->MaxLvl()), "doll level");
}

// An id that the location does not offer is replaced by the first of its list, so neither list may
// be empty.
template <class DollDesc>
void RepairEquippedDoll(DollDesc& doll, const ConfigLoc& loc) {
    RepairDollLvl(doll.Lvl, loc);
    if (!FindEquip(loc.EquipArmors, doll.ArmorId))
        Replace(doll.ArmorId, At(loc.EquipArmors, 0)->Id, "armor");
    if (!FindEquip(loc.EquipWeapons, doll.WeaponId))
        Replace(doll.WeaponId, At(loc.EquipWeapons, 0)->Id, "weapon");
}

// With a maximum of 100, 250 becomes 100 and -5 becomes 0, while a NaN restores full health.
void RepairHealth(float& health, float max, std::string_view what) {
    Clamp(health, 0, max, max, what);
}

const ConfigLoc& RepairLoc(ModelLoc& model, const ConfigLocs& locs) {
    // That of a new record, 0, stands for the first.
    if (model.LocIdx != 0)
        Clamp(model.LocIdx, 1, locs.LastIdx(), "location");
    Clamp(model.RestartsCount, 0, MaxRestartsCount, "restarts");
    // A LocIdx of 0 stays 0 in the save and is only read as 1 here.
    return *At(locs.All, std::max(model.LocIdx, 1));
}

void RepairPlayer(ModelPlayer& player) {
    // The upper limit is the largest float, so only negative and non-finite amounts are changed.
    Clamp(player.Ms, 0, MaxAmount, 0, "money");
    for (auto& [id, count] : player.ResIdToCount)
        if (count < 0)
            Replace(count, 0, "count of " + id);
}

void RepairDorm(DormEcsDto& dorm, const ConfigLoc& loc) {
    // Sorted only when something must go, so that the cut takes the lowest levels: with room for
    // 3, the levels 1, 5, 2, 4 become 5, 4, 2. Otherwise the saved order is kept.
    if (Count(dorm.DollsLvls) > loc.Dorm->DollsCountMax)
        std::ranges::sort(dorm.DollsLvls, std::greater());
    ClampLength(dorm.DollsLvls, 0, loc.Dorm->DollsCountMax, "dolls in the dorm");
    for (int& lvl : dorm.DollsLvls)
        RepairDollLvl(lvl, loc);
}

void RepairMines(MinesEcsDto& mines, const ConfigLoc& loc) {
    // The exact length is what lets the loop index loc.Mines with the same idx.
    ClampLength(mines.All, Count(loc.Mines), Count(loc.Mines), "mines");
    for (int idx = 0; idx < Count(mines.All); ++idx) {
        MinesEcsDto::MineDesc& mine = mines.All[idx];
        const ConfigMine& config = *loc.Mines[idx];
        Clamp(mine.Lvl, 0, config.MaxLvl(), "mine level");

        // The first mine comes bought.
        const int lvl = idx == 0 ? std::max(mine.Lvl, 1) : mine.Lvl;
        // Only surplus slots are cut; a shorter list stays. The first mine, saved at level 0, is
        // given the slots of level 1 though its stored level is not changed, and any other mine at
        // level 0 keeps none.
        ClampLength(mine.SlotIdxToDollLvl, 0, lvl == 0 ? 0 : At(config.Lvls, lvl).SlotsCount, "slots of a mine");
        for (std::optional<int>& dollLvl : mine.SlotIdxToDollLvl)
            if (dollLvl)
                RepairDollLvl(*dollLvl, loc);
    }
}

void RepairCloset(ModelCloset& closet, const ConfigLoc& loc) {
    // The lists need at least one entry: the limits would otherwise be 0 and -1, and std::clamp
    // requires them in order.
    Clamp(closet.ArmorIdx, 0, Count(loc.EquipArmors) - 1, "picked armor");
    Clamp(closet.WeaponIdx, 0, Count(loc.EquipWeapons) - 1, "picked weapon");
    if (!closet.EcsDto || !closet.EcsDto->DollLvl)
        return;
    if (closet.IsUnlocked) {
        RepairDollLvl(*closet.EcsDto->DollLvl, loc);
    } else {
        Report("dropped the doll in the locked closet");
        closet.EcsDto->DollLvl.reset();
    }
}

// Dolls are restored into the first free slots, so only their number matters.
void RepairBarrack(BarrackEcsDto& barrack, const ConfigLoc& loc, int waveIdx) {
    const std::vector<int>& reqWaves = loc.BarrackSlotToReqWaveIdx;
    ClampLength(barrack.SlotIdxToDoll, Count(reqWaves), Count(reqWaves), "barrack slots");
    // Required waves of 1, 1 and 5 at wave 2 give two free slots. Dolls saved in the first and the
    // third slot are then both kept, and a further one would be dropped.
    auto freeCount = std::ranges::count_if(reqWaves, [&](int reqWaveIdx) { return waveIdx >= reqWaveIdx; });
    for (std::optional<BarrackEcsDto::DollDesc>& doll : barrack.SlotIdxToDoll) {
        if (!doll)
            continue;
        if (freeCount-- > 0) {
            RepairEquippedDoll(*doll, loc);
        } else {
            Report("dropped a barrack doll that has no unlocked slot");
            doll.reset();
        }
    }
}

// Each enemy on the field is one of the wave, is there once, and is known to have left the camp.
void RepairEnemies(std::vector<BattleEcsDto::EnemyDesc>& enemies, std::vector<bool>& spawnedFlags,
                   const ConfigLoc::WaveDesc& wave) {
    std::vector<BattleEcsDto::EnemyDesc> kept;
    for (BattleEcsDto::EnemyDesc& enemy : enemies) {
        const int idx = enemy.IdxInWave;
        // The range test comes first, as idx then indexes both the flags and the wave. Of entries
        // with the same index the first is kept: in a wave of 3, the indices 0, 2, 2, 7 leave 0
        // and 2.
        if (idx < 0 || idx >= Count(wave.Enemies) || std::ranges::count(kept, idx, &BattleEcsDto::EnemyDesc::IdxInWave))
            continue;
        if (!spawnedFlags[idx]) {
            Report("marked enemy {} on the field as spawned", idx);
            spawnedFlags[idx] = true;
        }
        RepairHealth(enemy.Health, wave.Enemies[idx]->Health, "enemy health");
        kept.push_back(enemy);
    }
    if (kept.size() < enemies.size())
        Report("dropped {} enemies that the wave does not have", enemies.size() - kept.size());
    enemies = std::move(kept);
}

// A unit walks to the fight from anywhere in sight. Only the location's template tells where that ends.
void RepairPositions(BattleEcsDto& battle, const ConfigLoc& loc, Scene& scene) {
    // Returns before the costly part: with no units there is no need to instantiate the location.
    if (battle.Dolls.empty() && battle.Enemies.empty())
        return;
    SceneObject& hidden = scene.Root().CreateChild("measured");
    hidden.SetActive(false);
    // Hidden and view are still used below, so this relies on the object outliving the call to
    // Destroy(). The parent is made inactive before the location is instantiated under it.
    hidden.Destroy();
    const WorldLoc& view = scene.Instantiate(loc.Pref, hidden);

    const auto repair = [&](auto& unit) {
        if (view.CameraBounds().Contains(unit.Pos))
            return;
        Report("moved a unit from {}, {} onto the field", unit.Pos.x, unit.Pos.y);
        unit.Pos = view.Battle().Bounds().Center();
    };
    std::ranges::for_each(battle.Dolls, repair);
    std::ranges::for_each(battle.Enemies, repair);
}

void RepairBattle(ModelBattle& model, const ConfigLoc& loc, Scene& scene) {
    // Clamped first, because the wave picked by this index sets the number of flags and the limits
    // for the enemies.
    Clamp(model.WaveIdx, 1, loc.LastWaveIdx(), "wave");
    const ConfigLoc::WaveDesc& wave = At(loc.Waves, model.WaveIdx);
    // Done even without a snapshot, since the flags belong to the model itself. RepairEnemies
    // indexes them by the enemy's place in the wave and needs the lengths to match.
    ClampLength(model.WaveEnemiesSpawnedFlags, Count(wave.Enemies), Count(wave.Enemies), "spawn flags");
    if (!model.EcsDto)
        return;

    BattleEcsDto& battle = *model.EcsDto;
    RepairHealth(battle.CampHealth, loc.EnemyCampHealth, "camp health");
    ClampLength(battle.Dolls, 0, MaxBattleDollsCount, "dolls in battle");
    for (BattleEcsDto::DollDesc& doll : battle.Dolls) {
        // The level has to be repaired before the health, whose maximum is looked up by it.
        RepairEquippedDoll(doll, loc);
        RepairHealth(doll.Health, loc.Doll->GetLvlDesc(doll.Lvl).BattleHealth, "doll health");
    }
    RepairEnemies(battle.Enemies, model.WaveEnemiesSpawnedFlags, wave);
    RepairPositions(battle, loc, scene);
}

void RepairTutorial(std::vector<bool>& completedFlags) {
    // An empty list is left empty rather than padded.
    if (completedFlags.empty())
        return;
    constexpr int stepsCount = EnumCount<ETutorialId>();
    ClampLength(completedFlags, stepsCount, stepsCount, "tutorial steps");

    // A step waits only for the one before it, so a gap would have two steps restrict the player at once.
    for (int idx = stepsCount - 2; idx >= 0; --idx) {
        if (!completedFlags[idx] && completedFlags[idx + 1]) {
            Report("completed {}, which a later step has passed", EnumName(static_cast<ETutorialId>(idx)));
            completedFlags[idx] = true;
        }
    }
}

} // namespace

void Repair(ModelGame& game, const ConfigsCtx& configs, Scene& scene) {
    const ConfigLoc& loc = RepairLoc(game.Loc.value(), *configs.Locs);
    RepairPlayer(game.Player.value());
    RepairBattle(game.Battle.value(), loc, scene);
    RepairCloset(game.Closet.value(), loc);
    RepairTutorial(game.Tutorial.value().TutorialIdToCompletedFlag);
    if (auto& dorm = game.Dorm.value().EcsDto)
        RepairDorm(*dorm, loc);
    if (auto& mines = game.Mines.value().EcsDto)
        RepairMines(*mines, loc);
    // Takes the wave as RepairBattle has left it, so a wave index beyond the last cannot unlock
    // slots.
    if (auto& barrack = game.Barrack.value().EcsDto)
        RepairBarrack(*barrack, loc, game.Battle->WaveIdx);
}

void Repair(ModelGameStats& stats) {
    Clamp(stats.SecsInGameFromInstall, 0, MaxSecs, 0, "seconds played");
    Clamp(stats.SecsInRealFromInstall, 0, MaxSecs, 0, "seconds since the install");
    Clamp(stats.SecsInGameFromWaveStart, 0, MaxSecs, 0, "seconds of the wave");
    // May be negative, unlike the times above. These limits span all finite floats, so only a NaN
    // or an infinity is replaced.
    Clamp(stats.EarnedMsFromWaveStart, -MaxAmount, MaxAmount, 0, "money of the wave");
}

} // namespace Game::SaveCheck
