/*
 * Follows the game from boot to the end of the loading splash under awkward conditions: no
 * consent, odd languages, silent servers, wrong settings and a first run that fails. Most tests
 * create a GameDriver that is not launched yet, prepare its settings, preferences or files, and
 * then boot it and let game time pass. Results are read from the log, the saved files and the
 * splash objects. A relaunch of the same driver shows what was kept from the run before.
 */
#include "Game/Scripts/Globals/Logging.h"
#include "Game/Scripts/UI/Splashes/UiPrivacyPolicySplash.h"
#include "engine/Localization/Localization.h"
#include "engine/Platform/Preferences.h"
#include "modules/Cultures/CulturesManager.h"
#include "support/RealTime.h"
#include "support/WebServer.h"
#include "support/game/GameDriver.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Startup, WaitsForConsentOnceAndSavesNothingBeforeIt) {
    GameDriver game({.IsConsentGiven = false, .IsLaunched = false});
    game.Boot();
    game.Wait(5);
    // Neither five seconds nor going through a pause may write a save or log any analytics while
    // consent is open.
    game.PauseAndResume();
    EXPECT_THAT(game.Dir.Read("data/saves/save.zrn"), IsEmpty());
    EXPECT_THAT(game.Logs("Analytics"), IsEmpty());

    game.TapOn("consent_splash/terms");
    game.TapOn("consent_splash/policy");
    EXPECT_THAT(game.Opener.Opened, ElementsAre(EndsWith("documents/terms.html"), EndsWith("documents/privacy.html")));
    EXPECT_THAT(game.Logs("Behs"), IsEmpty());
    // On a desktop without a browser. The button stays for the next try.
    game.Opener.Failure = "the opener ended with code 3";
    game.TapOn("consent_splash/terms");
    game.TapOn("consent_splash/terms");
    // Failed tries are recorded too: two that worked and two that did not.
    EXPECT_THAT(game.Opener.Opened, SizeIs(4));
    const std::string failed = "\"documents/terms.html\" was not opened: the opener ended with code 3";
    EXPECT_THAT(game.Logs("Behs"), ElementsAre(failed, failed));
    game.TapOn("consent_splash/confirm");
    // The relaunch below expects a game that got through its start, so the test stops here if the
    // splash stays.
    ASSERT_TRUE(game.WaitUntil([&] { return !game.Object("loading_splash").IsActive(); }));

    game.Relaunch();
    EXPECT_FALSE(game.Object("consent_splash").IsActive());
    // The first run has saved since consent was given, so this one finds a game.
    EXPECT_FALSE(game.Ctx().IsNewGame());
    EXPECT_EQ(game.Exceptions(), "");
}

TEST(Startup, ADocumentThatIsNotOpenedIsLoggedOnOneLine) {
    // As a hand-edited settings file may name it.
    GameDriver game(
        {.IsConsentGiven = false,
         .IsLaunched = false,
         .Settings = R"("Documents": {"Terms": "terms\n[00:00:00] [error][Saves] FORGED", "Policy": "x"})"});
    game.Boot();
    game.Wait(5);
    game.TapOn("consent_splash/terms");
    // The settings reader turns the \n into a real line break. The log must show it as a backslash
    // and an n again, or the rest of the name would stand there as an entry of its own.
    EXPECT_THAT(game.Logs("Behs"), ElementsAre(R"("terms\n[00:00:00] [error][Saves] FORGED" was not opened: )"
                                               "it is neither a web address nor a shipped document"));
}

TEST(Startup, ChoosesAnAllowedLanguageAndKeepsIt) {
    struct Case {
        const char* DeviceLocale;
        const char* Lang;
        std::vector<std::string> Log;
    };
    // German is not allowed and falls back to English. For a device in India the region overrides
    // the language, so Russian is replaced by Hindi, which is not allowed either and ends at
    // English as well.
    const Case cases[] = {
        {"pt-BR", "pt", {"lang pt already set"}},
        {"de-DE", "en", {"lang de is not allowed", "lang en already set"}},
        {"ru-IN", "en", {"force hindi for India", "lang hi is not allowed", "lang en set"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.DeviceLocale);
        GameDriver game({.Device = {.Locale = c.DeviceLocale}});
        EXPECT_EQ(game.Logs("Localization"), c.Log);
        // The device now asks for another language, but the choice made at the first start has to
        // win.
        game.Setup.Device.Locale = "ru-RU";
        game.Relaunch();
        EXPECT_EQ(game->Localization().Selected().Code, c.Lang);
        EXPECT_THAT(game.Dir.Read("data/journals/crashes.txt"), HasSubstr("game_lang"));
    }

    // A language that a hand-edited preferences file forces shows in the log as text, on one line.
    GameDriver game({.IsLaunched = false});
    // Both preferences have to be there before the launch, when the language is chosen.
    game->Prefs().SetInt(PelluxModules::CulturesManager::PpIsLangForced, 1);
    game->Prefs().SetString(PelluxModules::CulturesManager::PpCurrentLangKey, "xx\n[00:00:00] [error][Saves] FORGED");
    game.Launch();
    EXPECT_THAT(game.Logs("Localization"),
                ElementsAre(R"(lang xx\n[00:00:00] [error][Saves] FORGED is not allowed)", "lang en already set"));
}

TEST(Startup, GoesOnWhenTheServicesNeverAnswer) {
    Testing::WebServer server;
    server.Stall();
    // All three services are sent to the stalled server. The doubled braces are for the formatter,
    // which fills the same host in three times.
    GameDriver game(
        {.IsLaunched = false,
         .Settings = fmt::format(R"("Hosts": {{"GeoIp": "{0}", "Time": "{0}", "Tester": "{0}"}})", server.Host())});
    game.Boot();
    game.Wait(1);
    Testing::SpinUntil(game, [&] { return !game.SentEvents("game").empty(); });
    EXPECT_TRUE(game.WaitUntil([&] { return !game.Object("loading_splash").IsActive(); }));
    // Without an answer the player counts as an ordinary one.
    EXPECT_FALSE(game.Ctx().IsTester());
    EXPECT_EQ(game.Exceptions(), "");
}

TEST(Startup, TheSplashNeverGoesBackForAStepsLateReports) {
    GameDriver game({.IsConsentGiven = false, .IsLaunched = false});
    game.Boot();
    game.Wait(1);
    // The start waits for consent here, so the bar rests at this value. After the tap it must have
    // moved on, and a late report with a lower value would pull the second reading down.
    EXPECT_EQ(game.Text("loading_splash/progress"), "25%");
    game.TapOn("consent_splash/confirm");
    game.Wait(1);
    EXPECT_EQ(game.Text("loading_splash/progress"), "65%");
}

TEST(Startup, CrashReportsGetTheErrorsAndTheAnalyticsIdOrGiveUpOnIt) {
    const char* journal = "data/journals/crashes.txt";
    GameDriver game;
    game.Wait(1);
    QuorLogger::Err(QA::ELogTag::Saves, "disk on fire");
    EXPECT_THAT(game.Dir.Read(journal), HasSubstr("exception [Saves] disk on fire"));
    // The id is eight hexadecimal digits, and the wait above gives it time to arrive.
    EXPECT_THAT(game.Dir.Read(journal), testing::ContainsRegex("key dtd_id=[0-9a-f]{8}"));

    game.Dir.Write("settings.json", R"({"ModulesSettings": {"IsAnalyticsProduction": false}})");
    // The changed settings file takes effect with a new start, so the game is shut down and
    // launched again.
    game.Restart();
    game.Launch();
    // Together with the next wait this brackets the limit: after 9.5 seconds the id is still
    // awaited, and after 10.5 it has been given up and is noted as undef.
    game.Wait(9.5);
    EXPECT_THAT(game.Dir.Read(journal), testing::Not(HasSubstr("undef")));
    game.Wait(1);
    EXPECT_THAT(game.Dir.Read(journal), HasSubstr("key dtd_id=undef"));
}

TEST(Startup, RefusesAWrongSettingByName) {
    GameDriver game({.IsLaunched = false, .Settings = R"("LoggerSettings": {"MinimalLogType": "Loud"})"});
    // The message must lead to the spot: first the file, then the path to the setting inside it.
    EXPECT_THAT([&] { game.Boot(); }, testing::ThrowsMessage<Exception>(
                                          HasSubstr("settings.json: /LoggerSettings/MinimalLogType: expected")));
}

TEST(Startup, KeepsTheLoadedSnapshotsWhenTheFirstRunFails) {
    GameDriver game;
    // Puts a dorm of two known dolls into the save, to be recognized at the end.
    game.RelaunchWith([](ModelGame& model) { model.Dorm->EcsDto = DormEcsDto{{1, 3}}; });
    game->SetPaused(true);
    game.Restart();

    game.Boot();
    // Without the pool of doll views, the first run stops half way.
    game.Ctx().World().GetObject().Find("dolls")->Destroy();
    game.Wait(2);
    // If the first run had gone through, the rest of the test would prove nothing, so it stops
    // here.
    ASSERT_NE(game.Exceptions(), "");
    // Empties the running state. If leaving the game took a new snapshot from it, the dolls would
    // be gone from the save, and the relaunch would not find levels 1 and 3.
    game.Ctx().Quor().Ecs().Clear();
    game.Relaunch();
    EXPECT_THAT(game.Snapshot().Dorm->EcsDto->DollsLvls, ElementsAre(1, 3));
}

} // namespace
} // namespace Game
