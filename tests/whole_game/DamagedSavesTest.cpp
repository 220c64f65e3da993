// Each test tries SAVES_COUNT damaged saves, numbered from SAVES_FIRST; a number always gives the same save. For a long
// run, or to repeat the save that a failure names, set these two in the environment.

#include "Game/Scripts/Features/Battle/BattleEntries.h"
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "engine/Platform/Serializer.h"
#include "support/game/GameDriver.h"
#include "support/game/MidGame.h"

#include <gmock/gmock.h>

#include <iostream>
#include <limits>
#include <random>

namespace Game {
namespace {

using Loom::Detail::IsInstanceOf;
using testing::Each;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

struct Damage {
    std::string Name;
    std::function<void()> Apply;
};

template <class T>
void ListValues(T& field, const std::string& path, std::vector<Damage>& damages, std::initializer_list<T> values) {
    for (const T& value : values)
        damages.push_back(
            {fmt::format("{} = {}", path, testing::PrintToString(value)), [&field, value] { field = value; }});
}

/// Lists every way of setting `field`, or one field inside it, to a hostile value.
template <class T>
void ListDamages(T& field, const std::string& path, std::vector<Damage>& damages) {
    using Limits = std::numeric_limits<std::conditional_t<std::is_arithmetic_v<T>, T, int>>;
    if constexpr (std::same_as<T, bool>) {
        ListValues(field, path, damages, {!field});
    } else if constexpr (std::same_as<T, int>) {
        ListValues(field, path, damages, {Limits::min(), -1, 0, 1, 2, 3, 4, 20, 21, 33, Limits::max()});
    } else if constexpr (std::same_as<T, float>) {
        ListValues(field, path, damages,
                   {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), Limits::max(), Limits::lowest(),
                    Limits::denorm_min(), -1.f, 0.f, 3e9f});
    } else if constexpr (std::same_as<T, std::string>) {
        ListValues<T>(field, path, damages, {"", "{0}<size=9999>", "\xff\xfe", std::string(300, 'x')});
    } else if constexpr (std::is_enum_v<T>) {
        ListValues(field, path, damages, {static_cast<T>(-1), T{}, static_cast<T>(99)});
    } else if constexpr (std::same_as<T, Vector2>) {
        ListDamages(field.x, path + ".x", damages);
        ListDamages(field.y, path + ".y", damages);
    } else if constexpr (IsInstanceOf<T, std::optional>) {
        damages.push_back({path + " missing", [&field] { field.reset(); }});
        damages.push_back({path + " blank", [&field] { field = typename T::value_type{}; }});
        if (field)
            ListDamages(*field, path, damages);
    } else if constexpr (IsInstanceOf<T, std::map>) {
        damages.push_back({path + " emptied", [&field] { field.clear(); }});
        for (auto& [key, element] : field)
            ListDamages(element, path + '.' + key, damages);
    } else if constexpr (IsInstanceOf<T, std::vector>) {
        const typename T::value_type filler = field.empty() ? typename T::value_type{} : field.front();
        for (const int length : {0, Count(field) / 2, Count(field) + 1, 5000})
            damages.push_back({fmt::format("{} of {}", path, length), [=, &field] { field.resize(length, filler); }});
        for (int i = 0; i < Count(field); ++i) {
            const std::string element = fmt::format("{}[{}]", path, i);
            if constexpr (std::same_as<T, std::vector<bool>>)
                damages.push_back({element + " flipped", [&field, i] { field[i].flip(); }});
            else
                ListDamages(field[i], element, damages);
        }
    } else {
        ForEachField(field, [&](std::string_view name, auto& member) {
            ListDamages(member, fmt::format("{}.{}", path, name), damages);
        });
    }
}

void ExpectPlayable(const std::string& saveBytes) {
    GameDriver game({.IsTutorialOn = true, .IsLaunched = false});
    game.Dir.Write("data/saves/save.zrn", saveBytes);
    game.Launch();
    for (const char* button : {"buy_one", "buy_max", "auto_merge", "mine_0/upgrade"})
        game.TapOn(button);
    // A vast army is slow, and shows nothing more with time.
    game.Wait(game.Ents<BattleUnitComp>().size() > 100 ? 0.1 : 3);
    ASSERT_EQ(game.Exceptions(), "");
    EXPECT_THAT(game.Ents<DollComp>(), Not(IsEmpty()));

    // Whatever it was given, what the game saves is sound.
    const std::size_t linesBefore = game.Logs("Saves").size();
    game.Relaunch();
    const std::vector<std::string> lines = game.Logs("Saves");
    const std::vector<std::string> newLines(lines.begin() + static_cast<std::ptrdiff_t>(linesBefore), lines.end());
    EXPECT_THAT(newLines, testing::Contains(StartsWith("load; MainLoaded")));
    EXPECT_THAT(newLines, Each(Not(StartsWith("repair"))));
}

int FromEnvironment(const char* name, int byDefault) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : byDefault;
}

/// `make` gives the bytes of the save with a number, and may describe it. A damage that makes the model too large to be
/// written is no save that the game could meet: it is named, and the run goes on.
void TrySaves(const std::function<std::string(int number, std::string& description)>& make) {
    const int first = FromEnvironment("SAVES_FIRST", 0);
    const int count = FromEnvironment("SAVES_COUNT", 60);
    for (int number = first; number < first + count; ++number) {
        std::string description;
        std::string bytes;
        try {
            bytes = make(number, description);
        } catch (const SerializerError& error) {
            std::cout << fmt::format("save {}{} not tried: {}\n", number, description, error.what());
            continue;
        }
        SCOPED_TRACE(fmt::format("save {}{}", number, description));
        EXPECT_NO_THROW(ExpectPlayable(bytes));
    }
}

TEST(DamagedSaves, CutOrFlippedBytesStartIntoAPlayableGame) {
    TrySaves([](int number, std::string&) {
        std::mt19937 random(number);
        std::string bytes = Serialize(MidGameSave());
        if (number % 10 == 0)
            return bytes.erase(random() % bytes.size(), number % 20 == 0 ? std::string::npos : 1);
        for (int flips = 1 + number % 3; flips > 0; --flips) {
            char& byte = bytes[random() % bytes.size()];
            byte = static_cast<char>(byte ^ (1 << random() % 8));
        }
        return bytes;
    });
}

TEST(DamagedSaves, HostileFieldsStartIntoAPlayableGame) {
    TrySaves([](int number, std::string& description) {
        // A prime stride spreads a short run over the whole save, and a long one meets every single damage before it
        // goes on to pairs and triples.
        constexpr std::size_t stride = 7919;
        std::mt19937 random(number);
        ModelsCtx save = MidGameSave();
        int extraCount = 0;
        for (int done = 0; done <= extraCount; ++done) {
            std::vector<Damage> damages;
            ListDamages(save, "", damages);
            if (done == 0)
                extraCount = std::min(number / Count(damages), 2);
            const Damage& damage = damages[(done == 0 ? number * stride : random()) % damages.size()];
            damage.Apply();
            description += "; " + damage.Name;
        }
        return Serialize(save);
    });
}

} // namespace
} // namespace Game
