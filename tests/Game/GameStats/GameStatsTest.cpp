/*
 * Checks how play time and earnings are gathered and reported. The first test runs the statistics
 * feature in a small context of its own, where a recording system copies each report into a
 * service that outlasts the run. The other two put chosen totals into a full game's model and let
 * time pass, to see how time away and very large totals are handled.
 */
#include "Game/Scripts/Features/Battle/BattleEntries.h"
#include "Game/Scripts/Features/GameStats/FeatureGameStats.h"
#include "Game/Scripts/Features/GameStats/GameStatsEntries.h"
#include "Game/Scripts/Features/GameStats/GameStatsService.h"
#include "Game/Scripts/Features/Money/MoneyEntries.h"
#include "modules/Offline/OfflineManager.h"
#include "support/game/GameDriver.h"

#include <gmock/gmock.h>

namespace Game {

namespace GameStatsTest {

/// Keeps the reports of passed waves, which are gone at the end of their run.
struct Reports final : QuorServiceBase {
    void InitImpl(IQuorServicesInitData&, IQuorServicesContext&) override {}

    std::vector<GameStatsBattleWavePassedEv> All;

    QUOR_SERVICE(Reports)
};

// Reads the reports in the run that makes them and copies them, since the signals themselves don't
// last. The service that receives them is injected, so the test can reach it through the context.
class RecordSystem final : public IQuorRunSystem {
    void Run() override {
        for (const GameStatsBattleWavePassedEv& ev : _passedEv)
            _reports->All.push_back(ev);
    }

    IQuorSignalRead<GameStatsBattleWavePassedEv> _passedEv;
    QuorService<Reports> _reports;

    QUOR_INJECT(RecordSystem, _passedEv, _reports)
};

class StatsCtx final : public QuorContextBase {
    std::vector<QuorFeaturesGroup> FeaturesGroups() const override {
        // The recorder is listed after the feature whose reports it reads.
        return {{0, MakeFeatures<FeatureGameStats, QuorFeature<RecordSystem>>()}};
    }
};

TEST(GameStats, ReportsEachWaveWithTheTimeAndNetMoneyUpToItsLastRun) {
    const GameDriver game;
    // Clears the wave time that the launch of the game may have gathered, so that counting starts
    // at the first run below.
    game.Service<GameStatsService>().ResetWaveStats();
    StatsCtx ctx;
    ctx.Init(game.Ctx(), game.Ctx());
    // The group takes effect with the next run, which is therefore the first one counted.
    ctx.RequestFeaturesGroupSwitchOnNextRun(0);
    const auto msChangedEv = ctx.Pools().GetSignalWrite<MsChangedEv>();
    const auto wavePassedEv = ctx.Pools().GetSignalWrite<BattleWavePassedEv>();

    // Wave 4 gets three runs and 500 - 200 = 300 ms, including the run in which it passes. Wave 5
    // gets the one run after that and no money, which shows that both totals were reset in
    // between.
    ctx.Run();
    msChangedEv.Add().Set(500, ESource::Mine);
    ctx.Run();
    msChangedEv.Add().Set(-200, ESource::Dorm);
    wavePassedEv.Add().Set(4);
    ctx.Run();
    wavePassedEv.Add().Set(5);
    ctx.Run();

    const auto report = [](int wave, int frames, float ms) {
        const auto secs = static_cast<float>(frames * GameDriver::FrameSeconds);
        return testing::FieldsAre(wave, testing::FloatNear(secs, 1e-5f), ms);
    };
    std::vector<std::tuple<int, float, float>> reports;
    for (const GameStatsBattleWavePassedEv& ev : ctx.Services().Get<Reports>().All)
        reports.emplace_back(ev.PassedWaveIdx, ev.Duration, ev.EarnedMs);
    EXPECT_THAT(reports, testing::ElementsAre(report(4, 3, 300), report(5, 1, 0)));
}

TEST(GameStats, TimeAwayCountsOnceAndOnlyAsRealTime) {
    GameDriver game;
    // The first three values are seconds played since install, real seconds since install and
    // seconds played in the current wave.
    game.Ctx().Models().Stats = ModelGameStats{119, 119, 0, 0};
    game.Ctx().OfflineManager().SetQueuedOfflineSecsWithSave(3600);
    game.Wait(0.5);

    const GameStatsService& stats = game.Service<GameStatsService>();
    EXPECT_NEAR(stats.SecsInGameFromWaveStart(), 0.5, 0.001);
    EXPECT_EQ(stats.MinsInGameFromInstall(), 1);
    // Real time is 119 + 3600 + 0.5 seconds, just under 62 minutes, and is rounded down. Played
    // time is 119.5 seconds, still one minute, until the next wait takes it past 120.
    EXPECT_EQ(stats.MinsInRealFromInstall(), 61);
    EXPECT_THAT(game.Logs("Offline"), testing::Contains("3600 at offline").Times(1));
    game.Wait(0.6);
    EXPECT_EQ(stats.MinsInGameFromInstall(), 2);

    // A time service that answers with the year 9999.
    game.Service<GameStatsService>().AddOfflineSecs(2.5e11f);
    EXPECT_EQ(game.Service<GameStatsService>().MinsInRealFromInstall(), std::numeric_limits<int>::max());
}

TEST(GameStats, FramesStillCountAfterAMonth) {
    // A month is 2,592,000 seconds, where neighbouring floats are 0.25 apart. Adding a sixtieth of
    // a second straight to such a total would change nothing, so ten seconds of frames would be
    // lost. The sums expected below are whole numbers that a float holds exactly, which allows
    // comparing for equality.
    constexpr float month = 30 * 24 * 3600;
    GameDriver game;
    game.Ctx().Models().Stats = ModelGameStats{month, 2 * month, month, 0};
    game.Wait(10);

    const GameStatsService& stats = game.Service<GameStatsService>();
    EXPECT_EQ(stats.SecsInGameFromInstall(), month + 10);
    EXPECT_EQ(stats.SecsInRealFromInstall(), 2 * month + 10);
    EXPECT_EQ(stats.SecsInGameFromWaveStart(), month + 10);
}

} // namespace GameStatsTest

} // namespace Game
