/*
 * Checks what loading makes of location configs: broken records must stop the boot with a message
 * that names the file and the place, and a price table must load and extend itself. Both tests
 * hold the launch back, write their assets through WriteLocation and then start the game, since
 * the files must be there when it reads them.
 */
#include "Game/Scripts/Configs/ConfigLoc.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "support/game/GameDriver.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

/// Makes the first fixture location, with these members laid over it, the game's only one.
void WriteLocation(GameDriver& game, std::string_view members) {
    // Locations count from 1, so the first entry is null.
    game.WriteAsset("configs/locations.json", R"({"All": [null, "edited"]})");
    // The base supplies every member that is not given here. The doubled braces are for the
    // formatter. Braces inside the members are inserted as they are and need no doubling.
    game.WriteAsset("configs/edited.json", fmt::format(R"({{"$base": "configs/fixture/first", {}}})", members));
}

TEST(Configs, ARecordThatTheRulesCannotRunOnIsReportedWithItsFileAndPath) {
    // Each case breaks one thing in a sound location. Waves count from 1, so a lone null means
    // that the first wave is missing, while mines count from 0 and may not have a null there. The
    // path leads to the innermost record at fault, and a fault in the location itself has no path.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Waves": [null])", "Waves needs an entry at index 1"},
        {R"("Waves": [null, {"Enemies": ["fixture/enemies#ant", null]}])", "/Waves/1: an enemy is missing"},
        {R"("Mines": [null])", "/Mines/0: the entry is missing"},
        {R"("Dorm": {"_purchaseCostMsPerAliveDollsPower": []})", "/Dorm: _purchaseCostMsPerAliveDollsPower needs"},
        {R"("Pref": null)", "Pref is missing"},
        {R"("StartRes": [{"Count": 1}])", "/StartRes/0: a resource is missing"},
        {R"("EquipArmors": [{"Id": "silk", "CostRes": [{"Res": "resources#yarn", "Count": 1}]}])",
         "/EquipArmors/0: yarn is not among the location's ResTypes"},
        {R"("EquipWeapons": [{"$base": "configs/weapons#slingshot", "Attack": {"AnimTimeScale": 0}}])",
         "/EquipWeapons/0/Attack: AnimTimeScale must be above 0"},
    };
    for (const auto& [members, problem] : cases) {
        GameDriver game({.IsLaunched = false});
        WriteLocation(game, members);
        EXPECT_THAT([&] { game.Boot(); },
                    testing::ThrowsMessage<Exception>(testing::HasSubstr(fmt::format("edited.json: {}", problem))));
    }
}

TEST(Configs, DollPricesLoadUnderTheirFormerNameAndGrowBeyondTheTable) {
    GameDriver game({.IsLaunched = false});
    // The table covers 0 to 2. Beyond it, each further step multiplies the last price by 1.5: 40,
    // then 60, then 90.
    game.WriteAsset("configs/dorm.json", R"({"DollsCountMax": 6, "_purchaseCostMsPerAliveDollsCount": [10, 20, 40],
                                             "_purchaseCostMsExtraMult": 1.5})");
    WriteLocation(game, R"("Dorm": "dorm")");
    game.Launch();

    const ConfigLocDorm& dorm = *game.Service<LocService>().Loc().Dorm;
    for (const auto& [power, price] : {std::pair(0, 10), {2, 40}, {3, 60}, {4, 90}})
        EXPECT_EQ(dorm.GetPurchaseCostMs(power), price);
}

} // namespace
} // namespace Game
