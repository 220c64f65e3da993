#pragma once

#include "Game/Scripts/Features/Tutorial/TutorialEntries.h"
#include "Game/Scripts/Globals/EBalanceVer.h"
#include "modules/Analytics/AnalyticsManagerBase.h"

namespace Game {

struct ConfigMine;
struct ConfigResType;

/// The game's analytics events, a method each. Their names, and the names, types and order of their parameters, are
/// what the reports are built on.
class AnalyticsManager final : public PelluxModules::AnalyticsManagerBase {
public:
    enum class EGameAction { FirstLaunch, Launch, Pause, Resume };

    /// How far the player has come.
    struct Stage {
        int LocIdx = 0;
        int WaveIdx = 0;
        int RestartsCount = 0;
    };

    /// Whole minutes since the install.
    struct Minutes {
        int InGame = 0;
        int InReal = 0;
    };

    using AnalyticsManagerBase::AnalyticsManagerBase;

    /// Has every later event begin with the two versions. Once, right after Init.
    void SetVersion(const std::string& gameVer, EBalanceVer balanceVer);
    void SetSavesLost() { SetCustomProperty("saves_lost", true); }

    void LogGameAction(EGameAction action);
    void LogGameUpdate(const std::optional<std::string>& prevVer, const std::string& newVer);
    void LogGameBalanceUpdate(EBalanceVer prevVer, EBalanceVer newVer);
    void LogSavesLost(const std::string& reason);
    void LogGdprStatus(const std::string& status);
    void LogTimePassed(Minutes mins);

    /// `currMs` and `currResCount` are what is left after paying.
    void LogDollsPurchased(Stage stage, int purchasedCount, int aliveDollMaxLvl, int totalDollsCount, float costMs,
                           float currMs);
    void LogMinePurchased(Stage stage, const ConfigMine& mine, float costMs, float currMs);
    void LogClosetUnlocked(Stage stage, float costMs, float currMs);
    void LogDollEquipped(Stage stage, const ConfigResType& costResType, int currResCount);

    /// The wave of `stage` is the one that was passed.
    void LogWavePassed(Stage stage, float waveDuration, float earnedMsDuringWave, float currMs, Minutes mins);
    void LogLocChanged(int newLocIdx, int restartsCount, Minutes mins);
    void LogTutorialPassed(ETutorialId id, float duration);

private:
    using Params = std::initializer_list<std::pair<std::string_view, PelluxModules::AnalyticsValue>>;

    std::string EventNameWarning() const override { return "warning"; }
    std::string EventNameError() const override { return "error"; }

    void Send(std::string_view name, Params params, Params moreParams = {});
    void SendAt(Stage stage, std::string_view name, Params params);
    void SendGoldSpent(Stage stage, float costMs, float currMs, const std::string& source);
};

} // namespace Game
