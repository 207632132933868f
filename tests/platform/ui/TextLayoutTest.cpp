/*
 * Tests text in two stages without a scene: Markup::Parse turns tagged text into plain characters
 * with styles and links, and TextLayout shapes the result and breaks it into lines. Styles and
 * link ranges are indexed by character after the tags are gone, not by byte, which is why many
 * inputs contain umlauts. Widths are compared with those of other shaped strings rather than with
 * fixed numbers, so the expectations do not depend on the metrics of the font.
 */
#include "platform/ui/text/TextLayout.h"

#include "support/Scaling.h"

#include <gmock/gmock.h>

namespace orvanta::platform {
namespace {

using testing::ElementsAre;

TextLayout Shaped(std::string_view text) {
    return {Markup::Parse(text), {.size = 20}};
}

// Lines hold a first index and a count into the layout's characters, so the text is gathered from
// there and encoded as UTF-8 for comparison.
std::vector<std::string> LinesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLine& line : layout.GetLines()) {
        std::u32string codes;
        for (int i = 0; i < line.characterCount; ++i) {
            codes += layout.Characters()[line.firstCharacter + i].code;
        }
        lines.push_back(EncodeUtf8(codes));
    }
    return lines;
}

TEST(Markup, KnownTagsGoAndAllElseStays) {
    // Something that is not a known, well-formed tag stays as text, like the size that is no
    // number. In "1 <<i>2" the first bracket is literal and the second opens a tag. An invalid
    // byte becomes U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>Größe</b><br>2", "Größe\n2"},
        {"a < b > c", "a < b > c"},
        {"<size=big>x</size>", "<size=big>x</size>"},
        {"1 <<i>2", "1 <2"},
        {"<color=#ff0000>open", "open"},
        {"bad \xff byte <", "bad \uFFFD byte <"},
    };
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(EncodeUtf8(Markup::Parse(text).characters), plain);
    }
}

TEST(Markup, LinksCountCharactersAndStylesNest) {
    // Without the tags this reads "Ü AßC xy": the link starts at index 2 and covers A, ß and C, x
    // is at 6 and y at 7.
    const Markup markup = Markup::Parse("Ü <link=\"terms\"><b>A</b>ßC</link> <size=30>x</size>y");
    ASSERT_EQ(markup.links.size(), 1u);
    EXPECT_EQ(markup.links[0].id, "terms");
    EXPECT_EQ(markup.links[0].firstCharacter, 2);
    EXPECT_EQ(markup.links[0].characterCount, 3);
    EXPECT_TRUE(markup.styles[2].bold);
    EXPECT_FALSE(markup.styles[3].bold);
    EXPECT_EQ(markup.styles[6].size, 30);
    EXPECT_FALSE(markup.styles[7].size);
}

// Tags that stay open, and closing tags that match one deep down or none, are as cheap as any.
TEST(Markup, ParsingGrowsLinearlyWithTheTags) {
    struct Case {
        const char* first;
        const char* second;
        const char* third;
    };
    // The rows stand for tags left open, closing tags without a partner, and closing tags whose
    // partner lies below many others. Each part is repeated count times before the next one
    // begins.
    for (const Case& row : {Case{"<b>x", "", ""}, {"<i>", "</b>", "y"}, {"<i>", "<u>", "</i>z"}}) {
        const double growth = GrowthOverFourfold(20000, [&](int count) {
            std::string text;
            for (const char* part : {row.first, row.second, row.third}) {
                for (int index = 0; index < count; ++index) {
                    text += part;
                }
            }
            // The lambda copies the text, as the local string is gone by the time it runs.
            return [text] { EXPECT_FALSE(Markup::Parse(text).characters.empty()); };
        });
        EXPECT_LT(growth, kMostLinearGrowth) << row.first << row.second << row.third;
    }
    // The first closing tag ends the inner italic, so b is still italic. The second reaches past
    // the open underline to the outer italic, and c stays underlined.
    const Markup markup = Markup::Parse("<i><u><i>a</i>b</i>c</u>d");
    EXPECT_TRUE(markup.styles[1].italic && markup.styles[1].underline);
    EXPECT_FALSE(markup.styles[2].italic);
    EXPECT_TRUE(markup.styles[2].underline);
    EXPECT_FALSE(markup.styles[3].underline);
    const Markup sizes = Markup::Parse("<size=10>a<color=#ff0000><size=20>b</size>c</color>d");
    EXPECT_EQ(sizes.styles[1].size, 20);
    EXPECT_EQ(sizes.styles[2].size, 10);
    EXPECT_TRUE(sizes.styles[2].color);
    EXPECT_FALSE(sizes.styles[3].color);
}

TEST(TextLayout, KernsPairs) {
    EXPECT_LT(Shaped("AV").Size().x, Shaped("A").Size().x + Shaped("V").Size().x - 0.5f);
}

TEST(TextLayout, BreaksAtBlanksAndHyphensAndOnlyThenInsideWords) {
    TextLayout layout = Shaped("one two Solar-Module\n\nend");
    // The width is exactly that of the first line, so a line that just fits must not break. The
    // blank after "two" belongs to no line, and the empty line between the breaks counts towards
    // the five of 26.
    layout.Wrap(Shaped("one two").Size().x);
    EXPECT_THAT(LinesOf(layout), ElementsAre("one two", "Solar-", "Module", "", "end"));
    EXPECT_FALSE(layout.SplitsAWord());
    EXPECT_FLOAT_EQ(layout.Size().y, 5 * 26);

    layout = Shaped("abc");
    // Even with no width a line takes one character, so wrapping comes to an end.
    layout.Wrap(0);
    EXPECT_THAT(LinesOf(layout), ElementsAre("a", "b", "c"));
    EXPECT_TRUE(layout.SplitsAWord());
}

TEST(TextLayout, TruncatesWithAnEllipsis) {
    TextLayout layout = Shaped("one two <link=a>three</link>");
    const float width = Shaped("one two…").Size().x + 1;
    layout.Wrap(width);
    // A height of 30 holds one line of 26 but not two. The link remains in the list with no
    // characters, as its whole text was cut.
    layout.Truncate(width, 30);
    EXPECT_THAT(LinesOf(layout), ElementsAre("one two…"));
    EXPECT_EQ(layout.Links()[0].characterCount, 0);
}

}
}
