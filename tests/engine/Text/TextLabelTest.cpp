/*
 * Checks text labels from their line breaks down to the pixels they leave on the screen. Make
 * loads a scene with one label from JSON fields; Lines then reads the layout back as strings, and
 * BoxOf captures a frame and measures where a colour landed. The later tests fill the shared glyph
 * area on purpose and watch its generation number, which stays at 0 until the area has had to
 * start over.
 */
#include "engine/Text/TextLabel.h"

#include "engine/Localization/Localization.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Text/Font.h"
#include "support/TestEngine.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace Loom;
using testing::ElementsAre;

class TextLabelTest : public testing::Test {
protected:
    /// A 400x200 label in the middle of a black screen, where it spans 170..370 by 430..530.
    TextLabel& Make(std::string_view fields) {
        // A test may call Make more than once. The former scene is switched off first, or its
        // letters would be captured together with the new ones.
        if (_scene)
            _scene->SetActive(false);
        _scene = _engine.Load(fmt::format(R"({{ "Canvas": {{ "_isScreenSpace": true }}, "children": [
            {{ "CanvasRect": {{ "_size": [400, 200] }}, "TextLabel": {{ {} }} }} ] }})",
                                          fields));
        return *_scene->FindInChildren<TextLabel>();
    }

    static std::vector<std::string> Lines(const TextLabel& label) {
        std::vector<std::string> lines;
        const TextLayout& layout = label.Layout();
        for (const TextLayout::Line& line : layout.Lines()) {
            lines.emplace_back();
            // End is exclusive. The cast keeps one byte per character, so the texts compared
            // through Lines have to be ASCII.
            for (std::size_t i = line.First; i < line.End; ++i)
                lines.back() += static_cast<char>(layout.Chars()[i].Code);
        }
        return lines;
    }

    /// The box around the pixels of exactly one colour.
    Rect BoxOf(Pixel color) {
        const Picture picture = _engine.Capture();
        // The corners start inside out, so the first matching pixel sets both. If the colour is
        // absent they stay that way, and the box is no usable rectangle.
        Vector2 min(picture.Width, picture.Height);
        Vector2 max(0, 0);
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                if (picture.At(x, y) == color) {
                    min = Vector2(std::min<float>(min.x, x), std::min<float>(min.y, y));
                    // The upper corner lies past the pixel, so a single pixel makes a box of size
                    // 1 and not 0.
                    max = Vector2(std::max<float>(max.x, x + 1), std::max<float>(max.y, y + 1));
                }
            }
        }
        return Rect::FromCorners(min, max);
    }

    static constexpr Pixel White{255, 255, 255, 255};
    static constexpr Pixel Red{255, 0, 0, 255};

    Testing::TestEngine _engine;
    Ref<SceneObject> _scene;
};

TEST_F(TextLabelTest, WrapsAtSpacesAndHyphensAndOnlyThenInsideAWord) {
    TextLabel& label = Make(R"("_text": "mmmm")");
    // Makes the rectangle exactly as wide as four m, which is the line length that the cases below
    // count on.
    label.GetRect().SetSizeDelta(label.PreferredSize());
    // Spaces at a wrap are dropped, however many there are, but a space after an explicit line
    // break stays. A hyphen remains on the line it ends. A word of six m first moves to a line of
    // its own and is only then split, into four and two.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"mmmm", {"mmmm"}},
        {"mmmm   mm m", {"mmmm", "mm m"}},
        {"mm-mmm", {"mm-", "mmm"}},
        {"mm -mm", {"mm", "-mm"}},
        {"m mmmmmm", {"m", "mmmm", "mm"}},
        {"\nm\n\n m", {"", "m", "", " m"}},
        {"", {}},
    };
    for (const auto& [text, lines] : cases) {
        label.SetText(text);
        EXPECT_EQ(Lines(label), lines) << text;
    }

    label.SetText("mm");
    // Narrower than a single letter: each line must still take one character, or the layout would
    // never get to the end of the text.
    label.GetRect().SetSizeDelta({1, 1});
    EXPECT_THAT(Lines(label), ElementsAre("m", "m"));
}

TEST_F(TextLabelTest, PreferredSizeFollowsTheTextButNotTheScreenOrTheRectangle) {
    TextLabel& label = Make(R"("_text": "Send all the dolls into the battle")");
    const Vector2 size = label.PreferredSize();
    // The preferred size is that of unwrapped text, so it may exceed the 400 units of the
    // rectangle and is one line of 50 high. PreferredHeight does wrap at the rectangle's width,
    // hence two lines and 100.
    EXPECT_GT(size.x, 400);
    EXPECT_EQ(size.y, 50);
    EXPECT_EQ(label.PreferredHeight(), 100);

    _engine->ResizeScreen(1080, 2400);
    _engine.Capture();
    EXPECT_EQ(label.PreferredSize(), size);
    EXPECT_EQ(Lines(label).size(), 2u) << "measuring leaves no trace in what is shown";

    label.SetFontSize(80);
    EXPECT_EQ(label.PreferredSize(), size * 2.f);
    // Half of 80 is the 40 that the label started with, so the first measurement must come back
    // exactly.
    label.SetText("<size=50%>" + label.Text());
    EXPECT_EQ(label.PreferredSize(), size);
    EXPECT_LT(_engine->Font().Kerning('A', 'V'), 0);
}

TEST_F(TextLabelTest, ShrinksJustEnoughToFitWithoutBreakingAWord) {
    TextLabel& label = Make(R"("_text": "Buy", "_fontSize": 80, "_minFontSize": 20)");
    EXPECT_EQ(label.Layout().Scale(), 1);

    label.SetText("Automatically");
    EXPECT_THAT(Lines(label), ElementsAre("Automatically"));
    // The tolerance reaches from 394 to 400: the word nearly fills the width but doesn't go beyond
    // it.
    EXPECT_NEAR(label.Layout().Size().x, 397, 3);

    label.SetText("a\nb\nc\nd");
    // Here the height is the limit. Four lines at size 80 would need 400 units, and the rectangle
    // has 200.
    EXPECT_NEAR(label.Layout().Size().y, 198, 2);

    label.SetText(std::string(2000, 'm'));
    // The scale stops at the minimum size, 20 / 80 = 0.25, even though the text still doesn't fit.
    EXPECT_EQ(label.Layout().Scale(), 0.25f);
}

TEST_F(TextLabelTest, AKeyFollowsTheLocaleUntilATextIsSet) {
    _engine.WriteAsset("strings/en/MainStringTable.json", R"({"buy": "Buy"})");
    _engine.WriteAsset("strings/pt/MainStringTable.json", R"({"buy": "Comprar"})");
    TextLabel& label = Make(R"("_key": "buy")");
    EXPECT_EQ(label.Text(), "Buy");
    // The label is inactive while the locale changes, so it must give the new text when asked and
    // not depend on being shown.
    _scene->SetActive(false);
    _engine->Localization().Select({"pt"});
    EXPECT_EQ(label.Text(), "Comprar");

    label.SetText("12");
    _engine->Localization().Select({"en"});
    EXPECT_EQ(label.Text(), "12");
}

TEST_F(TextLabelTest, IsDrawnWhereItIsAlignedWithItsOutlineAroundIt) {
    Make(R"("_text": "H", "_fontSize": 120, "_outlineWidth": 12, "_outlineColor": "#FF0000")");
    const Rect letter = BoxOf(White);
    const Rect outline = BoxOf(Red);
    // The label's 400x200 units cover 200x100 pixels, so one unit is half a pixel. An outline of
    // 12 units is therefore 6 pixels on each side, and its box is 12 pixels larger than the
    // letter's.
    EXPECT_LT(Distance(letter.Center(), {270, 480}), 1.5f);
    EXPECT_LT(Distance(outline.Center(), {270, 480}), 1.5f);
    EXPECT_LT(Distance(outline.Size(), letter.Size() + 12.f), 3);
    // The letter and its outline have to go out together in a single draw call.
    EXPECT_EQ(_engine->Render().DrawCalls(), 1);

    Make(R"("_text": "H", "_fontSize": 120, "_align": "Left", "_verticalAlign": "Top")");
    // Y grows upwards, so the top left corner of the label is (170, 530). The letter keeps a small
    // distance from it, and the last case mirrors the same distances at the bottom right.
    EXPECT_LT(Distance({BoxOf(White).X, BoxOf(White).Max().y}, {175, 517}), 3);
    Make(R"("_text": "<color=red>H", "_fontSize": 120, "_align": "Right", "_verticalAlign": "Bottom")");
    EXPECT_LT(Distance({BoxOf(Red).Max().x, BoxOf(Red).Y}, {365, 443}), 3);
}

TEST_F(TextLabelTest, OutlinedTextInManySizesFitsIntoTheGlyphAreaAtOnce) {
    _engine->ResizeScreen(1080, 2400);
    TextLabel& label = Make(R"("_outlineWidth": 6)");
    label.GetRect().SetSizeDelta({1000, 2000});
    std::string text = "<size=150>Victory!";
    for (const int size : {30, 40, 48, 56, 80})
        text += fmt::format("</size><size={}> 0123456789 Level Wave Buy Merge Send all units", size);
    label.SetText(text);
    _engine.Capture();
    EXPECT_EQ(_engine->Render().Glyphs().Generation(), 0);
}

TEST_F(TextLabelTest, LooksTheSameAfterTheGlyphAreaHasFilledUp) {
    TextLabel& label = Make(R"("_text": "Wave 3", "_outlineWidth": 4)");
    const Picture before = _engine.Capture();

    label.SetFontSize(400);
    // Each round asks for one more character at sizes 400 and 300 until the area starts over. The
    // assertion ends the loop if the printable ASCII characters run out first.
    for (char32_t code = '!'; _engine->Render().Glyphs().Generation() == 0; ++code) {
        ASSERT_LT(code, 0x7Fu);
        label.SetText(fmt::format("{0}<size=75%>{0}", static_cast<char>(code)));
        label.GetRect().SetSizeDelta({});
        _engine.Capture();
    }

    label.SetFontSize(40);
    label.SetText("Wave 3");
    EXPECT_TRUE(_engine.Capture().Pixels == before.Pixels);
}

TEST_F(TextLabelTest, AFrameWithMoreGlyphsThanTheAreaHoldsIsOnlyCoarser) {
    Make(R"("_text": "Wave", "_fontSize": 130, "_color": "#FF0000")");
    // The reference box, taken while the word has the glyph area to itself.
    const Rect word = BoxOf(Red);

    SceneObject& crowd = _engine.Load(R"({ "Canvas": { "_isScreenSpace": true } })");
    // 94 characters with two outline widths make 188 large glyphs wanted in the same frame, which
    // can't be spread over several generations.
    for (char code = '!'; code < 0x7F; ++code) {
        for (const char* fields : {R"("_outlineWidth": 40)", R"("_outlineWidth": 80)"}) {
            const auto json = fmt::format(R"({{ "TextLabel": {{ "_fontSize": 400, {} }} }})", fields);
            SceneObject& letter = _engine->Scene().Copy(_engine.Load(json), crowd);
            letter.SetLocalPosition({0, 700});
            letter.GetComponent<TextLabel>().SetText(std::string(1, code));
        }
    }
    // Coarser glyphs may shift the two corners by less than 8 pixels in total, so the word stays
    // in place and keeps its size.
    EXPECT_LT(Distance(BoxOf(Red).Min(), word.Min()) + Distance(BoxOf(Red).Max(), word.Max()), 8);
    const int generation = _engine->Render().Glyphs().Generation();
    _engine.Capture();
    // Drawing the same crowded frame again must not start the area over, or it would be refilled
    // on each frame.
    EXPECT_EQ(_engine->Render().Glyphs().Generation(), generation);

    crowd.SetActive(false);
    // Once the crowd is hidden, the word gets its full detail back within a few frames, and the
    // box is equal again and not just close.
    for (int frame = 0; frame < 5; ++frame)
        _engine.Capture();
    EXPECT_EQ(BoxOf(Red), word);
}

TEST_F(TextLabelTest, TheOutlineAndShadowDontShowThroughFadingLetters) {
    Make(R"("_text": "I", "_fontSize": 300, "_color": "#00FF0080", "_outlineWidth": 30, "_outlineColor": "#FF0000",
        "_shadowOffset": [0, -9])");
    const Pixel middle = _engine.Capture().At(270, 480);
    // The letter's alpha of 0x80 over black gives a green of 128. Red in this pixel would mean
    // that the outline was blended in beneath the letter.
    EXPECT_NEAR(middle.G, 128, 2);
    EXPECT_LT(middle.R, 8);
}

} // namespace
