/*
 * Sets up a battle as data, a rewritten location asset and a handmade save, and then keeps both
 * armies at strength by felling and replacing units. The constructor launches twice: the first
 * launch runs with the rewritten location and gives MakeSave the configs, models and field bounds
 * it reads, and the second starts from that save. From then on, RotateUnits goes before each step,
 * as Fight does it, and CheckFight throws when the battle has thinned out. The unit count ties
 * these together, as it sizes the wave, the save's lists and the check.
 */
#include "BusyScene.h"

#include "Game/Scripts/Configs/ConfigsCtx.h"
#include "Game/Scripts/Features/Battle/BattleFightEntries.h"
#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Features/Camera/CameraEntries.h"
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Features/Tutorial/TutorialEntries.h"
#include "Game/Scripts/World/Battle/WorldLocBattle.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Assets/DataFile.h"

namespace Bench {

using namespace Game;

namespace {

// Neighbouring floats are 1 apart at this size, so taking an enemy's 0.01 damage off it in float
// arithmetic leaves it unchanged.
constexpr float EndlessHealth = 1e7f;
constexpr int FramesPerRotation = 60;

} // namespace

BusyScene::BusyScene(int unitsPerSide, Device device)
    : GameDriver({.IsTutorialOn = true, .IsShippedContent = true, .IsLaunched = false, .Device = std::move(device)}),
      _unitsPerSide(unitsPerSide) {
    WriteLocation();
    Restart();
    Launch();
    const ModelsCtx save = MakeSave();
    Restart();
    WriteSave(save);
    Launch();
    // Gives the armies time to meet before the check, which throws out of the constructor if they
    // have not.
    Wait(10);
    CheckFight();
}

void BusyScene::WriteLocation() const {
    auto location = (*this)->Assets().File("configs/locations/garden").Root;
    location["EnemyCampHealth"] = EndlessHealth;
    // The save starts at the last wave, so only that wave is replaced. An enemy's position in this
    // list is the index under which MakeSave saves it.
    auto& enemies = location["Waves"].back()["Enemies"];
    enemies.clear();
    // The wasp stands twice in the cycle, so it makes up half the army: 30 units are 8 ants, 15
    // wasps and 7 snails.
    constexpr std::array kinds{"ant", "wasp", "snail", "wasp"};
    for (int i = 0; i < _unitsPerSide; ++i)
        enemies.push_back({{"$base", fmt::format("configs/enemies#{}", kinds[i % kinds.size()])},
                           {"Lvl", 5},
                           {"Health", EndlessHealth},
                           {"Attack", {{"Damage", 0.01}}},
                           {"DeathRewardMs", 10}});
    WriteAsset("configs/locations/garden.json", location.dump());
}

ModelsCtx BusyScene::MakeSave() const {
    const ConfigLoc& loc = Service<LocService>().Loc();
    const int topLvl = loc.Doll->MaxLvl();
    // Starts from the launched game's own models, so that what is not overwritten below stays as
    // the game set it up.
    ModelsCtx save = Ctx().Models();
    ModelGame& game = save.Game.value();
    game.Tutorial = {std::vector(EnumCount<ETutorialId>(), true)};
    game.Closet = {.IsUnlocked = true, .EcsDto = ClosetEcsDto{topLvl}};

    // Dolls of the top level don't merge, so the dorm stays full.
    game.Dorm = {DormEcsDto{std::vector(loc.Dorm->DollsCountMax, topLvl)}};
    MinesEcsDto& mines = game.Mines->EcsDto.emplace();
    for (const Asset<ConfigMine> mine : loc.Mines)
        mines.All.push_back({mine->MaxLvl(), std::vector(mine->Lvls.back().SlotsCount, std::optional(topLvl))});

    BattleEcsDto battle{.CampHealth = EndlessHealth};
    const Rect field = Loc().Battle().Bounds();
    for (int i = 0; i < _unitsPerSide; ++i) {
        const auto place = [&](float from, float to) {
            Random& random = (*this)->Random();
            // Drawn in a statement of its own, as C++ leaves the order of a call's arguments open:
            // two draws inside Vector2's parentheses could swap x and y between compilers.
            const float x = random.Range(0.f, 1.f);
            return field.Min() + field.Size() * Vector2(x, random.Range(from, to));
        };
        battle.Dolls.push_back({topLvl, loc.EquipArmors[i % loc.EquipArmors.size()]->Id,
                                loc.EquipWeapons[i % loc.EquipWeapons.size()]->Id,
                                loc.Doll->GetLvlDesc(topLvl).BattleHealth, place(0, 0.5f)});
        battle.Enemies.push_back({i, EndlessHealth, place(0.5f, 1)});
    }
    // One flag for each enemy of the wave, all true, as the battle already holds every one of
    // them.
    game.Battle = {loc.LastWaveIdx(), std::vector(_unitsPerSide, true), std::move(battle)};
    return save;
}

void BusyScene::RotateUnits() {
    if (++_framesCount % FramesPerRotation != 0)
        return;
    // The first turn comes at the 60th call and is 1, so the unit at index 1 falls first. With 30
    // a side, index 0 has its turn at call 1,800.
    const int turn = _framesCount / FramesPerRotation;
    const auto fell = [&](const std::vector<QuorEnt>& side) {
        const QuorEnt ent = side.at(turn % side.size());
        Write<BattleDamageCmd>().Set({}, EndlessHealth * 100, ent);
        return ent;
    };
    // An enemy returns through its wave, once its entry is marked unspawned. A doll has no such
    // entry, so its replacement is made by hand below.
    Service<BattleService>().SetWaveEnemyUnspawned(Get<BattleEnemyComp>(fell(Ents<BattleEnemyComp>())).IdxInWave);

    const QuorEnt fallen = fell(Ents<BattleDollComp>());
    const int lvl = Get<DollComp>(fallen).Lvl;
    // A copy, not a reference, since adding the fresh entity's component may grow the array that
    // holds this one.
    const BattleDollComp equipment = Get<BattleDollComp>(fallen);
    QuorEcs& ecs = Ctx().Quor().Ecs();
    const QuorEnt fresh = ecs.CreateEnt();
    ecs.GetCompFull<DollComp>().Add(fresh).Lvl = lvl;
    ecs.GetCompFull<BattleDollComp>().Add(fresh) = equipment;
    Write<BattleSpawnUnitFromDollCmd>().Set(fresh, std::nullopt, std::nullopt);
}

int BusyScene::FramesPerCycle() const {
    return FramesPerRotation * _unitsPerSide;
}

void BusyScene::Fight(double seconds) {
    // The rotation is the loop's body and the step its increment, so each step follows its
    // rotation. Zero seconds run neither.
    for (const double end = Clock.Seconds() + seconds; Clock.Seconds() < end; Step())
        RotateUnits();
}

void BusyScene::CheckFight() const {
    const int dolls = Count(Ents<BattleDollComp>());
    const int enemies = Count(Ents<BattleEnemyComp>());
    // Attackers are not counted by side: with 30 units each, 15 in all will do, while each side
    // needs 29.
    const int attackers = Count(Ents<BattleAttackingTag>());
    // One of a side may be between its fall and its replacement.
    if (std::min(dolls, enemies) < _unitsPerSide - 1 || attackers < _unitsPerSide / 2 || !Exceptions().empty())
        throw Exception("the busy scene has {} dolls against {} enemies, {} of them attacking. {}", dolls, enemies,
                        attackers, Exceptions());
}

void BusyScene::LookAt(float y) {
    Write<CameraMoveCmd>().Set({0, y});
    // Lets the move take effect before the caller draws. This step does not advance the rotation.
    Step();
}

} // namespace Bench
