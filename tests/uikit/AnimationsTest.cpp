/*
 * Starts flare, hint, pulse and shake widgets on a simulated stage and checks the values they
 * leave on materials, labels and transforms. The fixture builds its scene from JSON text, so a
 * test fetches a widget by object name, starts it, advances the stage clock and reads the result.
 * Launching a widget that is still running is tested as closely as its normal run.
 */
#include "uikit/Animations/UiFlareAnim.h"
#include "uikit/Animations/UiHint.h"
#include "uikit/Animations/UiPulseAnim.h"
#include "uikit/Animations/UiShakeAnim.h"
#include "uikit/UiStage.h"

namespace PelluxUiKit {
namespace {

struct Badge : Loom::Component {
    UiPulseAnim Pulse;
    UiShakeAnim Shake;
    CORE_FIELDS(Badge, Pulse, Shake)
};

LOOM_COMPONENT(Badge)

class Animations : public testing::Test {
protected:
    // Empty until a flare position has been written to the image's material, which tells an
    // untouched material from one set to 0.
    std::optional<float> FlareOf(std::string_view name) const {
        return Stage.Get<Loom::CanvasImage>(name).Float(Loom::EMaterialFloat::FlarePosition);
    }

    UiStage Stage{R"(
        {"name": "shared", "CanvasImage": {"_material": "shine"}, "UiFlareAnim": {}},
        {"name": "copied", "CanvasImage": {"_material": "shine"}, "UiFlareAnim": {"_isCopyMaterial": true}},
        {"name": "twin", "CanvasImage": {"_material": "shine"}},
        {"name": "lone", "CanvasImage": {}, "UiFlareAnim": {}},
        {"name": "plain", "CanvasImage": {}},
        {"name": "hint", "TextLabel": {}, "UiHint": {"_text": ".", "_duration": 1}},
        {"name": "badge", "CanvasRect": {}, "Badge": {
            "Pulse": {"_pulseRt": ".", "_pulseDuration": 0.4, "_pulseScale": 2, "_pulseInterval": 0.6},
            "Shake": {"_shakeRt": ".", "_shakeInterval": 0.5}}})"};
};

TEST_F(Animations, AFlareShowsOnlyOnImagesThatShareItsMaterial) {
    Stage.Get<UiFlareAnim>("lone").SetFlarePos(0.5f);
    auto& copied = Stage.Get<UiFlareAnim>("copied");
    copied.SetRightToLeft(true);
    copied.SetFlarePos(0.25f);
    EXPECT_EQ(FlareOf("twin"), std::nullopt);

    Stage.Get<UiFlareAnim>("shared").SetFlarePos(0.25f);
    // A position p lands at -0.5 + 2p, so 0.25 gives 0. Right to left it is 1.5 - 2p, which gives
    // the 1 below.
    EXPECT_EQ(FlareOf("twin"), 0);
    EXPECT_EQ(FlareOf("copied"), 1);
    EXPECT_EQ(FlareOf("plain"), std::nullopt);
}

TEST_F(Animations, AFlareSweepsOnceOrUntilItIsStopped) {
    auto& flare = Stage.Get<UiFlareAnim>("lone");
    const auto flareAfter = [&](double seconds) {
        Stage.Wait(seconds);
        return FlareOf("lone").value();
    };
    flare.LaunchOnce(1);
    Stage.Wait(0.25);
    // A launch during a running sweep is ignored: after half a second the one-second sweep stands
    // at -0.5 + 2 * 0.5 = 0.5.
    flare.LaunchOnce(9);
    EXPECT_NEAR(flareAfter(0.25), 0.5, 0.01);

    flare.LaunchInfinite(1, 0.5f);
    EXPECT_NEAR(flareAfter(1.75), 0, 0.05) << "a quarter into the second sweep";
    flare.StopInfinite();
    // Without the stop, a third sweep would be half way by now and read 0.5.
    EXPECT_NEAR(flareAfter(1.75), 1.5, 0.05) << "that sweep ended, and no other began";

    flare.LaunchInfinite(1, 0.5f);
    // This stop falls in the pause between two sweeps.
    Stage.Wait(1.25);
    flare.StopInfinite();
    EXPECT_NEAR(flareAfter(0.75), 1.5, 0.05);

    flare.LaunchOnce(1);
    flare.ForceReset();
    EXPECT_EQ(flareAfter(0.5), -0.5f);
}

TEST_F(Animations, AHintFadesInAndOutAndStartsOverForANewText) {
    auto& hint = Stage.Get<UiHint>("hint");
    const auto& label = Stage.Get<Loom::TextLabel>("hint");
    hint.Init();
    EXPECT_FALSE(label.IsLive());
    for (const char* text : {"first", "second"}) {
        // The second launch comes while the first text is still up, and must restart from alpha 0.
        hint.Launch(text);
        EXPECT_EQ(label.Alpha(), 0);
        Stage.Wait(1.4);
        EXPECT_EQ(label.Alpha(), 1);
        EXPECT_EQ(label.Text(), text);
        EXPECT_TRUE(label.IsLive());
    }
    Stage.Wait(0.5);
    EXPECT_FALSE(label.IsLive());

    hint.Launch("third");
    Stage.Wait(1);
    hint.Hide();
    EXPECT_FALSE(label.IsLive());
    EXPECT_EQ(label.Alpha(), 0);
}

TEST_F(Animations, APulseRepeatsUntilItIsReplacedAndLeavesNoTrace) {
    UiPulseAnim& pulse = Stage.Get<Badge>("badge").Pulse;
    const auto scaleAfter = [&](double seconds) {
        Stage.Wait(seconds);
        return Stage.Object("badge").LocalScale().x;
    };
    pulse.Begin();
    Stage.Wait(0.5);
    pulse.Begin();
    // The second Begin changes nothing: pulses start every 0.4 + 0.6 = 1 second, so the next peak
    // is at 1.2, which is 0.7 after that call.
    EXPECT_NEAR(scaleAfter(0.7), 2, 0.01);
    pulse.PlayOnce();
    EXPECT_EQ(scaleAfter(0), 1);
    EXPECT_NEAR(scaleAfter(0.2), 2, 0.01);
    EXPECT_EQ(scaleAfter(1), 1);
}

TEST_F(Animations, AShakeSwingsBothWaysAndStopsUpright) {
    UiShakeAnim& shake = Stage.Get<Badge>("badge").Shake;
    shake.Begin();
    // The frames to the end of each swing, through the pause, and into the next shake.
    const std::pair<int, float> poses[] = {{5, 10}, {10, -10}, {10, 10}, {10, -10}, {10, 10}, {5, 0}, {29, 0}, {6, 10}};
    for (const auto& [frames, degrees] : poses) {
        Stage.Step(frames);
        // Begin must not restart a running shake, even in its pause. A shake takes 50 frames and
        // the pause 30, so frame 85 is 5 frames into the next shake, at 10 degrees again.
        shake.Begin();
        EXPECT_NEAR(Stage.Object("badge").LocalRotation(), degrees, 0.1);
    }
    shake.Stop();
    Stage.Step(10);
    EXPECT_EQ(Stage.Object("badge").LocalRotation(), 0);
}

} // namespace
} // namespace PelluxUiKit
