/*
 * Turns things that happen in the game into named events with a flat list of parameters and passes
 * them to the analytics providers. The logging methods only pick names and values; they all end in
 * Send, some directly, some through SendAt, which puts the stage in front, and purchases paid in
 * gold through SendGoldSpent first. Send fills the one shared _dto, so an event is built and sent
 * before the next one begins. SetVersion sends nothing itself and only prepares _dto for what
 * follows.
 */
#include "Game/Scripts/Globals/Analytics/AnalyticsManager.h"

#include "Game/Scripts/Configs/ConfigMine.h"

#include <cmath>

namespace Game {
namespace {

std::string ActionText(AnalyticsManager::EGameAction action) {
    using enum AnalyticsManager::EGameAction;
    switch (action) {
    case FirstLaunch: return "firstlaunch";
    case Launch: return "launch";
    case Pause: return "pause";
    case Resume: return "resume";
    }
    // Reached only by a value outside the four enumerators, since each of those returns above.
    return "unknown";
}

} // namespace

void AnalyticsManager::SetVersion(const std::string& gameVer, EBalanceVer balanceVer) {
    _dto.AddParam("event_game_ver", gameVer);
    _dto.AddParam("event_balance_ver", EnumText(balanceVer));
    // Has to follow both AddParam calls, as it keeps the parameters that are current at that
    // moment.
    _dto.MakeCurrParamsPersistent();
}

void AnalyticsManager::LogGameAction(EGameAction action) {
    Send("game", {{"action", ActionText(action)}});
}

void AnalyticsManager::LogGameUpdate(const std::optional<std::string>& prevVer, const std::string& newVer) {
    // Without a previous version the parameter is still sent, as "unknown", so the event has the
    // same shape each time.
    Send("game_version_update", {{"previous_version", prevVer.value_or("unknown")}, {"updated_version", newVer}});
}

void AnalyticsManager::LogGameBalanceUpdate(EBalanceVer prevVer, EBalanceVer newVer) {
    Send("game_balance_update", {{"previous_version", EnumText(prevVer)}, {"updated_version", EnumText(newVer)}});
}

void AnalyticsManager::LogSavesLost(const std::string& reason) {
    Send("saves_lost", {{"reason", reason}});
}

void AnalyticsManager::LogGdprStatus(const std::string& status) {
    Send("gdpr", {{"status", status}});
}

void AnalyticsManager::LogTimePassed(Minutes mins) {
    Send("time_passed", {{"mins", mins.InGame}, {"real_mins", mins.InReal}});
}

// One purchase gives two events: the gold spent, with "unit" as its source, and then the change in
// the number of units.
void AnalyticsManager::LogDollsPurchased(Stage stage, int purchasedCount, int aliveDollMaxLvl, int totalDollsCount,
                                         float costMs, float currMs) {
    SendGoldSpent(stage, costMs, currMs, "unit");
    SendAt(stage, "res_units",
           {{"units", purchasedCount}, {"max_unit_lvl", aliveDollMaxLvl}, {"units_left", totalDollsCount}});
}

void AnalyticsManager::LogMinePurchased(Stage stage, const ConfigMine& mine, float costMs, float currMs) {
    SendGoldSpent(stage, costMs, currMs, mine.AnalyticsId);
}

void AnalyticsManager::LogClosetUnlocked(Stage stage, float costMs, float currMs) {
    SendGoldSpent(stage, costMs, currMs, "training");
}

void AnalyticsManager::LogDollEquipped(Stage stage, const ConfigResType& costResType, int currResCount) {
    SendAt(stage, "res_mines", {{"res_type", costResType.AnalyticsId}, {"balance", currResCount}, {"source", "equip"}});
}

void AnalyticsManager::LogWavePassed(Stage stage, float waveDuration, float earnedMsDuringWave, float currMs,
                                     Minutes mins) {
    // Names the stage fields itself instead of using SendAt, because here the duration and the
    // gold stand between "wave" and "restarts".
    Send("lvl", {{"lvl", stage.LocIdx},
                 {"wave", stage.WaveIdx},
                 {"time_spent", waveDuration},
                 {"gold_earned", earnedMsDuringWave},
                 {"balance", currMs},
                 {"restarts", stage.RestartsCount},
                 {"mins", mins.InGame},
                 {"real_mins", mins.InReal}});
}

// Shares the event name "lvl" with LogWavePassed, but has no time or gold, and its wave is 0.
// Location 3 after 1 restart begins with lvl 3, wave 0, restarts 1.
void AnalyticsManager::LogLocChanged(int newLocIdx, int restartsCount, Minutes mins) {
    SendAt({newLocIdx, 0, restartsCount}, "lvl", {{"mins", mins.InGame}, {"real_mins", mins.InReal}});
}

void AnalyticsManager::LogTutorialPassed(ETutorialId id, float duration) {
    // Steps count from 1, so the id with value 0 is step 1. The time is rounded up to whole
    // seconds: 12.1 is sent as 13.
    Send("tutorial", {{"step", static_cast<int>(id) + 1},
                      {"step_name", EnumText(id)},
                      {"time_spent", static_cast<int>(std::ceil(duration))}});
}

void AnalyticsManager::SendGoldSpent(Stage stage, float costMs, float currMs, const std::string& source) {
    SendAt(stage, "res_gold", {{"gold", costMs}, {"balance_gold", currMs}, {"source", source}});
}

void AnalyticsManager::SendAt(Stage stage, std::string_view name, Params params) {
    Send(name, {{"lvl", stage.LocIdx}, {"wave", stage.WaveIdx}, {"restarts", stage.RestartsCount}}, params);
}

// A Params does not own its elements: they live in a temporary array that ends with the caller's
// full expression. Both lists must therefore be used up here and not be stored. Those of `params`
// go first, which is how SendAt gets the stage in front.
void AnalyticsManager::Send(std::string_view name, Params params, Params moreParams) {
    _dto.StartNew(name);
    for (const Params list : {params, moreParams})
        for (const auto& [paramName, value] : list)
            _dto.AddParam(paramName, value);
    SendDtoToProviders();
}

} // namespace Game
