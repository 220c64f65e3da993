/*
 * Sends a structure with many kinds of fields through Serialize and Deserialize and compares it
 * with the original, then feeds Deserialize bytes that are short, foreign or damaged. Bad input
 * has to end in a SerializerError and in no other exception or crash. One filled sample serves
 * both the round trip and the damaged variants.
 */
#include "engine/Platform/Serializer.h"

#include "engine/Random.h"

#include <gmock/gmock.h>

namespace Loom {
namespace {

using namespace std::string_literals;

// The gap before 7 shows whether the value of an enumerator is kept or merely its position.
enum class EMood { Calm, Cross = 7 };

struct Unit {
    std::string Id;
    float Health = 0;
    Core::Vector2 Pos;

    // Health is compared exactly, so the sample must hold no NaN, which is not equal even to
    // itself. Infinity is fine.
    bool operator==(const Unit&) const = default;
    CORE_FIELDS(Unit, Id, Health, Pos)
};

struct Army {
    int Wave = 1;
    EMood Mood = EMood::Calm;
    std::vector<bool> Flags;
    std::vector<std::optional<Unit>> Slots;
    // Empty and Absent have the same type on purpose: the sample gives one an empty list and the
    // other nothing, and the two must not become the same on the way.
    std::optional<std::vector<int>> Empty;
    std::optional<std::vector<int>> Absent;
    std::map<std::string, int> Stock;

    bool operator==(const Army&) const = default;
    CORE_FIELDS(Army, Wave, Mood, Flags, Slots, Empty, Absent, Stock)
};

// Picks values at the edges: the smallest and largest int, text outside ASCII, an empty text,
// infinity, a float near its upper limit and a missing slot before filled ones.
Army FullArmy() {
    return {std::numeric_limits<int>::min(),
            EMood::Cross,
            {true, false, true},
            {std::nullopt, Unit{"кукла", 0.1f, {-1.5f, 3e38f}}, Unit{"", std::numeric_limits<float>::infinity(), {}}},
            std::vector<int>(),
            std::nullopt,
            {{"wood", 3}, {"stone", std::numeric_limits<int>::max()}}};
}

TEST(Serializer, EveryKindOfValueSurvivesTheRoundTrip) {
    EXPECT_EQ(Deserialize<Army>(Serialize(FullArmy())), FullArmy());
    EXPECT_EQ(*Deserialize<std::unique_ptr<Army>>(Serialize(std::make_unique<Army>(FullArmy()))), FullArmy());
    EXPECT_EQ(Deserialize<std::unique_ptr<Army>>(Serialize(std::unique_ptr<Army>())), nullptr);
}

TEST(Serializer, AMissingFieldKeepsItsDefaultAndAnUnknownOneIsPassedOver) {
    // Gone is no field of Army and is skipped together with its value. Mood is read after it, and
    // the fields not mentioned keep their defaults, such as Wave 1.
    EXPECT_EQ(Deserialize<Army>("\x82\xa4Gone\x91\x01\xa4Mood\x07"), Army{.Mood = EMood::Cross});
}

TEST(Serializer, RefusesHostileBytes) {
    const std::string army = Serialize(FullArmy());
    // Each input is paired with a part of the message it must cause, so that it is refused for the
    // right reason. The last one needs the s suffix because it ends in a zero byte, at which a
    // conversion from a plain literal would stop.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(500'000, '\x91'), "nested too deeply"},
        {std::string(MaxSerializedBytes + 1, '\x00'), "too large"},
        {"\xdd\xff\xff\xff\xff", "cut short"},
        {"\xdb\xff\xff\xff\xff", "cut short"},
        {"\x81\xc1", "damaged"},
        // A whole value, and more.
        {"\x80\x80", "the data ends at byte 1 of 2"},
        {army + "\x80\x80\x80", fmt::format("the data ends at byte {} of {}", army.size(), army.size() + 3)},
        {"\x81\xa4Wave\xa1x", "expected integer"},
        {"\x81\xa4Wave\xcf\xff\xff\xff\xff\xff\xff\xff\xff", "too large an integer"},
        {"\x81\xa5Slots\x91\x81\xa3Pos\x91\x00"s, "expected two numbers"},
    };
    for (const auto& [bytes, problem] : cases)
        EXPECT_THAT([&] { Deserialize<Army>(bytes); },
                    testing::ThrowsMessage<SerializerError>(testing::HasSubstr(problem)));
    // The text alone takes up the whole limit, so whatever is stored along with it goes over. The
    // limit thus holds for writing too.
    EXPECT_THROW(Serialize(std::string(MaxSerializedBytes, 'x')), SerializerError);
}

TEST(Serializer, CutBytesAreRefusedAndNoisyOnesAtWorstAre) {
    const std::string whole = Serialize(FullArmy());
    // Tries each shorter length from 0, the empty input, to one byte less than the whole.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_THROW(Deserialize<Army>(whole.substr(0, length)), SerializerError) << length;

    // The fixed seed gives the same noise in each run, so a failure can be repeated.
    Random random(1);
    int refused = 0;
    for (int round = 0; round < 2000; ++round) {
        std::string noisy = whole;
        // Overwrites 1 to 8 bytes: round 0 changes one and round 7 eight.
        for (int i = 0; i <= round % 8; ++i)
            noisy[random.Range(0, Core::Count(noisy))] = static_cast<char>(random.NextBits());
        try {
            Deserialize<Army>(noisy);
        } catch (const SerializerError&) {
            // Noise may also yield valid data, for instance by changing a letter in a text, so not
            // each round has to be refused. An exception of another type is not caught here and
            // fails the test.
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace Loom
