/*
 * Tests the building blocks of the core library: reflection over fields and enums, exceptions with
 * a stack, weak references, events, affine maps and colors. The small types at the top exist only
 * to be reflected on or tracked. The tests share no objects.
 */
#include "core/Color.h"
#include "core/Event.h"
#include "core/Exception.h"
#include "core/Math.h"
#include "core/Reflection.h"
#include "core/TypeId.h"

#include <gmock/gmock.h>

namespace Core {
namespace {

struct Thing : Trackable {
    int Value = 7;
};

class Animal {
    int _legs = 4;
    CORE_FIELDS(Animal, _legs)
};

class Dog : public Animal {
    int _tails = 1;
    CORE_DERIVED_FIELDS(Dog, Animal, _tails)
};

// Lists no fields of its own, so HasFields must be false for it and must not settle for the list
// inherited from Dog.
struct Puppy : Dog {};

// The gap between 0 and 5 gives the test a value, 3, that has no name.
enum class EMood { Calm, Angry = 5 };
CORE_ENUM(EMood, Calm, Angry)

[[gnu::noinline]] void FailDeepInside() {
    throw Exception("cannot change ms {} by {}", 10.f, -10.5f);
}

TEST(Reflection, ReachesPrivateAndInheritedFields) {
    std::string seen;
    const Dog dog;
    ForEachField(dog, [&](std::string_view name, int value) { seen += fmt::format("{}={} ", name, value); });
    EXPECT_EQ(seen, "_legs=4 _tails=1 ");
    static_assert(!HasFields<Puppy>);
}

TEST(Reflection, NamesEnumsAndTypes) {
    EXPECT_EQ(EnumName(EMood::Angry), "Angry");
    EXPECT_EQ(EnumName(EMood{3}), "");
    EXPECT_EQ(ParseEnum<EMood>("Angry"), EMood::Angry);
    EXPECT_EQ(ParseEnum<EMood>("angry"), std::nullopt);
    EXPECT_EQ(TypeId::Of<Dog>().FullName(), "Core.Dog");
    EXPECT_EQ(TypeId::Of<Ref<Thing>>().Name(), "Ref<Core.Thing>");
}

TEST(Exception, CarriesItsMessageAndThrowSite) {
    try {
        FailDeepInside();
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), "cannot change ms 10 by -10.5");
        // The pattern is tied to the first line of the stack, so the trace must start at the
        // function that throws, not inside Exception.
        EXPECT_THAT(error.Stack(), testing::ContainsRegex("^[^\n]*FailDeepInside \\(CoreTest.cpp:[0-9]+\\)"));
    }
}

TEST(Ref, StaysDeadWhenAnotherObjectTakesItsPlace) {
    std::optional<Thing> storage(std::in_place);
    const Ref<Thing> ref = *storage;
    EXPECT_EQ(ref->Value, 7);

    // The new Thing is built in the same storage, so the address alone can't tell it from the old
    // one.
    storage.emplace();
    EXPECT_FALSE(ref);
    EXPECT_NE(ref, Ref<Thing>(*storage));
    EXPECT_THROW(*ref, NullError);
    EXPECT_THROW(*Ref<Thing>(), NullError);
}

TEST(Event, LetsGoOfTheHandlersOfDeadOwnersWithoutBeingRaised) {
    Event<> event;
    const auto captured = std::make_shared<int>();
    // The owner is a temporary that dies at the end of the statement. If dead handlers were kept
    // until a Raise, the count would reach 101.
    for (int i = 0; i < 100; ++i)
        event.Subscribe(Thing(), [captured] {});
    EXPECT_LT(captured.use_count(), 10);
}

TEST(Event, SurvivesChangesMadeByItsHandlers) {
    Event<> event;
    std::string calls;
    std::optional<Thing> owner(std::in_place);
    // Declared ahead of the handler, which captures it by reference to unsubscribe itself while it
    // runs.
    Subscription first{};
    first = event.Subscribe([&] {
        calls += 'a';
        event.Unsubscribe(first);
        event.Subscribe([&] { calls += 'c'; });
    });
    event.Subscribe(*owner, [&] { calls += 'b'; });

    event.Raise();
    event.Raise();
    owner.reset();
    event.Raise();
    // The raises give "ab", "bc" and "c": a handler added during a raise waits for the next one,
    // and b falls silent with its owner.
    EXPECT_EQ(calls, "abbcc");
}

TEST(Affine, InverseUndoesAMirroredRotation) {
    const Affine map = Affine::From({3, 4}, 90, {-2, 1});
    // Scale, then rotation, then shift: (1, 1) becomes (-2, 1), then (-1, -2), then (2, 2).
    EXPECT_TRUE(IsNear(map.MapPoint({1, 1}), {2, 2}));
    EXPECT_TRUE(IsNear(map.Inverse().MapPoint({2, 2}), {1, 1}));
}

TEST(Color, ReadsOnlyWellFormedText) {
    EXPECT_EQ(Color::Parse("#3b2a3a")->ToHex(), "3B2A3AFF");
    EXPECT_EQ(Color::Parse("#00ff0080")->ToHex(), "00FF0080");
    // The last text has the right length, but its minus sign would pass a parser that reads signed
    // numbers.
    for (const char* text : {"", "3b2a3a", "#3b2a3", "#3b2a3g", "#-b2a3a"})
        EXPECT_FALSE(Color::Parse(text)) << text;
}

} // namespace
} // namespace Core
