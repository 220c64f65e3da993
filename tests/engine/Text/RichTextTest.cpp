/*
 * Tests how marked-up text turns into a list of characters, each with a size and an optional
 * colour. Parse runs the parser and Shown reduces its result to plain code points, so the checks
 * on tags and malformed UTF-8 compare strings, while the checks on nesting read the styles
 * directly.
 */
#include "engine/Text/RichText.h"

#include <gmock/gmock.h>

namespace {

using namespace Loom;

std::vector<StyledChar> Parse(std::string_view text, bool isRich = true) {
    std::vector<StyledChar> chars;
    ParseRichText(text, isRich, 40, chars);
    return chars;
}

std::u32string Shown(std::string_view text, bool isRich = true) {
    std::u32string shown;
    for (const StyledChar& styled : Parse(text, isRich))
        shown += styled.Code;
    return shown;
}

TEST(RichText, ShowsEverythingButTheTagsThatItKnows) {
    // Unknown or malformed tags stay visible as text, while a known closing tag with nothing to
    // close vanishes. Each undecodable byte becomes its own U+FFFD, so the cut-off pair E2 82
    // gives two.
    const std::pair<std::string_view, std::u32string> cases[] = {
        {"a<color=red>b</color><br>c", U"ab\nc"},
        {"<allcaps>ação ÷ ёжик x1</allcaps>y", U"AÇÃO ÷ ЁЖИК X1y"},
        {"Ref<int> 1 < 2 <", U"Ref<int> 1 < 2 <"},
        {"<color=#12><size=big><size=0><size=nan>", U"<color=#12><size=big><size=0><size=nan>"},
        {"</color></size></allcaps>a", U"a"},
        {"<noparse><br></noparse><br><noparse><br>", U"<br>\n<br>"},
        {"\xFF"
         "a\xD0"
         "b\xE2\x82",
         U"\uFFFDa\uFFFDb\uFFFD\uFFFD"},
        {"\xC0\x80\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"€😀", U"€😀"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(Shown(text), shown) << text;
}

TEST(RichText, TagsCanBeEscapedOrSwitchedOff) {
    constexpr std::string_view Text = "</noparse><color=red><noparse>";
    EXPECT_EQ(Shown(Text, false), U"</noparse><color=red><noparse>");
    EXPECT_EQ(Shown(EscapeRichText(Text)), Shown(Text, false));
}

TEST(RichText, StylesNestAndEndWithTheirTags) {
    std::vector<std::string> colors;
    for (const StyledChar& styled : Parse("a<color=#11223344>b<color=\"red\">c</color>d</color>e"))
        colors.push_back(styled.Color ? styled.Color->ToHex() : "own");
    EXPECT_THAT(colors, testing::ElementsAre("own", "11223344", "FF0000FF", "11223344", "own"));

    std::vector<float> sizes;
    // Percentages and signed sizes count from the base size of 40 and not from the enclosing tag:
    // 75 % inside 50% gives 30, and +5 inside 12 gives 45.
    for (const StyledChar& styled : Parse("<size=50%>a<size=75 %>b</size>c</size>d<size=12>e<size=+5>f<size=-5>g"))
        sizes.push_back(styled.Size);
    EXPECT_THAT(sizes, testing::ElementsAre(20, 30, 20, 40, 12, 45, 35));
}

TEST(RichText, AnyNumberOfUnclosedTagsKeepsTheLatestInForce) {
    std::string text;
    for (int size = 1; size <= 100; ++size)
        text += "<size=" + std::to_string(size) + ">";
    EXPECT_EQ(Parse(text + "a").at(0).Size, 100);
}

} // namespace
