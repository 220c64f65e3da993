/*
 * Checks how CulturesManager finds a country and a language, and how NumberCulture writes
 * percentages. A country comes from the stored preference, else from the web service, else from
 * the region in the device's locale; the service's answer is stored, the device's region is not.
 * The language comes from the device unless one has been forced. Tests set the server's answer,
 * run a detection through a short-lived manager and compare the "country language" pair, the
 * preferences and the logged lines.
 */
#include "modules/Cultures/CulturesManager.h"
#include "modules/Cultures/NumberCulture.h"
#include "modules/ModulesFixture.h"
#include "support/WebServer.h"

namespace PelluxModules {
namespace {

// The locale is put into the setup before Relaunch, because a restart builds the device from that
// setup. Without a service, "pt-BR" yields the country "br" and the language "pt".
class Cultures : public ModulesFixture {
protected:
    Cultures() {
        Game.Setup.Device.Locale = "pt-BR";
        Relaunch(Server.Host());
    }

    /// "country language".
    std::string Detect(float timeout = 10) {
        // The manager lives for one call, so whatever a later call still knows has gone through
        // the preferences.
        CulturesManager manager(*Game);
        manager.BeginDetection(timeout);
        Finish(Game, manager.WaitDetectionEndAsync());
        return manager.Country() + ' ' + manager.Lang();
    }

    WebServer Server;
};

TEST_F(Cultures, TheServicesCountryIsStoredAndLaterLaunchesDoNotWait) {
    Server.Answer(R"({"ip": "10.0.0.1", "country": "IN"})");
    EXPECT_EQ(Detect(), "in pt");
    EXPECT_THAT(Server.Requests(), ElementsAre("GET /v1/ip/country.json"));
    EXPECT_EQ(Lines.back(), "info: Country: in, Lang: pt");

    Game.Restart();
    Server.Stall();
    CulturesManager manager(*Game);
    manager.BeginDetection(10);
    // With a stored country the wait completes inside Start, although the server is stalled. A
    // task still running here would mean that a launch waits for the network.
    EXPECT_FALSE(Game->Tasks().Start(manager.WaitDetectionEndAsync()).IsRunning());

    Server.Answer(R"({"country": "DE"})");
    // The request is made all the same. Its answer must have been logged before the next checks,
    // or they would pass merely because "DE" had not arrived yet.
    SpinUntil(Game, [&] { return Lines.back().starts_with("verbose: [200]"); });
    EXPECT_EQ(manager.Country(), "in");
    EXPECT_EQ(Game->Prefs().GetString("pellux_modules_country"), "in");

    // A request that is still under way ends with its manager.
    Server.Stall();
    EXPECT_EQ(Detect(), "in pt");
    Server.Answer(R"({"country": "DE"})");
    Game.Wait(1);
}

TEST_F(Cultures, WithoutAUsableAnswerTheDevicesRegionServesForThisLaunch) {
    // A good body with a failed status, an empty or non-text country, a missing key, an array
    // instead of an object, broken UTF-8, 5000 nested brackets and an empty body all have to end
    // in the fallback, without an exception.
    const std::pair<std::string, int> answers[] = {
        {R"({"country": "IN"})", 500}, {R"({"country": ""})", 200}, {R"({"country": 7})", 200},    {"{}", 200},
        {R"(["country"])", 200},       {"<html>\xff", 200},         {std::string(5000, '['), 200}, {"", 200},
    };
    for (const auto& [body, status] : answers) {
        Server.Answer(body, status);
        EXPECT_EQ(Detect(), "br pt") << body;
    }
    Server.Stall();
    EXPECT_EQ(Detect(0.05f), "br pt");
    for (const std::string& host : {WebServer::DeadHost(), std::string()}) {
        Relaunch(host);
        EXPECT_EQ(Detect(), "br pt");
    }
    EXPECT_FALSE(Game->Prefs().Has("pellux_modules_country"));
    // Eight answers, one timeout and two unusable hosts make 11 warnings. Relaunch does not clear
    // the lines, so they add up over the whole test.
    EXPECT_THAT(Lines, Contains("warning: Retrieved country info from service is null, use system instead").Times(11));
}

TEST_F(Cultures, OnlyTwoAsciiLettersAreACountry) {
    Game.Setup.Device.Locale = "de-AT";
    const std::pair<std::string, std::string> answers[] = {
        {"BR", "br"},
        {"br", "br"},
        {"", "at"},
        {"b", "at"},
        {"bra", "at"},
        {R"(b\n)", "at"},
        {" br", "at"},
        {"b1", "at"},
        {"é", "at"},
        {"é…", "at"},
        {R"(\u0000\u0001)", "at"},
        {std::string(1'000'000, 'b'), "at"},
    };
    int launch = 0;
    for (const auto& [country, detected] : answers) {
        SCOPED_TRACE(country.substr(0, 10));
        // A data folder of its own gives each row empty preferences; a country stored by an
        // earlier row would otherwise be used in place of the new answer.
        Game.Setup.DataDir = Game.Dir.Path("data" + std::to_string(++launch));
        Game.Restart();
        Server.Answer(R"({"country": ")" + country + R"("})");
        EXPECT_EQ(Detect(), detected + " de");
        EXPECT_EQ(Game->Prefs().GetString("pellux_modules_country", "none"), detected == "at" ? "none" : detected);
    }

    // What an earlier version stored stays, and shows as text.
    Game->Prefs().SetString("pellux_modules_country", "b\n\x01");
    // The stored value is used without the check that answers go through. Just the logged copy is
    // escaped, which keeps it on one line.
    EXPECT_EQ(Detect(), "b\n\x01 de");
    EXPECT_EQ(Lines.back(), R"(info: Country: b\n\x01, Lang: de)");
}

TEST_F(Cultures, TheLanguageFollowsTheDeviceUntilOneIsForced) {
    EXPECT_EQ(Detect(), "br pt");
    Game->Device().Locale = "ru";
    // The locale "ru" names no region, so the country is empty and the pair begins with the blank.
    EXPECT_EQ(Detect(), " ru");
    CulturesManager(*Game).ForceLang("en");
    // The restart brings back "pt-BR" from the setup, so the country is "br" again, while the
    // forced language comes from the preferences.
    Game.Restart();
    EXPECT_EQ(Detect(), "br en");

    // As a hand-edited preferences file may force it.
    CulturesManager(*Game).ForceLang("en\n[00:00:00] [error][Saves] FORGED");
    Detect();
    EXPECT_EQ(Lines.back(), R"(info: Country: br, Lang: en\n[00:00:00] [error][Saves] FORGED)");
}

TEST_F(Cultures, APercentageIsWholeAndHasNoBlank) {
    EXPECT_EQ(NumberCulture::Percent(0.35f), "35%");
    // -0.125 gives exactly -12.5, and the half is rounded away from zero.
    EXPECT_EQ(NumberCulture::Percent(-0.125f), "-13%");
}

} // namespace
} // namespace PelluxModules
