/*
 * Exercises the modules' logger, web client and progress filler, with a running engine and a test
 * web server where they are needed. Tests built on the Common fixture record what the modules log,
 * so a request is judged both by the response it returns and by the line it leaves. The web tests
 * tell the server how to answer first, then run the engine until the task is done. The two plain
 * logger tests have no engine: they drive the static channels of ModulesLogger from several
 * threads and set the level back to Info before they end.
 */
#include "modules/Common/Progress/ProgressFiller.h"
#include "modules/Common/Web/HttpClientProvider.h"
#include "modules/ModulesFixture.h"
#include "support/WebServer.h"

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

namespace PelluxModules {
namespace {

using Common = ModulesFixture;

// The exact match also proves that calling ListenAt again does not double the lines: a listener
// left over from an earlier round would record the same message twice.
TEST_F(Common, TheLevelGatesEveryChannelButTheDummyOne) {
    const std::vector<std::string> all{"verbose: v", "info: i", "warning: w", "error: e", "dummy: d"};
    auto first = all.begin();
    for (const ELogLevel level : {ELogLevel::Verbose, ELogLevel::Info, ELogLevel::Warning, ELogLevel::Error}) {
        ListenAt(level);
        ModulesLogger::Verbose(ELogTag::Web, "v");
        ModulesLogger::Info(ELogTag::Web, "i");
        ModulesLogger::Warning(ELogTag::Web, "w");
        ModulesLogger::Error(ELogTag::Web, "e");
        ModulesLogger::Dummy(ELogTag::Web, "d");
        // The iterator moves one line on per round, so the expected tail shrinks with the level:
        // five lines at Verbose, and at Error just "error: e" and "dummy: d".
        EXPECT_THAT(Lines, ElementsAreArray(first++, all.end()));
    }
}

TEST(ModulesLogger, ListenersMayComeAndGoOnAnyThread) {
    constexpr int threadCount = 4;
    constexpr int linesEach = 500;
    ModulesLogger::Init(ELogLevel::Info);
    std::atomic<int> steadyHeard = 0;
    ModulesLogger::EvLogInfo.Subscribe([&](ELogTag, std::string_view) { ++steadyHeard; });
    // A line raised elsewhere may still reach a listener that has just left, so what they count outlives them.
    std::array<std::atomic<int>, threadCount> ownHeard{};
    {
        std::vector<std::jthread> threads;
        for (std::atomic<int>& heard : ownHeard)
            threads.emplace_back([&heard] {
                for (int i = 0; i < linesEach; ++i) {
                    const Core::Subscription own =
                        ModulesLogger::EvLogInfo.Subscribe([&heard](ELogTag, std::string_view) { ++heard; });
                    // The listener runs inside the Info call, on the calling thread, so its own
                    // count has risen by the time Info returns. Lines of the other threads may
                    // raise it too, hence a comparison and not an exact before + 1.
                    const int before = heard;
                    ModulesLogger::Info(ELogTag::Web, "line");
                    EXPECT_GT(heard, before);
                    ModulesLogger::EvLogInfo.Unsubscribe(own);
                }
            });
    }
    // The threads were joined at the end of the block, so the total is settled: 4 * 500 = 2000,
    // with no line lost while other listeners came and went.
    EXPECT_EQ(steadyHeard, threadCount * linesEach);
    ModulesLogger::Init(ELogLevel::Info);
}

TEST(ModulesLogger, TheLevelMaySwitchWhileOtherThreadsLog) {
    using namespace std::chrono;
    ModulesLogger::Init(ELogLevel::Error);
    std::atomic<bool> isDone = false;
    std::atomic<int> heard = 0;
    bool isEveryLevelTakenUp = true;
    {
        std::jthread writer([&] {
            while (!isDone)
                ModulesLogger::Verbose(ELogTag::Web, "line");
        });
        // The writer reads the level as it changes, and takes up each switch to Verbose.
        for (int i = 0; i < 100; ++i) {
            // Odd rounds switch to Verbose and wait for the writer to be heard; even rounds switch
            // to Error and go straight on. The listener is added again after each Init.
            ModulesLogger::Init(i % 2 ? ELogLevel::Verbose : ELogLevel::Error);
            ModulesLogger::EvVerbose.Subscribe([&](ELogTag, std::string_view) { ++heard; });
            if (i % 2) {
                const int before = heard;
                const auto deadline = steady_clock::now() + 10s;
                while (heard == before && steady_clock::now() < deadline)
                    std::this_thread::yield();
                // The result is gathered in a flag and checked after the block. Leaving the block
                // early, as an ASSERT would, joins the writer while isDone is still false, and
                // that join would never return.
                isEveryLevelTakenUp &= heard > before;
            }
        }
        isDone = true;
    }
    EXPECT_TRUE(isEveryLevelTakenUp);
    ModulesLogger::Init(ELogLevel::Info);
}

TEST_F(Common, EveryRequestEndsInAResponseAndOneLine) {
    WebServer server;
    const HttpClientProvider web(Game->Http(), 10);
    const std::string url = server.Host() + "/private/end";
    const Loom::FormField form[] = {{"k", "v"}};

    server.Answer("fine", 201);
    EXPECT_THAT(Finish(Game, web.Post(url, form)), FieldsAre(true, "fine"));
    server.Answer("gone", 404);
    EXPECT_THAT(Finish(Game, web.Get(url)), FieldsAre(false, "gone"));
    EXPECT_THAT(Finish(Game, web.Post(url, form)), FieldsAre(false, "gone"));
    server.Stall();
    // A stalled server never answers, so the client's own limit of 0.05 seconds ends the request.
    // With no response received, the message is empty.
    EXPECT_THAT(Finish(Game, HttpClientProvider(Game->Http(), 0.05f).Get(url)), FieldsAre(false, ""));
    EXPECT_THAT(Finish(Game, web.Post(WebServer::DeadHost() + '/', "{}", "text/x")), FieldsAre(false, ""));

    // Five requests leave five lines. The url is cut to what follows its last slash, so
    // "/private/end" is logged as "end" and the dead host's bare "/" as nothing. The posted data
    // is added just to failures: the 201 answer to the same form has none.
    EXPECT_THAT(Lines, ElementsAre("verbose: [201] Msg: fine, url: end", "verbose: [404] Msg: gone, url: end",
                                   "verbose: [404] Msg: gone, data: k=v, url: end",
                                   StartsWith("verbose: [Timeout], url: end, Msg: "),
                                   AllOf(StartsWith("verbose: [TransferError] url: , Msg: "), EndsWith(", data: {}"))));
}

TEST_F(Common, ARepeatedRequestSlowsDownAfterAMinute) {
    std::vector<long> attempts;
    ModulesLogger::EvVerbose.Subscribe(*this, [&](auto...) { attempts.push_back(std::lround(Game->Time().Now())); });
    std::optional<WebProviderResponse> response;
    // The empty url makes each attempt fail without a server, and each failure logs one verbose
    // line, which the listener above turns into a time stamp.
    Game->Tasks().Start(StoreResult(HttpClientProvider(Game->Http(), 1).SendRequestInIntervalsAsync("", ""), response));
    Game.Wait(130);
    // Attempts are 5 seconds apart until one falls after the first minute, at 65; from there the
    // gap is 30 seconds, giving 95 and 125. The next would come at 155, beyond the 130 seconds
    // waited.
    EXPECT_THAT(attempts, ElementsAre(0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 95, 125));
}

TEST_F(Common, ARepeatedRequestEndsWithItsFirstSuccess) {
    WebServer server;
    server.Answer("busy", 503);
    const HttpClientProvider web(Game->Http(), 10);
    std::optional<WebProviderResponse> response;
    Game->Tasks().Start(StoreResult(web.SendRequestInIntervalsAsync(server.Host() + "/x", "[1]"), response));
    // The first attempt must have been refused before the answer changes. Otherwise it could
    // already receive "thanks", and the server would see one request instead of two.
    SpinUntil(Game, [&] { return !Lines.empty(); });
    server.Answer("thanks");
    // Passes the gap between attempts in game time; the spin after it gives the second request
    // real time to travel.
    Game.Wait(5);
    SpinUntil(Game, [&] { return response.has_value(); });
    EXPECT_EQ(response->Message, "thanks");
    EXPECT_THAT(server.Requests(), AllOf(SizeIs(2), Each("POST /x application/json [1]")));
}

TEST_F(Common, AFillRunsToItsTimeoutOrOneStepPastAStopEvenWithoutItsFiller) {
    std::vector<float> reports;
    const auto report = [&](float fraction) { reports.push_back(fraction); };
    auto filler = std::make_unique<ProgressFiller>();
    Game->Tasks().Start(filler->StartFillCbProgressAsync(report, 3));
    Game.Wait(4);
    ASSERT_THAT(reports, SizeIs(33));
    // A report is elapsed time over timeout in steps of 0.1 seconds and may overshoot: the one at
    // index 31 is 3.1 / 3 = 1.033. One more report closes the fill, which makes 33.
    EXPECT_NEAR(reports[31], 1.033, 0.001);

    reports.clear();
    Game->Tasks().Start(filler->StartFillCbProgressAsync(report, 1));
    filler->Stop();
    // The fill goes on without the object that started it. After the stop it still makes the step
    // to 0.1 and then jumps to 1, so a progress bar does not stay half full.
    filler.reset();
    Game.Wait(2);
    EXPECT_THAT(reports, ElementsAre(0, 0.1f, 1));
}

} // namespace
} // namespace PelluxModules
