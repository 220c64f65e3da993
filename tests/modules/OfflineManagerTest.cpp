/*
 * Follows OfflineManager as it works out how long the player was away. Short pauses are measured
 * by the device's clock; longer ones wait for a time from the web service and are counted from the
 * last online time kept in the preferences. Results wait in a queue until TryPopOfflineSecs takes
 * them. The tests set the server's answer, launch, pause and resume the game, then run frames
 * until the net time is known, since time away is not added before that.
 */
#include "modules/Offline/OfflineManager.h"

#include "modules/ModulesFixture.h"
#include "support/Allocations.h"
#include "support/WebServer.h"

namespace PelluxModules {
namespace {

class Offline : public ModulesFixture {
protected:
    // The manager is built after the restart, on the new engine. Of the numbers, 1000 is the wait
    // between attempts in milliseconds, and 5 the longest pause in seconds that is left to the
    // device's clock.
    void Launch(const std::string& host, bool isFallback = false) {
        Relaunch(host);
        Manager.emplace(*Game);
        Manager->Init(isFallback, 1000, 5);
    }

    /// Until the answer has been heard, and the time away added.
    void AwaitNetTime() {
        SpinUntil(Game, [&] { return Manager->IsLocalToNetDeltaExisting(); });
        Game.Wait(1);
    }

    // The clock jumps between the manager's two calls, while the game is paused, so the whole jump
    // counts as time away and not as play.
    void PauseFor(double deviceSeconds) {
        Manager->OnGamePause();
        Game->SetPaused(true);
        Game.Clock.Advance(deviceSeconds);
        Game->RunFrame();
        Game->SetPaused(false);
        Manager->OnGameResume();
    }

    static auto Seconds(double seconds) { return Optional(FloatNear(static_cast<float>(seconds), 0.01f)); }

    WebServer Server;
    std::optional<OfflineManager> Manager;
};

TEST_F(Offline, AShortPauseIsMeasuredByTheDeviceAndALongOneByTheService) {
    // Blanks around the number, a plus sign and an exponent are accepted. The value is
    // 1'000'000.5, and the second that AwaitNetTime lets pass makes it 1'000'001.5.
    Server.Answer(" +1.0000005e6\r\n");
    Launch(Server.Host());
    AwaitNetTime();
    EXPECT_NEAR(*Manager->TryGetNetUtcTime(), 1'000'001.5, 0.001);
    EXPECT_EQ(Manager->TryPopOfflineSecs(), std::nullopt);

    PauseFor(5);
    EXPECT_THAT(Manager->TryPopOfflineSecs(), Seconds(5));
    // Still the one request of the launch: a pause of 5 seconds did not ask the service again.
    EXPECT_THAT(Server.Requests(), ElementsAre("GET /get_time"));

    // The device claims a day; the service knows that it was a minute.
    Server.Answer("1000066.5");
    PauseFor(86'400);
    EXPECT_EQ(Manager->TryPopOfflineSecs(), std::nullopt);
    AwaitNetTime();
    // The pause began at net time 1'000'006.5. The service answers 1'000'066.5, and one more
    // second passes before the time is added: 1'000'067.5 - 1'000'006.5 = 61.
    EXPECT_THAT(Manager->TryPopOfflineSecs(), Seconds(61));

    Server.Answer("5");
    PauseFor(6);
    AwaitNetTime();
    // The service's time now lies before the last online time. Such a step back adds nothing to
    // the queue, rather than a negative span.
    EXPECT_EQ(Manager->TryPopOfflineSecs(), std::nullopt);
}

TEST_F(Offline, TheQueueAndTheLastOnlineTimeOutlastLaunchesWithoutTheService) {
    Server.Answer("1000");
    Launch(Server.Host());
    AwaitNetTime();
    PauseFor(2);

    Launch(WebServer::DeadHost());
    PauseFor(3);

    Server.Answer("1100");
    Launch(Server.Host());
    AwaitNetTime();
    // The first two pauses were queued in launches of their own. The service then adds 100: its
    // 1100 plus the second waited, less the 1001 at which the first launch's pause began. One pop
    // returns the sum and empties the queue.
    EXPECT_THAT(Manager->TryPopOfflineSecs(), Seconds(2 + 3 + 100));
    Launch("");
    EXPECT_EQ(Manager->TryPopOfflineSecs(), std::nullopt);
}

TEST_F(Offline, NonsenseIsNoTimeFromTheServiceOrFromThePreferences) {
    // Some of these are numbers and are refused for their value: "1e999" does not fit a double,
    // and "-1" and "253402300800" lie outside the accepted range. "12 monkeys" shows that a valid
    // beginning is not enough.
    for (const std::string text : {"soon", "1,5", "12 monkeys", "nan", "inf", "1e999", "-1", "253402300800", " "}) {
        SCOPED_TRACE(text);
        Server.Answer(text);
        Launch(Server.Host());
        SpinUntil(Game, [&] { return Lines.back() == "error: wrong response: " + text; });
        EXPECT_FALSE(Manager->TryGetNetUtcTime());

        // The bad text must be in place before the good answer is heard, because the last online
        // time is read at that point. The second waited below brings on the next attempt.
        Game->Prefs().SetString(OfflineManager::PpLastOnlineTime, text);
        Server.Answer("1000");
        Game.Wait(1);
        AwaitNetTime();
        EXPECT_THAT(Lines, Contains("error: failed to parse last online time: " + text));
        EXPECT_EQ(Manager->TryPopOfflineSecs(), std::nullopt);
    }
}

TEST_F(Offline, AStoredTimeThatIsNoneIsLoggedShortAndOnOneLine) {
    const std::pair<std::string, std::string> stored[] = {
        {std::string(1000, '7') + "x", std::string(200, '7') + "... (801 more bytes)"},
        {"1700000000\n[00:00:00] [error][Saves] FORGED", R"(1700000000\n[00:00:00] [error][Saves] FORGED)"},
    };
    Server.Answer("1000");
    for (const auto& [text, logged] : stored) {
        SCOPED_TRACE(logged);
        Launch(Server.Host());
        Game->Prefs().SetString(OfflineManager::PpLastOnlineTime, text);
        AwaitNetTime();
        EXPECT_THAT(Lines, Contains("error: failed to parse last online time: " + logged));
    }
}

TEST_F(Offline, AWrongAnswerIsLoggedShortAndOnOneLine) {
    const std::pair<std::string, std::string> answers[] = {
        {std::string(1'000'000, '7'), std::string(200, '7') + "... (999800 more bytes)"},
        {"1700000000\n[00:00:00] [error][Saves] FORGED\r\t\x1b[2J\x7f\xc3\xa9",
         R"(1700000000\n[00:00:00] [error][Saves] FORGED\r\t\x1B[2J\x7F\xC3\xA9)"},
    };
    for (const auto& [answer, logged] : answers) {
        SCOPED_TRACE(logged);
        Server.Answer(answer);
        Launch(Server.Host());
        SpinUntil(Game, [&] { return Lines.back().starts_with("error: "); });
        EXPECT_THAT(Lines, ElementsAre("verbose: initializing", "verbose: [200] Msg: " + logged + ", url: get_time",
                                       "error: wrong response: " + logged));
        // The list above is matched as a whole, and a launch does not clear it, so the next row
        // needs it empty.
        Lines.clear();
    }
}

TEST_F(Offline, OneRetrievalKeepsTryingHoweverOftenTheGameResumes) {
    Launch("");
    PauseFor(60);
    PauseFor(60);
    Game.Wait(3.5);
    // Attempts at 0, 1, 2 and 3 seconds fit into 3.5. Both pauses are long enough to ask for the
    // time again, and a loop started by each of them would raise the count.
    EXPECT_THAT(Lines, Contains("verbose: wait for 1000 ms").Times(4));
    EXPECT_THAT(Lines, Contains(StartsWith("verbose: [TransferError] url: get_time, Msg: ")).Times(4));
    EXPECT_FALSE(Manager->TryGetNetZoneTime());

    ListenAt(ELogLevel::Info);
    // At Info the verbose lines are gated, and the repeated attempts must then cost no memory at
    // all, not even for the text of a line that is dropped.
    EXPECT_EQ(CountAllocations([&] { Game.Wait(3); }), 0);
}

TEST_F(Offline, TheFallbackTakesTheDevicesClockAtTheSecondAttempt) {
    Launch("", true);
    EXPECT_FALSE(Manager->IsLocalToNetDeltaExisting());
    Game.Wait(1);
    // The first attempt fails, and the second, a second later, takes the device's time, so the two
    // clocks agree exactly.
    EXPECT_EQ(Manager->TryGetNetUtcTime(), Game.Clock.UnixSeconds());

    Manager->DebugForwardNetTime(100);
    EXPECT_EQ(Manager->TryGetNetUtcTime(), Game.Clock.UnixSeconds() + 100);
    EXPECT_THAT(Manager->TryPopOfflineSecs(), Seconds(105));
}

} // namespace
} // namespace PelluxModules
