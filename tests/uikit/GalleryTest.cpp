/*
 * Fills a stage with the gallery scene, stops its widgets in mid-animation and checks on five
 * screen shapes that chosen widgets stay inside the picture and the safe area. The three
 * components at the top supply what the icon and flying-coin bases leave open. For each device the
 * test loads the scene, calls Pose, saves a screenshot and then compares bounds, so the picture is
 * taken even when a check fails.
 */
#include "engine/Platform/Files.h"
#include "engine/Render/Camera.h"
#include "uikit/Animations/UiFlareAnim.h"
#include "uikit/Buttons/UiButtonExt.h"
#include "uikit/FlyIcons/UiFlyIconsAnimatorBase.h"
#include "uikit/Icons/UiIconsGroup.h"
#include "uikit/Indicator/UiIndicatorBase.h"
#include "uikit/Layouts/UiGridAligner.h"
#include "uikit/Layouts/UiHorizontalAligner.h"
#include "uikit/Layouts/UiText.h"
#include "uikit/ProgressBar/UiProgressBar.h"
#include "uikit/Scroll/UiScrollView.h"
#include "uikit/UiStage.h"

namespace PelluxUiKit {
namespace {

struct GalleryIcon final : UiIconBase {
    void OnStartShowing() override {}
    void OnStartHiding() override {}
    void OnHidden() override {}

    CORE_DERIVED_FIELDS(GalleryIcon, UiIconBase)
};

struct GalleryCoins final : UiFlyIconsAnimatorBase {
    using UiFlyIconsAnimatorBase::InitImpl;
    // Gives the same coin for every index; the scene has to set Coin.
    const Loom::SceneTemplate& GetIconPref(int) const override { return *Coin; }

    Loom::Asset<Loom::SceneTemplate> Coin;

    CORE_DERIVED_FIELDS(GalleryCoins, UiFlyIconsAnimatorBase, Coin)
};

struct GalleryPurse final : UiFlyIconTargetBase {
    // Has to equal the third argument of LaunchBurst in Pose, which picks the target by this id.
    int Id() const override { return 0; }
    Loom::CanvasRect& Rt() const override { return Loom::CanvasRect::Of(GetObject()); }
    void OnFlyIconStartImpl() override {}
    void OnFlyIconStep(float) override {}
    void OnFlyIconEndImpl() override {}

    CORE_FIELDS(GalleryPurse)
};

LOOM_COMPONENT(GalleryIcon)
LOOM_COMPONENT(GalleryCoins)
LOOM_COMPONENT(GalleryPurse)

/// Sets every widget, and stops with an icon appearing, coins in the air and the flare half way.
void Pose(UiStage& stage) {
    stage.Get<UiButtonExt>("on").SetEnabled(true);
    stage.Get<UiButtonExt>("off").SetEnabled(false);
    stage.Get<UiHorizontalAligner>("row").Align();
    stage.Get<UiHorizontalAligner>("content").Align();
    stage.Get<UiGridAligner>("grid").Align();
    stage.Get<UiText>("text").Set("A text that wraps at its width limit and grows");
    stage.Get<UiProgressBar>("progress").SetWithAnim(0.65f);
    // Init hands the view its display and has to come before the scroll.
    stage.Get<UiScrollView>("view").Init(stage.Display(), true);
    stage.Get<UiScrollView>("view").ScrollToPos({200, 0});
    auto& icons = stage.Get<UiIconsGroup>("icons");
    icons.Init();
    icons.ShowIcon<GalleryIcon>("first");
    // Gives the first icon time to arrive, so that the second is the one caught on its way.
    stage.Wait(1.1);

    icons.ShowIcon<GalleryIcon>("second");
    stage.Get<UiIndicatorBase>("indicator").Turn(true);
    stage.Get<UiIndicatorBase>("indicator").OnShow();
    stage.Get<GalleryCoins>("coins").InitImpl(stage.Display());
    stage.Get<GalleryCoins>("coins").LaunchBurst(0, &stage.Rt("on"), 0, 0, 6, 100);
    stage.Get<UiFlareAnim>("flare").LaunchOnce(0.7f);
    // Half of the flare's 0.7 seconds. Changing either number moves the flare away from the
    // middle.
    stage.Wait(0.35);
}

/// Leaves its pictures in the build folder for a person to look at.
TEST(Gallery, StaysInsideThePictureAndClearOfTheNotchOnEachShapeOfScreen) {
    using enum Loom::EPlatform;
    // The notch device's safe area ends at 24 + 890 = 914, which cuts 46 pixels off the top and 24
    // off the bottom. On the wide one the picture is 720 * 10 / 16 = 450 pixels across, so the
    // widgets also have to keep clear of the side bars.
    const std::pair<const char*, Loom::Device> screens[] = {
        {"9x16", {.ScreenWidth = 540, .ScreenHeight = 960, .Platform = Android}},
        {"notch", {.ScreenWidth = 432, .ScreenHeight = 960, .SafeArea = {{0, 24, 432, 890}}, .Platform = Android}},
        {"10x16", {.ScreenWidth = 600, .ScreenHeight = 960, .Platform = Android}},
        {"tablet", {.ScreenWidth = 720, .ScreenHeight = 960, .Platform = Android}},
        {"wide", {.ScreenWidth = 1280, .ScreenHeight = 720, .Platform = Desktop}},
    };
    for (const auto& [name, device] : screens) {
        SCOPED_TRACE(name);
        UiStage stage(Loom::ReadFile(GALLERY_FILE, 1 << 20), device);
        Pose(stage);
        stage.Screenshot(fmt::format("{}/gallery_{}.png", GALLERY_PICTURES_DIR, name));

        const Core::Rect picture = stage.Display().MainCamera().PixelRect();
        for (const char* widget : {"purse", "grid", "prev", "next", "text", "progress", "on", "flare"}) {
            const Core::Rect bounds = stage.Rt(widget).WorldBounds();
            // Bounds, picture and safe area are compared in screen pixels. A device without a safe
            // area is checked against the picture twice.
            for (const Core::Rect& area : {picture, device.SafeArea.value_or(picture)})
                EXPECT_TRUE(area.Contains(bounds.Min()) && area.Contains(bounds.Max())) << widget;
        }
    }
}

} // namespace
} // namespace PelluxUiKit
