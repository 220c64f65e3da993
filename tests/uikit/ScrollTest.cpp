/*
 * Drives a scroll view and its engine with simulated touches and checks positions, states and the
 * widgets attached to the view. The fixture lays out pages with two turn buttons and two dots; a
 * test grabs, pulls and releases, then Settle steps the stage until the view is idle. Content
 * positions run from 0 at the first page to 400 - 2000 = -1600 at the last. The closing tests
 * cover a vertical view with a bar, and the engine without a stage.
 */
#include "engine/Canvas/CanvasImage.h"
#include "uikit/Scroll/UiScrollView.h"
#include "uikit/UiStage.h"

namespace PelluxUiKit {
namespace {

using Core::Vector2;
using EState = ScrollEngine::EState;

/// A viewport of 400 by 400 in the middle of the screen, over five pages side by side.
constexpr std::string_view Pages = R"(
    {"name": "view", "CanvasRect": {"_size": 400}, "CanvasImage": {},
     "UiScrollView": {"_config": {"Direction": "Horizontal", "IsNegative": true, "SnapSize": [400, 0]},
                      "_viewportRT": ".", "_contentRT": "content", "_peripherals": ["prev", "next", "dots"]},
     "children": [{"name": "content", "CanvasRect": {"_size": [2000, 400], "_anchor": [0, 1], "_pivot": [0, 1]}}]},
    {"name": "prev", "position": [-400, 0], "CanvasRect": {"_size": 100}, "CanvasImage": {}, "UiButton": {},
     "UiScrollSnapButton": {"_stepDelta": -1}},
    {"name": "next", "position": [400, 0], "CanvasRect": {"_size": 100}, "CanvasImage": {}, "UiButton": {},
     "UiScrollSnapButton": {"_stepDelta": 1}},
    {"name": "dots", "UiScrollSnapProgress": {"_spriteIdle": "ui/coin_grey", "_spriteCurr": "ui/coin",
                                              "_stepsImgs": ["dot0", "dot1"]},
     "children": [{"name": "dot0", "CanvasImage": {}}, {"name": "dot1", "CanvasImage": {}}]})";

class ScrollView : public testing::Test {
protected:
    ScrollView() { View.Init(Stage.Display(), true); }

    /// Presses, and moves just far enough for the drag to begin.
    void Grab() {
        // The way to Finger is vertical, so the drag begins without moving the horizontal content.
        Stage.Press(Finger + Vector2(0, 40));
        Stage.Move(Finger);
    }

    /// Moves the finger by canvas units in one frame.
    void Pull(float units) {
        // Two canvas units make one pixel on this stage.
        Finger.x += units / 2;
        Stage.Move(Finger);
    }

    /// Steps until the view rests, and gives the states that it went through.
    std::vector<EState> Settle() {
        std::vector<EState> states;
        Stage.WaitUntil([&] {
            // Adds a state when it differs from the last, so one held for many frames appears
            // once.
            if (states.empty() || states.back() != View.StateX())
                states.push_back(View.StateX());
            return View.StateX() == EState::Idle;
        });
        return states;
    }

    bool IsLit(std::string_view dot) const {
        return Stage.Get<Loom::CanvasImage>(dot).GetSprite()->AssetName() == "ui/coin";
    }

    UiStage Stage{Pages};
    UiScrollView& View = Stage.Get<UiScrollView>("view");
    Vector2 Finger{270, 480};
};

TEST_F(ScrollView, FollowsTheFingerAndSnapsToTheNearestPage) {
    Grab();
    Pull(-260);
    // A frame with the finger at rest takes away the speed, so the release snaps instead of
    // flinging: 260 is nearer to 400 than to 0.
    Stage.Step();
    EXPECT_THAT(View.ContentPos(), IsAt(-260, 0));
    Stage.Release();
    EXPECT_THAT(Settle(), testing::ElementsAre(EState::InertAfterDrag, EState::Idle));
    EXPECT_EQ(View.ContentPos(), Vector2(-400, 0));
    EXPECT_TRUE(IsLit("dot1") && !IsLit("dot0"));
}

TEST_F(ScrollView, AFlingGlidesOnByTheLastFramesSpeed) {
    Grab();
    // An exponential glide of one second covers 10.9% of its way in the first frame: 916 more, from 100.
    Pull(-100);
    Stage.Release();
    Settle();
    // 100 + 916 = 1016 is nearest to 1200, the fourth page, which has no dot.
    EXPECT_EQ(View.ContentPos().x, -1200);
    EXPECT_FALSE(IsLit("dot0") || IsLit("dot1"));
}

TEST_F(ScrollView, AFlingPastTheEndBouncesBack) {
    Grab();
    // At the rate given above this would glide about 2750 further, far past the limit of 1600, so
    // the spring states take over.
    Pull(-300);
    Stage.Release();
    EXPECT_THAT(Settle(), testing::ElementsAre(EState::InertAfterDrag, EState::InertSpringSlowdown,
                                               EState::InertSpringBack, EState::Idle));
    EXPECT_EQ(View.ContentPos().x, -1600);
    EXPECT_FALSE(Stage.Object("next").IsActive());
}

TEST_F(ScrollView, StretchesBeyondTheEdgeAndSpringsBack) {
    Grab();
    Pull(50);
    // Beyond the edge the pull is damped, 50 to 40, and it is held at 100 after 450 units.
    EXPECT_FLOAT_EQ(View.ContentPos().x, 40);
    Pull(400);
    EXPECT_FLOAT_EQ(View.ContentPos().x, 100);
    Stage.Release();
    Stage.Step(17);
    EXPECT_EQ(View.StateX(), EState::InertAfterDragInSpringArea);
    Stage.Step(2);
    EXPECT_EQ(View.ContentPos().x, 0);
}

TEST_F(ScrollView, AReleaseInAFrozenGameGlidesNowhere) {
    Grab();
    Pull(-380);
    Stage->Time().SetScale(0);
    // At normal speed this pull would be a fling, but no game time passes at the release and the
    // speed must not count. Once time runs again, the view goes to the nearest page.
    Stage.Release();
    Stage.Step(5);
    EXPECT_EQ(View.ContentPos().x, -380);
    Stage->Time().SetScale(1);
    Settle();
    EXPECT_EQ(View.ContentPos().x, -400);
}

TEST_F(ScrollView, ItsButtonsTurnThePages) {
    EXPECT_FALSE(Stage.Object("prev").IsActive());
    // The middle of the next button: 270 plus 400 / 2 pixels.
    Stage.Tap({470, 480});
    EXPECT_THAT(Settle(), testing::ElementsAre(EState::ManualTarget, EState::Idle));
    EXPECT_EQ(View.ContentPos().x, -400);
    Stage.Tap({70, 480});
    Settle();
    EXPECT_EQ(View.ContentPos().x, 0);

    // With content of 800 the limit becomes 400 - 800 = -400, so the far position is pulled back
    // to it. The vertical 50 is dropped, as this view scrolls sideways.
    View.SetPos({-9000, 50});
    Stage.Rt("content").SetSizeDelta({800, 400});
    View.UpdateSizes();
    EXPECT_EQ(View.ContentPos(), Vector2(-400, 0));
    EXPECT_FALSE(Stage.Object("next").IsActive());
}

TEST(ScrollViewBar, ShowsWhichPartIsInViewFromInitOn) {
    UiStage stage(R"({"name": "view", "CanvasRect": {"_size": 400}, "CanvasImage": {},
        "UiScrollView": {"_config": {"Direction": "Vertical"}, "_viewportRT": ".", "_contentRT": "content",
                         "_peripherals": ["bar"]},
        "children": [{"name": "content", "CanvasRect": {"_size": [400, 1600]}},
                     {"name": "bar", "CanvasRect": {"_size": [20, 200]},
                      "UiScrollViewBar": {"_barRt": ".", "_pointerRt": "marker"},
                      "children": [{"name": "marker", "CanvasRect": {"_size": 16}}]}]})");
    auto& view = stage.Get<UiScrollView>("view");
    stage.Drag({270, 400}, {270, 560});
    EXPECT_EQ(view.ContentPos(), Vector2(0, 0)) << "inert before Init";

    view.Init(stage.Display(), true);
    // The viewport shows 400 / 1600 of the content, so the marker takes a quarter of the bar, 50.
    // Its centre can then travel 150, from 75 down to -75.
    EXPECT_THAT(stage.Rt("marker").Size(), IsAt(16, 50));
    EXPECT_THAT(stage.Rt("marker").AnchoredPosition(), IsAt(0, 75));
    view.SetPos({0, 900});
    // 900 of the 1200 that can scroll is three quarters: 75 - 0.75 * 150 = -37.5.
    EXPECT_THAT(stage.Rt("marker").AnchoredPosition(), IsAt(0, -37.5f));

    stage.Rt("content").SetSizeDelta({400, 300});
    view.UpdateSizes();
    // Content smaller than the viewport makes the marker fill the bar.
    EXPECT_THAT(stage.Rt("marker").Size(), IsAt(16, 200));
    EXPECT_THAT(stage.Rt("marker").AnchoredPosition(), IsAt(0, 0));
}

TEST(ScrollEngine, DragsWithOrAgainstTheFingerFromTheStartOrFromNow) {
    const Loom::Time time;
    // The finger moves up by 10, which the sensitivity doubles to 20. From the start, this is
    // added to the content's 500; relative, it is taken from the current 600. Inversion flips the
    // sign, and the sideways 90 has no effect on a vertical engine.
    const struct {
        bool IsInversed, IsRelative;
        float Expected;
    } cases[] = {{false, false, 520}, {true, false, 480}, {false, true, 580}, {true, true, 620}};
    for (const auto& [isInversed, isRelative, expected] : cases) {
        ScrollEngine engine({.Direction = ScrollEngine::EScrollDirection::Vertical,
                             .IsInversed = isInversed,
                             .IsRelative = isRelative,
                             .DragSensitivity = 2},
                            time);
        engine.UpdateBounds({0, 0, 1000, 1000});
        engine.StartDrag({0, 30}, {500, 500});
        EXPECT_THAT(engine.UpdateAndGetContentPos(true, {90, 40}, {500, 600}), IsAt(500, expected));
    }
}

TEST(ScrollEngine, SnapsFromTheMinimumWithHalvesToTheEvenStep) {
    const ScrollEngine::MinMax range{5, 43};
    // Steps count from the minimum of 5. 10 lies half a step up and goes to step 0, while 20 lies
    // one and a half up and goes to step 2, which is 25. 42 rounds to 45 and is cut to 43, and a
    // step of 0 turns snapping off.
    EXPECT_EQ(range.SnappedClamp(10, 10), 5);
    EXPECT_EQ(range.SnappedClamp(20, 10), 25);
    EXPECT_EQ(range.SnappedClamp(42, 10), 43);
    EXPECT_EQ(range.SnappedClamp(42, 0), 42);
    EXPECT_THROW(ScrollHelper::Clamp({0, 0, -1, 1}, {}), Core::ArgumentError);
}

} // namespace
} // namespace PelluxUiKit
