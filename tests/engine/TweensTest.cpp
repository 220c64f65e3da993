/*
 * Checks tweens by letting game time pass and comparing positions with values worked out by hand.
 * The fixture supplies one object to move and a string in which callbacks leave marks, so a single
 * comparison covers both which callbacks ran and in what order. The tests go from curves and
 * single tweens to sequences, then to handles that outlive their tween, callbacks that change the
 * tween running them, and memory use.
 */
#include "engine/Tweens/Tweens.h"

#include "core/Exception.h"
#include "engine/Canvas/CanvasFader.h"
#include "engine/Canvas/CanvasImage.h"
#include "support/Allocations.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Loom {
namespace {

using testing::HasSubstr;

struct TweensTest : testing::Test {
    Testing::TestEngine Game;
    Tweens& Pool = Game->Tweens();
    SceneObject& Object = Game->Scene().Root().CreateChild("object");
    std::string Trace;

    float X() const { return Object.Position().x; }
    // Linear, so that the position at a given time is a plain proportion.
    Tween MoveTo(float x, float seconds) { return Pool.Move(Object, {x, 0}, seconds).WithEase(EEase::Linear); }
    TweenCallback Note(char mark) {
        return [this, mark] { Trace += mark; };
    }
    // Marks the start with s, the completion with c and the end of the tween's life with k. A
    // tween that runs out by itself therefore leaves "sck".
    Tween Traced(Tween tween) { return tween.WhenStarted(Note('s')).WhenCompleted(Note('c')).WhenKilled(Note('k')); }
};

TEST(EaseTest, CurvesHaveTheirKnownValuesAndNoJumps) {
    const std::tuple<EEase, float, float> cases[] = {
        {EEase::InQuad, 0.5f, 0.25f},      {EEase::OutQuad, 0.5f, 0.75f},       {EEase::InOutQuad, 0.75f, 0.875f},
        {EEase::OutCubic, 0.5f, 0.875f},   {EEase::InOutCubic, 0.25f, 0.0625f}, {EEase::InOutSine, 1 / 3.f, 0.25f},
        {EEase::OutBack, 0.58f, 1.1f},     {EEase::InOutBack, 0.24f, -0.1f},    {EEase::OutBounce, 6 / 11.f, 0.75f},
        {EEase::InBounce, 5 / 11.f, 0.25f}};
    for (const auto& [ease, progress, expected] : cases) {
        SCOPED_TRACE(EnumName(ease));
        EXPECT_NEAR(Ease(ease, progress), expected, 1e-3);
        // A thousandth of progress may move the value by at most 0.01, which catches a gap where
        // two pieces of a curve meet.
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Ease(ease, i / 1000.f), Ease(ease, (i + 1) / 1000.f), 0.01) << i;
    }
}

TEST_F(TweensTest, ReadsItsStartAfterTheDelayEasesOutAndEndsExactly) {
    const Tween tween = Traced(Pool.Move(Object, {10.1f, 0}, 1).WithDelay(0.5f));
    Game.Wait(0.25);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(Trace, "");

    // Moved during the delay, so the tween must take 2.1 as its start and not the position at the
    // time of the call.
    Object.SetPosition({2.1f, 0});
    Game.Wait(0.75);
    // Half of the second has passed after the delay. The default ease has then covered three
    // quarters of the 8 units: 2.1 + 6 = 8.1.
    EXPECT_NEAR(X(), 8.1f, 1e-4);
    Game.Wait(0.5);
    // Compared exactly: the last step has to land on the target itself, without a rounding error
    // from interpolation.
    EXPECT_EQ(X(), 10.1f);
    EXPECT_EQ(Trace, "sck");
    EXPECT_FALSE(tween);
}

TEST_F(TweensTest, RotatesTheShortestWay) {
    Object.SetLocalRotation(350);
    Pool.Rotate(Object, 30, 1).WithEase(EEase::Linear);
    Game.Wait(0.5);
    // From 350 to 30 the short way is 40 degrees up through 0, so the middle is 370, which is 10.
    // The long way round would pass 190.
    EXPECT_NEAR(std::remainder(Object.LocalRotation(), 360.f), 10, 1e-3);
}

TEST_F(TweensTest, DrivesInterfaceProperties) {
    SceneObject& panel = Game.Load(R"({"position": [5, 0], "CanvasRect": {}, "CanvasFader": {},
                                       "CanvasImage": {"_color": "#ff0000"}})");
    auto& rect = panel.GetComponent<CanvasRect>();
    // Complete carries the whole sequence to its end at once, without a frame in between. The
    // steps still apply in order: SlideY replaces only the y that Slide has set, which leaves (7,
    // 50).
    Pool.Sequence(panel)
        .Append(Pool.Fade(panel.GetComponent<CanvasFader>(), 0.25f, 1))
        .Append(Pool.Fade(panel.GetComponent<CanvasImage>(), 0.5f, 1))
        .Append(Pool.Resize(rect, {30, 40}, 1))
        .Append(Pool.Slide(rect, {7, 8}, 1))
        .Append(Pool.SlideY(rect, 50, 1))
        .Complete();
    EXPECT_EQ(panel.GetComponent<CanvasFader>().Alpha(), 0.25f);
    EXPECT_EQ(panel.GetComponent<CanvasImage>().GetColor(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(rect.SizeDelta(), Vector2(30, 40));
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(7, 50));
}

TEST_F(TweensTest, SequenceRunsItsStepsInOrderOfTime) {
    // The first move takes 0 to 1, the wait lasts until 1.5 and the second move until 2.5. The
    // inserted scale runs from 0.5 to 1.5 beside them and adds nothing to the duration. At 1.5 its
    // completion is noted before the second move starts, hence 2 before 3.
    const Tween sequence = Traced(Pool.Sequence(Object))
                               .AppendCall(Note('1'))
                               .Append(MoveTo(4, 1))
                               .AppendWait(0.5f)
                               .Append(MoveTo(0, 1).WhenStarted(Note('3')))
                               .Insert(0.5f, Pool.Scale(Object, 3, 1).WithEase(EEase::Linear).WhenCompleted(Note('2')))
                               .AppendCall(Note('4'));
    EXPECT_EQ(sequence.Duration(), 2.5f);
    Game.Wait(1.25);
    EXPECT_EQ(X(), 4);
    // At 1.25 the scale has run for 0.75 of its second: 1 + 2 * 0.75 = 2.5.
    EXPECT_NEAR(Object.LocalScale().y, 2.5f, 1e-4);
    Game.Wait(0.5);
    EXPECT_NEAR(X(), 3, 1e-4);
    sequence.Complete();
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Trace, "s1234ck");

    // Steps can be appended only to a sequence, and an endless tween can't be a step because
    // nothing after it would have a start time.
    EXPECT_THROW(MoveTo(1, 1).Append(MoveTo(2, 1)), ArgumentError);
    EXPECT_THROW(Pool.Sequence(Object).Append(MoveTo(2, 1).Endless()), ArgumentError);
}

TEST_F(TweensTest, EndlessSequenceKeepsItsBeatAndRewindsToTheFirstValue) {
    Object.SetPosition({1, 0});
    const Tween pulse = Pool.Sequence(Object).Append(MoveTo(5, 0.11f)).Append(MoveTo(3, 0.11f)).Endless();
    // An endless sequence of no length: repeating it until the elapsed time is used up would never
    // finish the frame.
    Pool.Sequence(Object).Endless();
    Game.Wait(2.25);
    // One round takes 0.22 seconds, so 2.25 is ten rounds and 0.05 more. The time left over at the
    // end of a round carries into the next, and each round begins at 1 again and not at the 3
    // where the last one ended.
    EXPECT_NEAR(X(), 1 + 4 * 0.05f / 0.11f, 1e-3);

    Game.Wait(0.1);
    pulse.Rewind();
    Game.Step();
    EXPECT_EQ(X(), 1);
    EXPECT_TRUE(pulse);
    EXPECT_FALSE(pulse.IsPlaying());
}

TEST_F(TweensTest, KeptTweenRestartsFromItsFirstStartValue) {
    // Kept lets the tween outlive its completion, so no k follows the c and the handle can restart
    // it.
    const Tween tween = Traced(MoveTo(4, 1).WithDelay(0.5f).Kept().Paused());
    Game.Wait(2);
    EXPECT_EQ(Trace, "");
    tween.Restart();
    Game.Wait(2);
    // Completing a tween that has already finished must not call the callbacks a second time.
    tween.Complete();
    EXPECT_EQ(Trace, "sc");
    EXPECT_FALSE(tween.IsPlaying());

    tween.Restart();
    EXPECT_EQ(X(), 0);
    // The delay applies again after a restart, so one second is half a second of movement, from 0
    // to 2.
    Game.Wait(1);
    tween.Kill();
    Game.Wait(1);
    EXPECT_NEAR(X(), 2, 1e-4);
    EXPECT_EQ(Trace, "scsk");
}

TEST_F(TweensTest, GoesSilentlyWithItsOwnerOrAnyTarget) {
    SceneObject& doomed = Object.CreateChild("doomed");
    // The object to be destroyed is the target of the first tween, only the owner of the second,
    // and the target of a step two sequences deep in the third.
    const Tween tweens[] = {Pool.Scale(doomed, 2, 1), MoveTo(1, 1).OwnedBy(doomed),
                            Pool.Sequence(Object).Append(Pool.Sequence(Object).Append(Pool.Scale(doomed, 2, 1)))};
    Game.Step();
    doomed.Destroy();
    Game.Step();
    for (const Tween& tween : tweens) {
        // Setting callbacks on a dead handle must be harmless too, and none of them may run.
        EXPECT_FALSE(Traced(tween));
        tween.Kill();
    }
    Game.Wait(2);
    EXPECT_LT(X(), 0.1f);
    EXPECT_EQ(Trace + Game.Exceptions(), "");
}

TEST_F(TweensTest, StaleHandleLeavesTheNextUserOfItsPlaceAlone) {
    // With no duration it ends within the next step, which frees its place in the pool for the
    // following tween.
    const Tween stale = MoveTo(1, 0);
    Game.Step();
    const Tween fresh = MoveTo(2, 1);
    stale.Kill();
    EXPECT_TRUE(fresh.IsPlaying());
    Game.Restart();
    // The handle is used after the engine was restarted: Kill must do nothing, and the handle must
    // count as empty.
    fresh.Kill();
    EXPECT_FALSE(fresh);
}

TEST_F(TweensTest, CallbackMayTakeOverItsOwnSequence) {
    const std::pair<void (Tween::*)() const, const char*> cases[] = {{&Tween::Kill, "s1k"},
                                                                     {&Tween::Complete, "s12ck"},
                                                                     {&Tween::Pause, "s1"},
                                                                     {&Tween::Rewind, "s1"},
                                                                     {&Tween::Restart, "s1s12ck"}};
    for (const auto& [operation, expected] : cases) {
        Trace.clear();
        const Tween sequence = Traced(Pool.Sequence(Object));
        const auto takeOver = [&, operation = operation] {
            Trace += '1';
            // Only the first run matches "s1". After Restart the trace is already "s1s1" at this
            // point, so the second run goes on to the end instead of restarting forever.
            if (Trace == "s1")
                (sequence.*operation)();
        };
        sequence.AppendCall(takeOver).AppendCall(Note('2'));
        Game.Step(3);
        EXPECT_EQ(Trace, expected);
    }
}

TEST_F(TweensTest, CompletionMayRestartSpawnAndThrow) {
    int runs = 0;
    const Tween tween = MoveTo(1, 0.1f).WhenKilled(Note('k'));
    // The capture holds 200 bytes and more, which tests a callback of unusual size. The tweens it
    // launches make the pool grow while the callback itself is running.
    tween.WhenCompleted([&, large = std::array<char, 200>{'!'}] {
        for (int i = 0; i < 50; ++i)
            Pool.Scale(Object, 2, 0);
        if (++runs < 3)
            return tween.Restart();
        // Replaces the callback from inside itself. The next line still reads its capture, so the
        // running callback must stay alive until it has returned.
        tween.WhenCompleted({});
        throw Exception("boom{}", large[0]);
    });
    Game.Wait(1);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(Trace, "k");
    EXPECT_THAT(Game.Exceptions(), HasSubstr("boom!"));
}

TEST_F(TweensTest, WarmPoolAllocatesNothing) {
    const auto launchMany = [this] {
        for (int i = 0; i < 60; ++i) {
            Pool.Sequence(Object)
                .Append(MoveTo(1, 0.2f))
                .Insert(0.1f, Pool.Scale(Object, 0, 0.1f))
                .WhenCompleted([this, hint = Ref(Object), owner = Ref(Object)] { hint->SetActive(false); });
            Game.Step();
        }
    };
    // The first round may allocate while the pool grows to the number of tweens in flight. The
    // second repeats the same load and has to reuse that room, callbacks with their captured
    // references included.
    launchMany();
    EXPECT_EQ(Testing::CountAllocations(launchMany), 0);
}

} // namespace
} // namespace Loom
