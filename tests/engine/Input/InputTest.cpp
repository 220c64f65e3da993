/*
 * Feeds window events to the game and checks what the input shows in each frame. Push leaves an
 * event in the queue for a later Step, while the results of the engine's Press, Move, Release and
 * Wheel are read without a further Step. Frames steps the game and describes the pointer as text,
 * so a whole sequence can be compared at once. The pause tests rely on events staying in order
 * across the pause.
 */
#include "engine/Input/Input.h"

#include "support/TestEngine.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace Loom;
using testing::ElementsAre;
using EKind = InputEvent::EKind;

class InputTest : public testing::Test {
protected:
    /// What the game sees of the pointer in each of the next frames.
    std::vector<std::string> Frames(int count) {
        std::vector<std::string> frames;
        for (int i = 0; i < count; ++i) {
            _engine.Step();
            frames.push_back(fmt::format("{}{}{}x={}", _input.IsPointerDown() ? "down " : "",
                                         _input.IsPointerHeld() ? "held " : "", _input.IsPointerUp() ? "up " : "",
                                         _input.PointerPosition().x));
        }
        return frames;
    }

    void Push(EKind kind, float x = 0) { _engine.Events.Push({.Kind = kind, .Position = {x, 0}}); }

    Testing::TestEngine _engine;
    Input& _input = _engine->Input();
};

TEST_F(InputTest, ABurstOfEventsIsSpreadSoThatTheGameSeesEveryStep) {
    // Seven events fill six frames. The moves to 2 and 3 are merged into one frame, but a press
    // and its release get a frame each, or the game would miss one of them.
    Push(EKind::PointerDown, 1);
    Push(EKind::PointerMove, 2);
    Push(EKind::PointerMove, 3);
    Push(EKind::PointerUp, 3);
    Push(EKind::PointerDown, 7);
    Push(EKind::PointerUp, 7);
    Push(EKind::PointerMove, 9);
    EXPECT_THAT(Frames(6), ElementsAre("down held x=1", "held x=3", "up x=3", "down held x=7", "up x=7", "x=9"));
}

TEST_F(InputTest, FingersTakeTheLowestFreeIdAndStayListedInTheirReleaseFrame) {
    _engine.Press({10, 10}, 70);
    _engine.Press({50, 50}, 30);
    // This event waits in the queue and is handled in the same frame as the Move below, so both
    // fingers show a delta at once.
    _engine.Events.Push({.Kind = EKind::PointerMove, .Position = {20, 10}, .Pointer = 70});
    _engine.Move({50, 60}, 30);
    ASSERT_EQ(_input.Touches().size(), 2u);
    EXPECT_EQ(_input.Touches()[0].Delta, Vector2(10, 0));
    EXPECT_EQ(_input.Touches()[1].Delta, Vector2(0, 10));
    EXPECT_EQ(_input.PointerPosition(), Vector2(20, 10));

    // The finger with system id 70 had finger id 0. It stays listed for the frame of its release,
    // and after that the press with id 90 takes its place in front of finger 1.
    _engine.Release(70);
    ASSERT_EQ(_input.Touches().size(), 2u);
    EXPECT_TRUE(_input.IsPointerUp());
    EXPECT_EQ(_input.Touches()[1].Delta, Vector2());

    _engine.Press({5, 5}, 90);
    ASSERT_EQ(_input.Touches().size(), 2u);
    EXPECT_EQ(_input.Touches()[0].Position, Vector2(5, 5));
    EXPECT_EQ(_input.Touches()[1].FingerId, 1);
    EXPECT_TRUE(_input.IsPointerDown());
}

TEST_F(InputTest, APauseReleasesThePointerWhenTheGameRunsAgain) {
    _engine.Press({1, 0});
    Push(EKind::Pause);
    Push(EKind::PointerUp, 5);
    _engine.Step(3);
    ASSERT_TRUE(_engine->IsPaused());

    // A press resumes, and counts once the old one has ended.
    Push(EKind::PointerDown, 8);
    // The old press ends where it was before the pause, at 1. The release at 5 came while the game
    // was paused and doesn't count.
    EXPECT_THAT(Frames(3), ElementsAre("up x=1", "down held x=8", "held x=8"));
    EXPECT_FALSE(_engine->IsPaused());
}

TEST_F(InputTest, AfterAPauseTheFirstPressIsAPress) {
    // A drag, then the window is minimized, the button let go and the window restored. The release comes while paused,
    // never, or after the resume, as the window hands on one that it learns it missed.
    enum { WhilePaused, Never, AfterTheResume };
    for (const int release : {WhilePaused, Never, AfterTheResume}) {
        Push(EKind::PointerDown, 1);
        Push(EKind::PointerMove, 2);
        Push(EKind::Pause);
        if (release == WhilePaused)
            Push(EKind::PointerUp, 2);
        // The last two frames are paused, and the pointer stays as it was: held at 2.
        EXPECT_THAT(Frames(4), ElementsAre("down held x=1", "held x=2", "held x=2", "held x=2"));
        ASSERT_TRUE(_engine->IsPaused());

        Push(EKind::Resume);
        if (release == AfterTheResume)
            Push(EKind::PointerUp, 5);
        Push(EKind::PointerDown, 8);
        Push(EKind::PointerMove, 9);
        Push(EKind::PointerUp, 9);
        // All three cases look the same to the game: one release at 2, then the new press. The
        // late release at 5 must neither move the pointer nor end the press at 8. The pointer is
        // free at the end, so the next round can start with a press.
        EXPECT_THAT(Frames(5), ElementsAre("up x=2", "down held x=8", "held x=9", "up x=9", "x=9")) << release;
    }
}

TEST_F(InputTest, ATapJustBeforeAPauseIsNotLost) {
    Push(EKind::PointerDown);
    Push(EKind::PointerUp);
    Push(EKind::Pause);
    // The pause has to wait until the press and the release have each had their frame, so the game
    // is paused in the third frame and not before.
    EXPECT_THAT(Frames(2), ElementsAre("down held x=0", "up x=0"));
    EXPECT_FALSE(_engine->IsPaused());
    _engine.Step();
    EXPECT_TRUE(_engine->IsPaused());
}

TEST_F(InputTest, WheelAndKeysLastOneFrameAndPressNothing) {
    _engine.Move({30, 40});
    _engine.Events.Push({.Kind = EKind::KeyDown, .Key = EKey::K});
    _engine.Events.Push({.Kind = EKind::Wheel, .Notches = 1});
    _engine.Wheel(2);
    // Both wheel events fall into one frame and add up: 1 + 2 = 3.
    EXPECT_EQ(_input.WheelDelta(), 3);
    EXPECT_TRUE(_input.IsKeyDown(EKey::K));
    EXPECT_FALSE(_input.IsKeyDown(EKey::Alpha1));
    // A pointer that moves without being pressed has a position but is no touch.
    EXPECT_TRUE(_input.Touches().empty());
    EXPECT_EQ(_input.PointerPosition(), Vector2(30, 40));

    _engine.Step();
    EXPECT_EQ(_input.WheelDelta(), 0);
    EXPECT_FALSE(_input.IsKeyDown(EKey::K));
}

} // namespace
