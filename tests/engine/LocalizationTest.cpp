/*
 * Runs the engine on small hand-written string tables to pin down how a locale is chosen, how
 * variables are filled in and which errors are thrown, then compares the shipped tables with the
 * English one. A text that was read once must follow a later change of locale and keep its
 * variables.
 */
#include "engine/Localization/Localization.h"

#include "engine/Assets/Read.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

namespace Loom {
namespace {

TEST(Localization, ATextFollowsTheSelectedLocaleAndFallsBackToEnglish) {
    Testing::TestEngine game([](EngineSetup& setup) { setup.Device.Locale = "pt-BR"; });
    game.WriteAsset("strings/en/MainStringTable.json", R"({"wave": "Wave {wave} of {all}, {wave}!", "ok": "OK"})");
    game.WriteAsset("strings/pt/MainStringTable.json", R"({"wave": "Onda {wave}"})");
    game.WriteAsset("keys.json", R"(["wave", "typo"])");
    Localization& texts = game->Localization();
    int changes = 0;
    texts.EvChanged.Subscribe([&] { ++changes; });

    auto wave = ReadAs<LocalizedString>(game->Assets().Data("keys")[0]);
    wave.SetVariable("wave", 2);
    wave.SetVariable("all", 20);
    wave.SetVariable("wave", 3);
    EXPECT_EQ(wave.Text(), "Onda 3");
    EXPECT_EQ(texts.Text("ok"), "OK");

    // The second call selects what is already selected and must not raise the event again, hence
    // one change.
    texts.Select({"en"});
    texts.Select({"en"});
    EXPECT_EQ(wave.Text(), "Wave 3 of 20, 3!");
    EXPECT_EQ(changes, 1);

    EXPECT_THROW(texts.Select({"hi"}), ArgumentError);
    EXPECT_THROW(texts.Text("typo"), KeyError);
    EXPECT_THROW(ReadAs<LocalizedString>(game->Assets().Data("keys")[1]), DataError);
}

TEST(Localization, EveryShippedTableHasTheSameKeysAndVariables) {
    Testing::TestEngine game;
    const auto outline = [&](const std::string& code) {
        const std::regex variable(R"(\{\w+\})");
        std::map<std::string, std::set<std::string>> variablesByKey;
        const DataNode table = game->Assets().Data("strings/" + code + "/MainStringTable");
        // A set per key drops order and repeats, so a translation may move a variable or use it
        // twice. A text without variables still gets its key, with an empty set.
        for (const auto& [key, text] : ReadAs<std::map<std::string, std::string>>(table))
            variablesByKey[key].insert(std::sregex_token_iterator(text.begin(), text.end(), variable), {});
        return variablesByKey;
    };
    for (const Locale& locale : game->Localization().Available())
        EXPECT_THAT(outline(locale.Code), testing::ContainerEq(outline("en"))) << locale.Code;
}

} // namespace
} // namespace Loom
