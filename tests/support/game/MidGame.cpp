/*
 * Builds by hand a save of a game well under way, as a starting point for tests that need data in
 * each record.
 */
#include "support/game/MidGame.h"

#include "Game/Scripts/Features/Tutorial/TutorialEntries.h"

namespace Game {

ModelsCtx MidGameSave() {
    ModelsCtx save;
    save.GameVer = "1.0.0";
    save.BalanceVer = EBalanceVer::V4Control;
    save.Stats = {600, 900, 12, -40};

    ModelGame& game = save.Game.emplace();
    game.Player = {.Ms = 250, .ResIdToCount = {{"wood", 12}, {"stone", 3}}};
    game.Loc = {.LocIdx = 1};
    game.Dorm = {DormEcsDto{{1, 3, 1}}};
    // The first mine has two slots, the first of them empty and the second with a level 2 doll;
    // the second has one slot with a level 1 doll; the third is not bought.
    game.Mines = {MinesEcsDto{{{2, {std::nullopt, 2}}, {1, {1}}, {}}}};
    game.Closet = {.IsUnlocked = true, .ArmorIdx = 1, .WeaponIdx = 2, .EcsDto = ClosetEcsDto{2}};
    game.Barrack = {BarrackEcsDto{{{{2, "bark", "slingshot"}}, {}, {{1, "felt", "twig"}}, {}}}};
    game.Battle = {.WaveIdx = 2,
                   .WaveEnemiesSpawnedFlags = {true, false},
                   .EcsDto = BattleEcsDto{
                       .CampHealth = 150, .Dolls = {{2, "bark", "needle", 30, {1, 6}}}, .Enemies = {{0, 15, {0, 9}}}}};
    // Sized by the enum, so a newly added step counts as done too.
    game.Tutorial = {std::vector(EnumCount<ETutorialId>(), true)};
    return save;
}

} // namespace Game
