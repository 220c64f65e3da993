/*
 * Sends presses, moves and releases at screen positions into one scene and checks which element is
 * hit and what it does with the press. The fixture loads the scene, makes each button count its
 * clicks in _clicks and runs one frame. HitAt asks for the element under a point without pressing.
 * Changes to the scene are mostly followed by a check without a frame in between, so hit tests
 * have to see the present state.
 */
#include "engine/Canvas/Pointers.h"

#include "core/Exception.h"
#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/CanvasButton.h"
#include "engine/Canvas/CanvasFader.h"
#include "engine/Canvas/CanvasHitTester.h"
#include "engine/Canvas/CanvasImage.h"
#include "engine/Canvas/CanvasMask.h"
#include "engine/Canvas/CanvasSquash.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace {

using namespace Loom;
using testing::ElementsAre;
using testing::HasSubstr;

// On the 540x960 screen: "buy" spans 220..320 by 430..530, "row" would span 20..120 by 80..180 but its mask ends at
// y 130, and "bar" is the top 100 pixels.
constexpr Vector2 OnBuy{270, 480};
constexpr Vector2 OnRow{70, 100};
constexpr Vector2 OnClippedRow{70, 160};
constexpr Vector2 OnBar{270, 900};
constexpr Vector2 OnNothing{450, 600};

// One world unit is 50 pixels, and the world canvas is scaled by 0.01, so one of its units is half
// a pixel: buy's 200 units are 100 pixels. The glow covers the whole screen but is no hit target.
// The overlay is transparent, starts inactive and takes hits once it is on.
constexpr std::string_view TestScene = R"({ "children": [
  { "name": "camera", "position": [0, -10], "Camera": { "_orthoSize": 9.6 } },
  { "name": "screen", "Canvas": { "_isScreenSpace": true, "_layer": "Ui" }, "CanvasHitTester": {}, "children": [
    { "name": "bar", "CanvasRect": { "_size": [0, 200], "_stretch": "X", "_anchor": 1, "_pivot": 1 },
      "CanvasImage": {} } ] },
  { "name": "overlay", "active": false, "Canvas": { "_layer": "TutorialOverlay" }, "CanvasHitTester": {},
    "CanvasRect": { "_size": 100 }, "CanvasImage": { "_color": "#00000000" } },
  { "name": "world", "position": [0, -10], "scale": 0.01, "Canvas": { "_layer": "WorldUi" }, "CanvasHitTester": {},
    "CanvasFader": {}, "children": [
    { "name": "buy", "CanvasRect": { "_size": 200 }, "CanvasImage": {}, "CanvasButton": {}, "children": [
      { "name": "icon", "position": [60, 0], "CanvasRect": { "_size": 40 }, "CanvasImage": {} },
      { "name": "glow", "CanvasRect": { "_size": 2000 }, "CanvasImage": { "_isHitTarget": false } } ] },
    { "name": "list", "position": [-400, -800], "CanvasRect": { "_size": 200 }, "CanvasMask": {}, "children": [
      { "name": "row", "position": [0, 100], "CanvasRect": { "_size": 200 }, "CanvasImage": {}, "CanvasButton": {} }
    ] } ] } ] })";

// Writes down the drag calls in order, with the rounded x of each step, so that a whole drag can
// be compared as one list.
class DragRecorder final : public Component, public IDragHandler {
public:
    void OnBeginDrag(const PointerEvent&) override { Calls.push_back("begin"); }
    void OnDrag(const PointerEvent& event) override { Calls.push_back(std::to_string(RoundToInt(event.Delta.x))); }
    void OnEndDrag(const PointerEvent&) override { Calls.push_back("end"); }

    std::vector<std::string> Calls;
};

class PointersTest : public testing::Test {
protected:
    PointersTest() {
        for (const auto& button : _root.FindAllInChildren<CanvasButton>())
            button->SetOnClick([this] { ++_clicks; });
        _engine.Step();
    }

    template <class T>
    T& Get(std::string_view name) {
        return _root.Find(name)->GetComponent<T>();
    }

    std::string HitAt(Vector2 position) {
        const CanvasElement* hit = _engine->Pointers().HitTest(position);
        return hit ? hit->GetObject().Name() : "";
    }

    // The order of these members matters: Load needs the engine, and Get reads _root to find the
    // button.
    Testing::TestEngine _engine;
    SceneObject& _root = _engine.Load(TestScene);
    CanvasButton& _buy = Get<CanvasButton>("buy");
    int _clicks = 0;
};

TEST_F(PointersTest, TheFrontmostVisibleHitTargetTakesThePress) {
    EXPECT_EQ(HitAt(OnBuy), "buy");
    EXPECT_EQ(HitAt(OnBuy + Vector2(30, 0)), "icon");
    EXPECT_EQ(HitAt(OnBar), "bar");
    EXPECT_EQ(HitAt(OnNothing), "");
    EXPECT_EQ(HitAt(OnRow), "row");
    EXPECT_EQ(HitAt(OnClippedRow), "");
    Get<CanvasMask>("list").SetEnabled(false);
    EXPECT_EQ(HitAt(OnClippedRow), "row");

    // The camera moves down by 8.4 units, so the world rises by 8.4 * 50 = 420 pixels. That takes
    // buy from y 480 to 900, under the bar, whose canvas is on a layer in front.
    _root.Find("camera")->SetPosition({0, -18.4f});
    EXPECT_EQ(HitAt(OnBar), "bar") << "the button has scrolled beneath the bar";
    EXPECT_EQ(HitAt(OnBuy), "");
}

TEST_F(PointersTest, WhatIsSwitchedOffLetsPressesThrough) {
    // Each switch takes the button out of hit testing in another way. They have to work both ways,
    // since the next one starts from a button that can be hit.
    const std::function<void(bool)> switches[] = {
        [&](bool isOn) { Get<Canvas>("world").SetEnabled(isOn); },
        [&](bool isOn) { Get<CanvasHitTester>("world").SetEnabled(isOn); },
        [&](bool isOn) { Get<CanvasFader>("world").SetPressable(isOn); },
        [&](bool isOn) { _buy.Image().SetEnabled(isOn); },
        [&](bool isOn) { _buy.GetObject().SetLocalScale(Vector2(isOn ? 1 : 0)); },
    };
    for (const auto& turn : switches) {
        SCOPED_TRACE(&turn - switches);
        turn(false);
        EXPECT_EQ(HitAt(OnBuy), "");
        turn(true);
        EXPECT_EQ(HitAt(OnBuy), "buy");
    }
}

TEST_F(PointersTest, AnOverlayTakesEveryPressButThoseOnCanvasesSortedAboveIt) {
    _root.Find("overlay")->SetActive(true);
    EXPECT_EQ(HitAt(OnBuy), "overlay");
    EXPECT_EQ(HitAt(OnBar), "bar");

    // With a canvas of its own on a higher layer, and a hit tester for it, buy rises above the
    // overlay while row stays beneath. The two taps therefore give one click.
    Canvas& raised = _buy.GetObject().AddComponent<Canvas>();
    raised.SetOverridingSorting(true);
    raised.SetLayer(SortingLayer::Named(_engine->Assets(), "Tutorial"));
    CanvasHitTester& tester = _buy.GetObject().AddComponent<CanvasHitTester>();
    _engine.Tap(OnBuy);
    _engine.Tap(OnRow);
    EXPECT_EQ(_clicks, 1);

    Get<Canvas>("world").SetEnabled(false);
    EXPECT_EQ(HitAt(OnBuy), "overlay") << "a raised canvas is hidden along with the one around it";
    Get<Canvas>("world").SetEnabled(true);

    tester.Destroy();
    raised.Destroy();
    // Destroyed components stay until a later frame, but they have to stop counting at once: buy
    // falls back to the canvas around it, under the overlay and then free of it.
    EXPECT_EQ(HitAt(OnBuy), "overlay");
    _root.Find("overlay")->SetActive(false);
    EXPECT_EQ(HitAt(OnBuy), "buy") << "also before the destroyed components are removed";
}

TEST_F(PointersTest, AClickNeedsPressAndReleaseOnTheSameWillingButton) {
    const struct {
        const char* Name;
        std::function<void()> WhileHeld;
        int Clicks;
    } cases[] = {
        {"plain", [] {}, 1},
        {"slides onto its icon", [&] { _engine.Move(OnBuy + Vector2(30, 0)); }, 1},
        {"rests at the edge that the squash uncovers",
         [&] {
             // Held, the button shrinks to 0.92 of its 100 pixels and spans 224..316. The finger
             // at 221 is then off the picture but still within the button's full size, so the
             // release has to click.
             _engine.Move({221, 480}), _engine.Wait(1);
         },
         1},
        {"slides off", [&] { _engine.Move(OnNothing); }, 0},
        {"slides onto another", [&] { _engine.Move(OnRow); }, 0},
        {"pause", [&] { _engine->SetPaused(true), _engine->SetPaused(false); }, 0},
        {"no longer interactable", [&] { _buy.SetInteractable(false); }, 0},
        {"destroyed", [&] { _buy.SetInteractable(true), _buy.GetObject().Destroy(), _engine.Step(); }, 0},
    };
    for (const auto& [name, whileHeld, clicks] : cases) {
        _clicks = 0;
        _engine.Press(OnBuy);
        whileHeld();
        _engine.Release();
        EXPECT_EQ(_clicks, clicks) << name;
    }
    EXPECT_EQ(_engine.Exceptions(), "");
}

TEST_F(PointersTest, APressCountsAsOverTheInterfaceInItsOwnFrame) {
    _engine.Press(OnBar);
    // The bar goes away after the press but in the same frame, and the press still counts as made
    // on the interface. Finger 1 has pressed nothing.
    _root.Find("bar")->SetActive(false);
    EXPECT_TRUE(_engine->Pointers().IsOverInterface());
    EXPECT_FALSE(_engine->Pointers().IsOverInterface(1));
    _engine.Release();

    _engine.Press(OnNothing);
    EXPECT_FALSE(_engine->Pointers().IsOverInterface());
    _engine.Move(OnBuy);
    EXPECT_TRUE(_engine->Pointers().IsOverInterface());
}

TEST_F(PointersTest, ADragBubblesToItsHandlerAndTakesThePlaceOfTheClick) {
    // The recorder sits on the list, the parent of the pressed row, so it hears of a drag only if
    // the event climbs up from the row.
    const DragRecorder& recorder = _root.Find("list")->AddComponent<DragRecorder>();
    _engine.Drag(OnRow, OnRow + Vector2(4, 0));
    EXPECT_EQ(_clicks, 1) << "a trembling finger still clicks";
    EXPECT_THAT(recorder.Calls, ElementsAre());

    _engine.Drag(OnRow, OnRow + Vector2(24, 0), 3);
    EXPECT_EQ(_clicks, 1);
    // The 24 pixels come as three moves of 8. The first one begins the drag, and the other two are
    // reported as steps. The count stays at 1, as the release ends a drag and does not click.
    EXPECT_THAT(recorder.Calls, ElementsAre("begin", "8", "8", "end"));
}

TEST_F(PointersTest, AListenerReplacesTheOthersAndMayThrow) {
    // This takes the place of the fixture's counter, so _clicks stays 0. The exception is recorded
    // and must not keep the next tap from working.
    _buy.SetOnClick([] { throw Exception("out of yarn"); });
    _engine.Tap(OnBuy);
    EXPECT_EQ(_clicks, 0);
    EXPECT_THAT(_engine.Exceptions(), HasSubstr("out of yarn"));
    _engine.Tap(OnRow);
    EXPECT_EQ(_clicks, 1);
}

TEST_F(PointersTest, AButtonSquashesWithoutATransitionAndInAFrozenGame) {
    // With a time scale of 0 the squash can finish only if it runs on time that ignores the scale.
    _engine->Time().SetScale(0);
    _engine.Press(OnBuy);
    EXPECT_NE(_buy.Image().Tint(), Color());
    // Switching the transition off while the button is held has to clear the tint at once, without
    // waiting for the release.
    _buy.SetTransition(EButtonTransition::None);
    EXPECT_EQ(_buy.Image().Tint(), Color());

    _engine.Wait(1);
    EXPECT_FLOAT_EQ(Get<CanvasSquash>("buy").Scale(), 0.92f);
    _engine.Release();
    _engine.Wait(1);
    EXPECT_EQ(Get<CanvasSquash>("buy").Scale(), 1);
}

} // namespace
