/*
 * Drops balls into an open box and checks where they come to rest, which contacts they report and
 * what a point query finds. BallBox owns the engine and the scene; Drop copies an inactive pattern
 * ball into it, and Watch records contacts as signed names such as "+floor". Time passes only when
 * a test steps, waits or advances the clock, so changes made between two frames can be checked
 * before the physics has run again.
 */
#include "engine/Physics/Physics.h"

#include "engine/Physics/PhysicsBody.h"
#include "support/Allocations.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Loom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Must equal the _radius in Pattern, as the expected resting heights are worked out from it.
constexpr float Radius = 0.64f;
// Distance from the middle to the inner face of a wall: the walls are centred at 5.9 and reach 1
// to each side.
constexpr float HalfWidth = 4.9f;

/// An open box with its floor at y 0, and balls to drop into it.
struct BallBox {
    /// Outlives the engine, whose shutdown ends the last contacts.
    std::vector<std::string> Contacts;
    Testing::TestEngine Game;
    // The right wall gets the same shape as the left by another way: 12 by 1, doubled to 24 by 2
    // and turned upright. This brings rotation and scale into the tests that lean on it.
    SceneObject& Box = Game.Load(R"({"children": [
        {"name": "floor", "position": [0, -1], "BoxCollider": {"_size": [14, 2]}},
        {"name": "left", "position": [-5.9, 10], "BoxCollider": {"_size": [2, 24]}},
        {"name": "right", "position": [5.9, 10], "rotation": 90, "scale": 2, "BoxCollider": {"_size": [12, 1]}}]})");
    // Stays inactive and serves only as the source of copies. The body sits on the parent and the
    // collider on its child, so the two are looked up differently below.
    SceneObject& Pattern = Game.Load(R"({"active": false, "PhysicsBody": {"_gravityScale": 2.5},
        "children": [{"name": "shape", "CircleCollider": {"_radius": 0.64}}]})");

    SceneObject& Drop(const std::string& name, Vector2 position) {
        SceneObject& ball = Game->Scene().Copy(Pattern, Game->Scene().Root());
        ball.SetActive(true);
        ball.SetPosition(position);
        // Contacts and queries hand out colliders, whose object is the child, so the child gets
        // the name.
        ShapeOf(ball).GetObject().SetName(name);
        return ball;
    }

    static Collider& ShapeOf(const SceneObject& ball) { return *ball.FindInChildren<Collider>(); }
    static PhysicsBody& BodyOf(const SceneObject& ball) { return ball.GetComponent<PhysicsBody>(); }

    void Watch(const SceneObject& ball) {
        const auto note = [this](const char* sign) {
            return [this, sign](Ref<Collider> other) { Contacts.push_back(sign + other->GetObject().Name()); };
        };
        ShapeOf(ball).EvContactBegan.Subscribe(note("+"));
        ShapeOf(ball).EvContactEnded.Subscribe(note("-"));
    }

    static std::vector<std::string> Names(std::span<const Ref<Collider>> colliders, int count) {
        std::vector<std::string> names;
        for (const Ref<Collider>& collider : colliders.first(count))
            names.push_back(collider->GetObject().Name());
        return names;
    }

    std::vector<std::string> NamesAt(Vector2 point) {
        // Room for three hits, so a test can't see more than three names at one point.
        std::array<Ref<Collider>, 3> hits;
        return Names(hits, Game->Physics().CollidersAt(point, hits));
    }

    struct Pile {
        std::vector<Vector2> Places;
        double SecondsToSleep = 0;
    };

    /// Drops `count` balls in one frame, on `points` different points up to `spread` above one height.
    Pile Settle(int count, int points, float spread, std::uint64_t seed) {
        Random random(seed);
        std::vector<Vector2> spots;
        // With x up to 4.2 a ball reaches 4.84 and so starts clear of the walls at 4.9. Balls may
        // still overlap each other, and with fewer points than balls some start at exactly the
        // same place: of 16 balls on 4 points, numbers 0, 4, 8 and 12 share one.
        for (int i = 0; i < points; ++i)
            spots.push_back({random.Range(-4.2f, 4.2f), 2 + random.Range(0.f, spread)});
        std::vector<SceneObject*> balls;
        for (int i = 0; i < count; ++i)
            balls.push_back(&Drop("ball", spots[i % points]));

        const auto isAsleep = [](const SceneObject* ball) { return BodyOf(*ball).IsSleeping(); };
        const double start = Game->Time().Now();
        EXPECT_TRUE(Game.WaitUntil([&] { return std::ranges::all_of(balls, isAsleep); }));
        Pile pile{{}, Game->Time().Now() - start};
        // The balls are removed once their places are noted, since the next call drops its own
        // into the same box.
        for (SceneObject* ball : balls) {
            pile.Places.push_back(ball->Position());
            ball->Destroy();
        }
        Game.Step();
        return pile;
    }
};

// BallBox is kept apart from the fixture so that a test can also build boxes of its own, as the
// repeat test does with two.
struct PhysicsTest : testing::Test, BallBox {};

TEST_F(PhysicsTest, CrowdStaysInsideApartAndFallsAsleep) {
    constexpr int Runs = 50;
    // Balls, starting points and spread of height. With a spread of 0 the balls start in one row:
    // nine need 8 * 1.28 = 10.24 between the outer centres but get at most 8.4, so some overlap
    // and have to be pushed apart.
    const std::tuple<int, int, float> crowds[] = {{2, 1, 2},  {16, 16, 2}, {16, 4, 2}, {20, 20, 2},
                                                  {20, 5, 2}, {20, 1, 2},  {9, 9, 0},  {20, 20, 0}};
    for (const auto& [count, points, spread] : crowds) {
        SCOPED_TRACE(testing::Message() << count << " balls on " << points << " points over a height of " << spread);
        double seconds = 0;
        for (int seed = 0; seed < Runs; ++seed) {
            const auto [places, secondsToSleep] = Settle(count, points, spread, seed);
            seconds += secondsToSleep;
            for (int i = 0; i < count; ++i) {
                // The tolerances let balls sink in slightly: centres may reach 4.29 to the side
                // and 0.61 above the floor, and two may come as near as 1.23 where touching is
                // 1.28.
                ASSERT_LT(std::abs(places[i].x), HalfWidth - Radius + 0.03f) << seed;
                ASSERT_GT(places[i].y, Radius - 0.03f) << seed;
                for (int j = 0; j < i; ++j)
                    ASSERT_GT(Distance(places[i], places[j]), 2 * Radius - 0.05f) << seed;
            }
        }
        // The limit holds for the average of the runs, so a single slow one may take longer.
        EXPECT_LT(seconds / Runs, 3);
    }
}

TEST(PhysicsRepeatTest, SameStartGivesTheSameEnd) {
    EXPECT_EQ(BallBox().Settle(16, 4, 2, 1).Places, BallBox().Settle(16, 4, 2, 1).Places);
}

TEST_F(PhysicsTest, FallsInEveryFrameThoughFramesAreShorterThanSteps) {
    const SceneObject& ball = Drop("ball", {0, 15});
    Game.Step(3);
    // These 50 frames take about a third of a second, in which a ball from height 15 stays far
    // above the floor. A position that changed only when a physics step ran would stand still in
    // some of them.
    for (int i = 0; i < 50; ++i) {
        const float before = ball.Position().y;
        Game.Clock.Advance(1. / 144);
        Game->RunFrame();
        ASSERT_LT(ball.Position().y, before);
    }
}

TEST_F(PhysicsTest, CodeMovesHoldsAndReleasesABody) {
    SceneObject& ball = Drop("ball", {0, 1});
    ASSERT_TRUE(Game.WaitUntil([&] { return BodyOf(ball).IsSleeping(); }));
    ball.SetPosition({3, 8});
    ball.SetRotation(40);
    EXPECT_FALSE(BodyOf(ball).IsSleeping());
    Game.Wait(0.3);
    EXPECT_NEAR(ball.Position().x, 3, 1e-4);
    EXPECT_NEAR(ball.Position().y, 7.2f, 0.2f);
    EXPECT_NEAR(ball.Rotation(), 40, 1e-3);

    const Vector2 held = ball.Position();
    BodyOf(ball).SetStatic(true);
    Game.Wait(1);
    EXPECT_EQ(ball.Position(), held);
    BodyOf(ball).SetStatic(false);
    Game.Step();
    // The release must start from rest. The ball had fallen about 0.8 in 0.3 s, so with its old
    // speed it would drop by more than 0.02 in this one frame.
    EXPECT_NEAR(ball.Position().y, held.y, 0.02f);

    Game.Wait(3);
    // Only the colliders move here, yet the ball that came to rest on the floor has to notice and
    // follow it down by 2.
    Box.SetPosition({0, -2});
    Game.Wait(2);
    EXPECT_NEAR(ball.Position().y, Radius - 2, 0.02f);
}

TEST_F(PhysicsTest, EveryContactThatBeganEnds) {
    const SceneObject& ball = Drop("ball", {0, Radius});
    Watch(ball);
    Game.Step(2);
    EXPECT_THAT(Contacts, ElementsAre("+floor"));

    // Moving away comes last because that ball stays active; the four before it leave nothing live
    // in the place where the next one is dropped.
    const std::function<void(SceneObject&)> partings[] = {[](SceneObject& top) { ShapeOf(top).SetEnabled(false); },
                                                          [](SceneObject& top) { BodyOf(top).SetEnabled(false); },
                                                          [](SceneObject& top) { top.SetActive(false); },
                                                          [](SceneObject& top) { top.Destroy(); },
                                                          [](SceneObject& top) {
                                                              top.SetPosition({3, 10});
                                                          }};
    for (const auto& part : partings) {
        Contacts.clear();
        // Stacked at rest, its centre is at 3 * 0.64 = 1.92, so it falls only 0.28 onto the
        // watched ball.
        SceneObject& top = Drop("top", {0, 2.2f});
        Game.Wait(1.5);
        std::array<Ref<Collider>, 8> touching;
        EXPECT_THAT(Names(touching, ShapeOf(ball).GetContacts(touching)), UnorderedElementsAre("floor", "top"));
        // A buffer that is too small limits the result: two colliders touch, but one is written
        // and counted.
        EXPECT_EQ(ShapeOf(ball).GetContacts(std::span(touching).first(1)), 1);
        part(top);
        Game.Step(2);
        // Only the lower ball is watched, and it stays on the floor, so the floor must not show up
        // again.
        EXPECT_THAT(Contacts, ElementsAre("+top", "-top"));
    }
    EXPECT_EQ(Game.Exceptions(), "");
}

TEST_F(PhysicsTest, ContactHandlerMayChangeTheWorld) {
    SceneObject& ball = Drop("ball", {0, 1});
    Watch(ball);
    // Subscribed after Watch, so "+floor" is noted before this handler deactivates the ball, which
    // in turn has to end the contact.
    ShapeOf(ball).EvContactBegan.Subscribe([&](Ref<Collider>) {
        ball.SetActive(false);
        Drop("heir", {2, 1});
    });
    Game.Wait(1);
    EXPECT_THAT(Contacts, ElementsAre("+floor", "-floor"));
    EXPECT_THAT(NamesAt({2, 0.1f}), ElementsAre("heir"));
}

TEST_F(PhysicsTest, PointQuerySeesLiveCollidersWhereTheyAreNow) {
    SceneObject& ball = Drop("ball", {0, 5});
    SceneObject& zones = Game.Load(R"({"position": [0, 5], "children": [
        {"name": "disc", "scale": 2, "CircleCollider": {"_isTrigger": true, "_offset": [0.25, 0]}},
        {"name": "bar", "rotation": 90, "BoxCollider": {"_isTrigger": true, "_size": [6, 0.2]}},
        {"name": "flat", "scale": 0, "BoxCollider": {"_isTrigger": true}}]})");
    // Would cover (0, 5), being only 0.5 above it with a radius of 0.64. It must be gone from
    // queries at once, without a frame in between.
    Drop("no room", {0, 5.5f}).Destroy();
    // No frame has run yet, so the new colliders must be found already. The order counts too: the
    // ball was dropped first and comes last.
    EXPECT_THAT(NamesAt({0, 5}), ElementsAre("disc", "bar", "ball"));
    EXPECT_THAT(NamesAt({1.4f, 5}), ElementsAre("disc"));
    // The bar is 6 long and upright around y 5, so it reaches down to 2.
    EXPECT_THAT(NamesAt({0, 2.1f}), ElementsAre("bar"));

    zones.SetPosition({0, 2});
    // The first collider found below zones is the disc, which leaves the bar as the only live
    // zone.
    ShapeOf(zones).SetEnabled(false);
    EXPECT_THAT(NamesAt({0, 2}), ElementsAre("bar"));
    EXPECT_THAT(NamesAt({1.4f, 5}), IsEmpty());

    std::array<Ref<Collider>, 8> hits;
    Game.Wait(2);
    EXPECT_NEAR(ball.Position().y, Radius, 0.02f) << "triggers hold nothing up";
    // Calls the query directly with a buffer made beforehand, because NamesAt builds strings and
    // would itself allocate.
    EXPECT_EQ(Testing::CountAllocations([&] {
                  Game.Step();
                  Game->Physics().CollidersAt({0, 1}, hits);
              }),
              0);
}

TEST(Physics, ABodyThatIsPutOutOfTheWorldComesBack) {
    BallBox box;
    // Each value costs two warnings, one for the position and one for the rotation, which makes
    // the four counted at the end.
    for (const float nowhere : {std::nanf(""), std::numeric_limits<float>::max()}) {
        SceneObject& ball = box.Drop("ball", {2, 3});
        // Gives the ball a frame at a valid place, near which it has to reappear.
        box.Game.Step();
        ball.SetPosition({nowhere, 0});
        box.Game.Step();
        EXPECT_LT(Distance(ball.Position(), {2, 3}), 0.1f);

        // The rotation is spoiled while the body is inactive, so it has to be caught when the body
        // comes back, and it falls back to about 0.
        ball.SetActive(false);
        ball.SetRotation(nowhere);
        ball.SetActive(true);
        box.Game.Step();
        EXPECT_NEAR(ball.Rotation(), 0, 1);
        ball.SetActive(false);
    }
    EXPECT_EQ(box.Game.Logged(ELogSeverity::Warning).size(), 4u);
}

} // namespace
} // namespace Loom
