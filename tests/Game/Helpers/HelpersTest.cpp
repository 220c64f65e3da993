/*
 * Checks small helpers by their results: texts, list picks, steps between points, debug outlines,
 * clip poses and logged scroll bounds. The text, list and point tests call the helpers on plain
 * values, while the others build a TestEngine first and then read its texts, lines, scene or log.
 * Tests with chance in them seed the generator with 1, so that a run can be repeated.
 */
#include "Game/Scripts/Helpers/AnimationExtensions.h"
#include "Game/Scripts/Helpers/DebugDrawer.h"
#include "Game/Scripts/Helpers/ListExtensions.h"
#include "Game/Scripts/Helpers/LocalizationHelper.h"
#include "Game/Scripts/Helpers/MathHelper.h"
#include "Game/Scripts/Helpers/StrHelper.h"
#include "Game/Scripts/World/Camera/ScrollEngine.h"
#include "engine/Render/RenderSystem.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

#include <set>

namespace Game {
namespace {

using Core::Vector2;
using testing::ElementsAre;

TEST(StrHelper, WritesTimesAndTags) {
    using namespace StrHelper;
    // 3723 is 1 * 3600 + 2 * 60 + 3. A negative time shows as zero, hours run on past 99, and the
    // fraction of 3725.9 is dropped. 9000 seconds are 2.5 hours and 90 seconds are 1.5 minutes,
    // yet both give 2, as rounding a half to the even number does.
    const std::pair<std::string, const char*> cases[] = {
        {StrTimeHMS(3723), "01:02:03"},
        {StrTimeHMS(-3), "00:00:00"},
        {StrTimeHM(360059), "100:00"},
        {StrTimeMS(3725.9f), "62:05"},
        {StrTimeHours(9000), "2"},
        {StrTimeMins(90), "2"},
        {IntToTwoDigitStr(5), "05"},
        {UiSizePercent("a", 0.8f), "<size=80%>a</size>"},
        {UiColor("a", {1, 0, 0, 1}), "<color=#FF0000FF>a</color>"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(ListExtensions, PopsFromEitherEndUntilTheListIsEmpty) {
    Loom::Random random(1);
    std::vector list{1, 2, 3};
    EXPECT_EQ(MiscExtensions::PopFirst(list), 1);
    EXPECT_EQ(MiscExtensions::PopLast(list), 3);
    // One element is left by now, so even the random pick has a known result. The two calls after
    // it meet an empty list and must throw.
    EXPECT_EQ(MiscExtensions::PopRandom(list, random), 2);
    EXPECT_THROW(MiscExtensions::PopLast(list), Core::IndexError);
    EXPECT_THROW(MiscExtensions::GetRandom(list, random), Core::IndexError);
}

TEST(ListExtensions, RandomOrdersKeepEveryElementAndReachEveryOrder) {
    Loom::Random random(1);
    std::set<std::vector<int>> orders;
    // Three elements have 3! = 6 orders. With a fair shuffle, a given order is missed 100 times in
    // a row with a chance of about one in 80 million.
    for (int i = 0; i < 100; ++i) {
        std::vector list{1, 2, 3};
        EnumerableExtensions::Shuffle(list, random);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6);

    std::vector list{0};
    // Each of the two values is added three times, which makes 1 + 2 * 3 = 7 elements. What was in
    // the list before stays in front and is not mixed in.
    MiscExtensions::AddRangeInRandomOrder(list, std::array{1, 2}, 3, random);
    EXPECT_THAT(list, testing::UnorderedElementsAre(0, 1, 1, 1, 2, 2, 2));
    EXPECT_EQ(list.front(), 0);
    EXPECT_EQ(MiscExtensions::CountOf(list, 2), 3);
    EXPECT_FALSE(MiscExtensions::Has(list, 3));
}

TEST(ListExtensions, PicksInProportionToTheWeights) {
    Loom::Random random(1);
    std::vector<float> weights{0, 3, 1};
    // The weights add up to 4, so 3 becomes 3 / 4 and 1 becomes 1 / 4. Floats hold both exactly,
    // which allows the plain comparison.
    MiscExtensions::NormalizeSpread(weights);
    EXPECT_THAT(weights, ElementsAre(0, 0.75f, 0.25f));

    std::array<int, 3> picks{};
    for (int i = 0; i < 1000; ++i)
        ++picks.at(MiscExtensions::GetRandomIdxInWeightedSpread(weights, random));
    EXPECT_EQ(picks[0], 0);
    // The spread of 1000 draws at 0.75 is about 14, so 50 leaves ample room for a fair pick.
    EXPECT_NEAR(picks[1], 750, 50);
    // With no weight to land on, the last index is the answer.
    EXPECT_EQ(MiscExtensions::GetRandomIdxInWeightedSpread(std::vector<float>{0, 0}, random), 1);
}

TEST(MathHelper, StepsTowardsAPointWithoutPassingIt) {
    // Starts as true, so that the first check proves that the call writes false.
    bool isReached = true;
    EXPECT_EQ(MathHelper::MoveTowardExt({1, 1}, {1, 9}, 5, isReached), Vector2(1, 6));
    EXPECT_FALSE(isReached);
    // The way (3, 4) is exactly 5 long, the same as the step, and that counts as reached.
    EXPECT_EQ(MathHelper::MoveTowardExt({1, 1}, {4, 5}, 5, isReached), Vector2(4, 5));
    EXPECT_TRUE(isReached);
    // This one gives the offset to add, not the new position.
    EXPECT_EQ(MathHelper::GetValidStepTo({1, 1}, {1, 9}, 5), Vector2(0, 5));
}

TEST(LocalizationHelper, FindsItsTextsAndCountsWavesFromOne) {
    const Testing::TestEngine game;
    Loom::Localization& texts = game->Localization();
    EXPECT_THAT(LocalizationHelper::GetNewWave(texts, 4), testing::HasSubstr("5"));
    EXPECT_THAT(LocalizationHelper::GetBattleWave(texts, 4), testing::HasSubstr("5"));
    EXPECT_NE(LocalizationHelper::GetNewWeapon(texts), LocalizationHelper::GetNewArmor(texts));
    // An underscore goes in where a capital follows a small letter, as in "tQ". Capitals in a row
    // and a capital after a digit get none.
    EXPECT_EQ(LocalizationHelper::ToSnakeCase("FirstQALaunch2Go"), "first_qalaunch2go");
}

TEST(DebugDrawer, OutlinesTurnedBoxesAndCircles) {
    const Testing::TestEngine editor([](Loom::EngineSetup& setup) { setup.Device.IsEditor = true; });
    const DebugDrawer drawer(*editor);
    drawer.Box({10, 0}, {4, 2}, 90, {}, 1);
    drawer.Circle({0, 0}, 3, {}, 1);

    // The box gives the first four lines and the circle the other ten. Turned by 90 degrees, the
    // box of 4 by 2 around (10, 0) spans x from 9 to 11 and y from -2 to 2.
    const auto lines = editor->Render().DebugLines();
    ASSERT_EQ(lines.size(), 14);
    EXPECT_TRUE(Core::IsNear(lines[0].From, {9, -2}) && Core::IsNear(lines[0].To, {9, 2}));
    EXPECT_EQ(lines[3].To, lines[0].From);
    EXPECT_TRUE(Core::IsNear(lines[9].From, {-3, 0}));
    EXPECT_EQ(lines[13].To, Vector2(3, 0));
}

TEST(AnimationExtensions, LeavesTheObjectInThePoseOfEitherEnd) {
    Testing::TestEngine game;
    Loom::SceneObject& object = game.Load(R"({"children": [{"name": "arm"}], "ClipPlayer": {"_isLooping": true,
        "_clip": {"Duration": 1, "Objects": {"arm": {"Rotation": [[0, 10], [1, 30]]}}}}})");
    AnimationExtensions::SetToLastFrame(object.GetComponent<Loom::ClipPlayer>());
    // In a looping clip the end can wrap round to the start, which would show as 10. The pose must
    // hold at 30 after the step too.
    game.Step(5);
    EXPECT_EQ(object.Find("arm")->LocalRotation(), 30);
    AnimationExtensions::SetToFirstFrame(object.GetComponent<Loom::ClipPlayer>());
    EXPECT_EQ(object.Find("arm")->LocalRotation(), 10);
}

TEST(CameraScrollEngine, ReportsItsBounds) {
    const Testing::TestEngine game;
    // The rectangle has its corner at (0, 1) and is 300 by 2.5. Negated, its far corner (300, 3.5)
    // becomes the minimum and its near corner the maximum.
    ScrollEngine({.IsPosNegative = true}, *game).UpdateBounds({0, 1, 300, 2.5f});
    EXPECT_THAT(game.Logged(Loom::ELogSeverity::Info),
                ElementsAre("pos is negative",
                            "bounds pos h: 2.5, pos: (-300.00, -3.50), min: (-300.00, -3.50), max: (0.00, -1.00)"));
}

} // namespace
} // namespace Game
