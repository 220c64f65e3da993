/*
 * Checks widgets on a fitted canvas by aligning them, tapping them or letting time pass, and then
 * reading back sizes, positions and events. The aligner tests share one holder, built as JSON, and
 * call Align themselves before they measure its children. The other tests describe one widget
 * each, and the order of their steps matters, since later checks start from the state that earlier
 * ones left.
 */
#include "engine/Canvas/CanvasImage.h"
#include "uikit/Buttons/UiButtonExt.h"
#include "uikit/Indicator/UiIndicatorBase.h"
#include "uikit/Layouts/UiGridAligner.h"
#include "uikit/Layouts/UiHorizontalAligner.h"
#include "uikit/Layouts/UiText.h"
#include "uikit/Layouts/UiVerticalAligner.h"
#include "uikit/ProgressBar/UiProgressBar.h"
#include "uikit/UiStage.h"

namespace PelluxUiKit {
namespace {

using Core::Vector2;

/// A holder of 400 by 400 with three children to lay out, a, b and c, and two to pass over.
std::string Holder(std::string_view aligner, std::string_view fields) {
    // Doubled braces are literal ones to fmt. The fields follow a comma, so they can't be empty.
    // The pivots of b and c lie at opposite ends, so an aligner that overlooked them would
    // misplace both, and counting a child of 50 would shift those after it.
    return fmt::format(R"({{"name": "holder", "CanvasRect": {{"_size": 400}},
        "{}": {{"_ignoreList": ["ignored"], {}}}, "children": [
            {{"name": "a", "position": 3, "CanvasRect": {{"_size": 100}}}},
            {{"name": "ignored", "CanvasRect": {{"_size": 50}}}},
            {{"name": "b", "CanvasRect": {{"_size": 40, "_pivot": 0}}}},
            {{"name": "off", "active": false, "CanvasRect": {{"_size": 50}}}},
            {{"name": "c", "CanvasRect": {{"_size": 60, "_pivot": 1}}}}]}})",
                       aligner, fields);
}

/// How far the top left corner of a child lies to the right of the holder's, and below it.
Vector2 Inset(const UiStage& stage, std::string_view name) {
    const Core::Rect holder = stage.Rt("holder").WorldBounds();
    const Core::Rect child = stage.Rt(name).WorldBounds();
    // World y grows upwards, so the child's top is taken from the holder's to count downwards. The
    // factor turns pixels into canvas units.
    return Vector2(child.X - holder.X, holder.Max().y - child.Max().y) * 2.f;
}

TEST(Aligners, LayOutALineInEachMode) {
    // Lengths of 100, 40 and 60 with two spaces of 10 make 220. Left puts b at 5 + 100 + 10 = 115.
    // Middle starts at (400 - 220) / 2 + 5 - 15 = 80. Bot counts back from the end: a at 400 - 15
    // - 100 = 285, then b at 285 - 10 - 40 = 235. Resize makes the holder 5 + 220 + 15 = 240 long.
    const struct {
        int Axis;
        const char* Mode;
        float A, B, C, HolderLength;
    } cases[] = {
        {0, "Left", 5, 115, 165, 400},    {0, "Middle", 80, 190, 240, 400}, {0, "Right", -115, -125, -295, 400},
        {0, "Fill", 5, 185, 305, 400},    {0, "Resize", 5, 115, 165, 240},  {1, "Top", 5, 115, 165, 400},
        {1, "Middle", 80, 190, 240, 400}, {1, "Bot", 285, 235, 165, 400},   {1, "Fill", 5, 185, 305, 400},
        {1, "Resize", 5, 115, 165, 240},
    };
    for (const auto& [axis, mode, a, b, c, holderLength] : cases) {
        SCOPED_TRACE(fmt::format("{} on axis {}", mode, axis));
        const std::string fields = fmt::format(R"("_mode": "{}", "_space": 10, )", mode);
        // Each case gets a stage of its own, since Align moves the children and may resize the
        // holder.
        const UiStage stage(axis == 0
                                ? Holder("UiHorizontalAligner", fields + R"("_offsetLeft": 5, "_offsetRight": 15)")
                                : Holder("UiVerticalAligner", fields + R"("_offsetTop": 5, "_offsetBot": 15)"));
        if (axis == 0)
            stage.Get<UiHorizontalAligner>("holder").Align();
        else
            stage.Get<UiVerticalAligner>("holder").Align();

        EXPECT_FLOAT_EQ(Inset(stage, "a")[axis], a);
        EXPECT_FLOAT_EQ(Inset(stage, "b")[axis], b);
        EXPECT_FLOAT_EQ(Inset(stage, "c")[axis], c);
        EXPECT_FLOAT_EQ(stage.Rt("holder").Size()[axis], holderLength);
        // The other axis keeps the position that the JSON gave: a line is laid out along one axis
        // only.
        EXPECT_FLOAT_EQ(stage.Rt("a").AnchoredPosition()[1 - axis], 3);
    }
}

TEST(Aligners, FillAGridByRowsOrByColumns) {
    const std::string cells = R"("_cellSize": [100, 80], "_space": [10, 20], "_offsetLeft": 1, "_offsetRight": 2,
                                 "_offsetTop": 3, "_offsetBot": 4, )";
    // With two columns c opens a second row, at 3 + 80 + 20 = 103. The holder shrinks to 1 + 2 *
    // 100 + 10 + 2 = 213 by 3 + 2 * 80 + 20 + 4 = 187.
    const UiStage byRows(Holder("UiGridAligner", cells + R"("_columnsCount": 2)"));
    byRows.Get<UiGridAligner>("holder").Align();
    EXPECT_THAT(Inset(byRows, "a"), IsAt(1, 3));
    EXPECT_THAT(Inset(byRows, "b"), IsAt(111, 3));
    EXPECT_THAT(Inset(byRows, "c"), IsAt(1, 103));
    EXPECT_THAT(byRows.Rt("holder").Size(), IsAt(213, 187));

    // Three rows hold all three children in one column, so c is two steps of 100 down, at 203, and
    // the height is 3 + 3 * 80 + 2 * 20 + 4 = 287.
    const UiStage byColumns(Holder("UiGridAligner", cells + R"("_mode": "FixedRows", "_rowsCount": 3)"));
    byColumns.Get<UiGridAligner>("holder").Align();
    EXPECT_THAT(Inset(byColumns, "c"), IsAt(1, 203));
    EXPECT_THAT(byColumns.Rt("holder").Size(), IsAt(103, 287));

    const UiStage broken(Holder("UiGridAligner", R"("_columnsCount": 0)"));
    EXPECT_THROW(broken.Get<UiGridAligner>("holder").Align(), Core::ArgumentError);
}

TEST(UiButton, AnswersWithItsLastBindingAndOnlyWhileEnabled) {
    UiStage stage(R"({"name": "buy", "CanvasRect": {"_size": 200}, "CanvasImage": {},
                      "UiButtonExt": {"_spriteEnabled": "ui/button_green", "_spriteDisabled": "ui/button_grey"}})");
    auto& button = stage.Get<UiButtonExt>("buy");
    std::string calls;
    button.EvPointerDown.Subscribe([&] { calls += "down "; });
    button.EvPointerUp.Subscribe([&] { calls += "up "; });
    // A second binding replaces the first, while the subscriptions to the pointer events stay
    // beside it.
    button.UpdateOnClick([&] { calls += "first"; });
    button.UpdateOnClick([&] { calls += "second"; });

    button.SetEnabled(false);
    // The screen is 540 by 960 pixels, so this is its centre, where the button lies.
    stage.Tap({270, 480});
    EXPECT_EQ(calls, "");
    EXPECT_EQ(button.Image().GetSprite()->AssetName(), "ui/button_grey");
    // The disabled look comes from the sprite alone; the tint keeps its default.
    EXPECT_EQ(button.Image().Tint(), Core::Color());

    button.SetEnabled(true);
    stage.Tap({270, 480});
    EXPECT_EQ(calls, "down up second");
    EXPECT_EQ(button.Image().GetSprite()->AssetName(), "ui/button_green");
}

TEST(UiText, FitsItsTextWithinItsLimits) {
    const UiStage stage(R"({"name": "text", "CanvasRect": {}, "TextLabel": {"_fontSize": 40},
        "UiText": {"_isLimitWidth": true, "_widthMin": 60, "_widthMax": 200, "_isLimitHeight": true, "_heightMax": 120}})");
    auto& text = stage.Get<UiText>("text");

    // The narrow letter is widened to the minimum of 60, and its one line is 50 high.
    text.Set("i");
    EXPECT_THAT(text.Rt().Size(), IsAt(60, 50));
    text.Set("Button");
    EXPECT_EQ(text.Rt().Size(), text.Base().PreferredSize());
    text.Set("Button Button");
    EXPECT_THAT(text.Rt().Size(), IsAt(200, 100));
    // Two words don't fit into a width of 200, so four words need four lines, 200 high, which the
    // limit cuts to 120.
    text.Set("Button Button Button Button");
    EXPECT_THAT(text.Rt().Size(), IsAt(200, 120));
}

TEST(UiProgressBar, AnimatesLargeChangesAndJumpsForSmallOnes) {
    UiStage stage(R"({"name": "bar", "CanvasRect": {"_size": [230, 30]},
        "UiProgressBar": {"_mainRT": ".", "_fillerRT": "filler", "_offsetLeft": 20, "_offsetRight": 10,
                          "_animSpeed": 0.5, "_animThreshold": 0.25},
        "children": [{"name": "filler", "CanvasRect": {"_size": [99, 26]}}]})");
    auto& bar = stage.Get<UiProgressBar>("bar");

    // The filler is 20 + (230 - 20 - 10) * value wide, here 70. A change equal to the threshold
    // still jumps.
    bar.SetWithAnim(0.25f);
    EXPECT_THAT(bar.FillerRt().Size(), IsAt(70, 26));
    EXPECT_EQ(bar.AnimDuration(), 0);

    // The value is clamped to 1, so the change is 0.75, which takes 0.75 / 0.5 = 1.5 s.
    bar.SetWithAnim(3);
    stage.Wait(0.5);
    EXPECT_EQ(bar.AnimDuration(), 1.5f);
    EXPECT_THAT(bar.FillerRt().Width(), testing::AllOf(testing::Gt(70), testing::Lt(220)));
    stage.Wait(1.1);
    EXPECT_THAT(bar.FillerRt().Size(), IsAt(220, 26));
    EXPECT_EQ(bar.AnimDuration(), 0);

    // This starts an animation of 1 s, which the jump has to stop. The wait outlasts it, so one
    // still running would move the filler off the width for 0.
    bar.SetWithAnim(0.5f);
    bar.SetWithoutAnim(-1);
    stage.Wait(2);
    EXPECT_THAT(bar.FillerRt().Size(), IsAt(20, 26));
}

TEST(UiIndicator, HopsFromItsRestOnlyWhileOnAndShown) {
    UiStage stage(R"({"name": "dot", "active": false, "position": [4, 10], "CanvasRect": {}, "UiIndicatorBase": {}})");
    auto& indicator = stage.Get<UiIndicatorBase>("dot");
    indicator.Turn(true);
    EXPECT_FALSE(indicator.GetObject().IsActive());

    // The second round shows that a hop cut off in mid-air, at 60 or higher, does not become the
    // new rest position.
    for (int showing = 0; showing < 2; ++showing) {
        indicator.OnShow();
        EXPECT_TRUE(indicator.GetObject().IsActive());
        stage.Wait(1);
        EXPECT_THAT(stage.Rt("dot").AnchoredPosition(), IsAt(4, 10));
        EXPECT_TRUE(stage.WaitUntil([&] { return stage.Rt("dot").AnchoredPosition().y >= 60; }, 1.8));
        indicator.Turn(false);
        EXPECT_FALSE(indicator.GetObject().IsActive());
        indicator.Turn(true);
        EXPECT_TRUE(indicator.GetObject().IsActive());
        indicator.OnHide();
        EXPECT_FALSE(indicator.GetObject().IsActive());
    }
    // The loop leaves the indicator on but hidden, so this tries the reverse: shown but off.
    indicator.Turn(false);
    indicator.OnShow();
    EXPECT_FALSE(indicator.GetObject().IsActive());
}

} // namespace
} // namespace PelluxUiKit
