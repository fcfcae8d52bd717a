/*
 * Checks text measurement and layout against figures known from the DejaVu Sans design, so that
 * errors in scaling, wrapping or placing show up as wrong numbers. Labels are made on the
 * fixture's canvas by one helper; their text, size, style and rectangle are then changed and the
 * layout is read back as lines, glyphs and bounds. An expected width is design units times font
 * size divided by the em. The last two tests go below the labels to the font itself: its measuring
 * at changing sizes, and what it does when files are missing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/engine/testing/UiFixture.h"
#include "platform/engine/ui/Font.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/WorldText.h"

namespace Tovak::Engine {
namespace {

using Testing::Near;
using Testing::UiFixture;

// DejaVu Sans: 2048 units to the em; advances of its design in those units.
constexpr float Em = 2048;

// The rectangle is centred on its own origin with y pointing up, which the coordinates in the
// tests rely on: a size of 400 x 100 spans -200 to 200 across and -50 to 50 in height.
Label& MakeLabel(UiFixture& f, std::string text, float size, Vector2 rectSize) {
    RectTransform& rect = UiFixture::AddRect(f.canvasObject, "Label", {0.5f, 0.5f}, {0.5f, 0.5f},
                                             {0.5f, 0.5f}, {0, 0}, rectSize);
    Label& label = rect.Object().AddComponent<Label>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    return label;
}

// The layout keeps all glyphs in one flat list, and a line is a range in it given by its first
// glyph and a count. The space or line break at which a line ends is not among its glyphs, so the
// expected texts have no trailing space.
std::vector<std::u32string> LineTexts(const TextLayout& layout) {
    std::vector<std::u32string> lines;
    for (const TextLine& line : layout.Lines()) {
        std::u32string text;
        for (std::size_t i = 0; i < line.glyphCount; ++i) {
            text.push_back(layout.Glyphs()[line.firstGlyph + i].character);
        }
        lines.push_back(text);
    }
    return lines;
}

TEST(TextTests, KnownStringsMeasureAsTheFontIsDrawn) {
    struct Case {
        const char* text;
        float size;
        FontStyle style;
        // The sum of the text's advances at the size of one em, so one figure serves for every
        // size: 11831 units at 100 are 11831 * 100 / 2048 = 577.7.
        float designUnits;
    };
    const std::vector<Case> cases = {
        {"Hello World", 100, FontStyle::Normal, 11831},
        {"Hello World", 42, FontStyle::Normal, 11831},
        {"Hello World", 42, FontStyle::Bold, 13471},
        {"Hello World", 42, FontStyle::Italic, 11831},
        {"Hello World", 42, FontStyle::BoldItalic, 13471},
        {"Hello World", 7.5f, FontStyle::Normal, 11831},
        {"0123456789", 5.65f, FontStyle::Normal, 13030},
        {"The quick brown fox jumps over the lazy dog", 36, FontStyle::Normal, 46171},
        {"WWWW", 120, FontStyle::Bold, 9036},
    };
    UiFixture f;
    for (const Case& c : cases) {
        // The rectangle has no size at all, yet the preferred width is that of the whole line: it
        // is measured without regard to the rectangle.
        Label& label = MakeLabel(f, c.text, c.size, {0, 0});
        label.SetStyle(c.style);
        const float expected = c.designUnits * c.size / Em;
        EXPECT_TRUE(Near(label.PreferredWidth(), expected, 0.01f * expected)) << c.text << " at " << c.size;
        // One line: the font's line height, ascent plus descent (2384 units) rounded up by the face.
        EXPECT_TRUE(Near(label.PreferredHeight(), 2384 * c.size / Em, 0.02f * c.size))
            << c.text << " at " << c.size;
    }
    // Markup measures its styles: bold "Hello" and a regular " World".
    Label& mixed = MakeLabel(f, "<b>Hello</b> World", 42, {0, 0});
    // All regular would be 242.6 wide and all bold 276.3. The mixed text must lie between them by
    // more than a unit, so a markup style that was ignored or applied to the whole text fails one
    // of the two checks.
    EXPECT_GT(mixed.PreferredWidth(), 11831 * 42 / Em + 1);
    EXPECT_LT(mixed.PreferredWidth(), 13471 * 42 / Em - 1);

    // Ascent and descent add up to the line height used above: 1901 + 483 = 2384 units. At 42 that
    // is about 39.0 and 9.9, and the tolerance leaves room for the face's rounding.
    const FontLineMetrics metrics = Font::Default()->LineMetrics(FontStyle::Normal, 42);
    EXPECT_TRUE(Near(metrics.ascent, 1901 * 42 / Em, 0.3f));
    EXPECT_TRUE(Near(metrics.descent, 483 * 42 / Em, 0.3f));
    EXPECT_NE(Font::Default()->FacePath(FontStyle::BoldItalic).find("DejaVuSans-BoldOblique.ttf"),
              std::string::npos);
}

TEST(TextTests, LinesWrapAtSpacesAndInsideWordsLongerThanALine) {
    UiFixture f;
    Label& label = MakeLabel(f, "The quick brown fox jumps over the lazy dog", 36, {310, 400});
    // The first line takes 298.09 of the 310 available, so "fox" no longer fits behind it and
    // starts the next line.
    EXPECT_EQ(LineTexts(label.Layout()),
              (std::vector<std::u32string>{U"The quick brown", U"fox jumps over", U"the lazy dog"}));
    EXPECT_TRUE(Near(label.Layout().Lines()[0].box.width, 298.09f, 1.5f));
    const float lineHeight = label.Layout().Lines()[0].box.height;
    EXPECT_TRUE(Near(label.PreferredHeight(), 3 * lineHeight));

    // Forced breaks, and a word that cannot fit breaks where the line is full.
    label.SetText("Supercalifragilistic\nok");
    label.Object().TransformAs<RectTransform>().SetSizeDelta({150, 400});
    const auto lines = LineTexts(label.Layout());
    ASSERT_EQ(lines.size(), 4u);
    // Where exactly the word is cut is left open; joined again, the three pieces must give the
    // word without a lost or doubled letter. The forced break then puts "ok" on a line of its own.
    EXPECT_EQ(lines[0] + lines[1] + lines[2], U"Supercalifragilistic");
    EXPECT_EQ(lines[3], U"ok");
    for (const TextLine& line : label.Layout().Lines()) {
        // The small excess over 150 allows for rounding in float sums.
        EXPECT_LE(line.box.width, 150.01f);
    }

    // A no-break space keeps its words on one line; the line breaks at the space before them.
    label.SetText("The quick brown\u00A0fox");
    label.Object().TransformAs<RectTransform>().SetSizeDelta({310, 400});
    EXPECT_EQ(LineTexts(label.Layout()), (std::vector<std::u32string>{U"The quick", U"brown\u00A0fox"}));

    // Without wrapping, one line however narrow the rectangle.
    label.SetText("The quick brown fox");
    // The rectangle is still 310 wide, which held only "The quick brown" above, so it is the
    // switched-off wrapping that keeps this on one line.
    label.SetWordWrapping(false);
    EXPECT_EQ(label.LineCount(), 1u);
}

TEST(TextTests, AlignmentPlacesTheTextInItsRectangle) {
    // "Bingo!" at 40 is 129.8 wide; the rectangle is 400 x 100 about its centre.
    const float width = 6646 * 40 / Em;
    struct Case {
        TextAlignment alignment;
        float left;
        // The upper edge of the text. Bounds are given by their lower left corner, so the check
        // subtracts the height from it.
        float top;
    };
    UiFixture f;
    Label& label = MakeLabel(f, "Bingo!", 40, {400, 100});
    const float height = label.PreferredHeight();
    const std::vector<Case> cases = {
        {TextAlignment::TopLeft, -200, 50},
        {TextAlignment::Top, -width / 2, 50},
        {TextAlignment::TopRight, 200 - width, 50},
        {TextAlignment::Center, -width / 2, height / 2},
        {TextAlignment::BottomRight, 200 - width, -50 + height},
        {TextAlignment::Left, -200, height / 2},
    };
    for (const Case& c : cases) {
        label.SetAlignment(c.alignment);
        EXPECT_TRUE(Near(label.TextBounds(), {c.left, c.top - height, width, height}, 0.5f))
            << static_cast<int>(c.alignment);
    }
    // The alignment is still Left from the last case. An empty text therefore has its bounds at
    // the left edge, -200, at middle height, with no size, and its height is 0 and not that of one
    // line.
    label.SetText("");
    EXPECT_TRUE(Near(label.TextBounds(), {-200, 0, 0, 0}));
    EXPECT_EQ(label.PreferredHeight(), 0);
}

TEST(TextTests, OverflowSpacingAndMargins) {
    UiFixture f;
    Label& label = MakeLabel(f, "one\ntwo\nthree", 40, {300, 100});
    // About 46.6 at this size. Three lines need 139.7 and exceed the rectangle's 100, two need
    // 93.1 and fit, which is why truncation below keeps exactly two.
    const float lineHeight = label.PreferredHeight() / 3;
    EXPECT_EQ(label.LineCount(), 3u);
    EXPECT_FALSE(label.IsTruncated());
    label.SetOverflow(TextOverflow::Truncate);
    EXPECT_EQ(LineTexts(label.Layout()), (std::vector<std::u32string>{U"one", U"two"}));
    EXPECT_TRUE(label.IsTruncated());
    label.SetOverflow(TextOverflow::Overflow);
    label.SetLineSpacing(1.5f);
    // The spacing scales every line, the outer ones included: 3 * 1.5 = 4.5 line heights. The
    // second line then starts 1.5 line heights below the rectangle's top edge at 50.
    EXPECT_TRUE(Near(label.PreferredHeight(), 4.5f * lineHeight, 0.01f));
    EXPECT_TRUE(Near(label.Layout().Lines()[1].box.YMax(), 50 - 1.5f * lineHeight, 0.01f));

    // "Win big prizes" (282.7 at 40) fits in 300, not in the 255 left by a 15% right margin.
    label.SetLineSpacing(1);
    label.SetText("<margin-right=15%>Win big prizes");
    label.SetAlignment(TextAlignment::TopRight);
    EXPECT_EQ(LineTexts(label.Layout()), (std::vector<std::u32string>{U"Win big", U"prizes"}));
    // The margin takes 15% of 300, which is 45, from the right. The lines are set against the
    // margin and not against the rectangle, so they end at -150 + 255 = 105.
    EXPECT_TRUE(Near(label.Layout().Lines()[0].box.XMax(), -150 + 255, 0.01f));
    label.SetText("Win big prizes");
    EXPECT_EQ(label.LineCount(), 1u);
}

TEST(TextTests, SuperscriptAndCapitals) {
    UiFixture f;
    Label& label = MakeLabel(f, "4<sup>th</sup> <uppercase>any \u00fc\u0142</uppercase>", 50, {0, 0});
    const std::vector<TextGlyph>& glyphs = label.Layout().Glyphs();
    // Tags produce no glyphs. What remains is 4, t, h, a space, a, n, y, a space and two accented
    // letters, so index 5 is the "n" of "any". The last two show that capitals work beyond ASCII.
    ASSERT_EQ(glyphs.size(), 10u);
    EXPECT_EQ(std::u32string({glyphs[5].character, glyphs[6].character, glyphs[7].character,
                              glyphs[8].character, glyphs[9].character}),
              U"NY \u00dc\u0141");
    // A superscript has 0.6 of the surrounding size, 50 * 0.6 = 30, and is raised by 0.4 of it, 50
    // * 0.4 = 20. It starts right after the advance of the "4", 1303 units or 31.8.
    EXPECT_FLOAT_EQ(glyphs[1].size, 30);
    EXPECT_FLOAT_EQ(glyphs[1].origin.y - glyphs[0].origin.y, 20);
    EXPECT_TRUE(Near(glyphs[1].origin.x, 1303 * 50 / Em, 0.3f));
    EXPECT_TRUE(Near(glyphs[1].advance + glyphs[2].advance, 30.78f, 0.3f));
}

TEST(TextTests, LinksAreFoundUnderAPoint) {
    UiFixture f;
    // "Read " is 86.3 wide at 30, "the terms" 146.2.
    Label& label = MakeLabel(f, "Read <link=\"https://example.org/terms\">the terms</link>", 30, {600, 100});
    label.SetAlignment(TextAlignment::Left);
    const float middle = label.TextBounds().Center().y;
    // The left-aligned text starts at -300. A point 40 into it is still within "Read "; one at
    // 86.3 + 70 is in the middle of the link, which ends at 232.5. The same x far above the line
    // finds nothing.
    EXPECT_EQ(label.FindLink({-300 + 40, middle}), std::nullopt);
    EXPECT_EQ(label.FindLink({-300 + 86.3f + 70, middle}), "https://example.org/terms");
    EXPECT_EQ(label.FindLink({-300 + 86.3f + 70, middle + 100}), std::nullopt);
    EXPECT_EQ(label.Layout().Links(), std::vector<std::string>{"https://example.org/terms"});
    // On the overlay canvas, screen points are the canvas's pixels.
    EXPECT_EQ(label.FindLinkAtScreenPoint({540 - 300 + 150, 960 + middle}, nullptr),
              "https://example.org/terms");
    EXPECT_EQ(label.FindLinkAtScreenPoint({540 - 300 + 10, 960 + middle}, nullptr), std::nullopt);
}

TEST(TextTests, TheLayoutFollowsTheRectangleAndTheTextsColour) {
    UiFixture f;
    Label& label = MakeLabel(f, "The quick brown fox", 36, {1000, 100});
    label.SetColor(Color::Red());
    EXPECT_EQ(label.LineCount(), 1u);
    EXPECT_EQ(label.Layout().Glyphs()[0].color, Color::Red());
    // No explicit refresh is called: a changed rectangle alone must make the next read lay the
    // text out anew.
    label.Object().TransformAs<RectTransform>().SetSizeDelta({200, 100});
    EXPECT_EQ(label.LineCount(), 2u);
    label.SetText("<color=#00FF00>x</color>y");
    label.SetColor(Color::Blue());
    // A colour given by markup wins over the label's, even though the label's was set later. Only
    // the unmarked "y" follows SetColor.
    EXPECT_EQ(label.Layout().Glyphs()[0].color, Color::Green());
    EXPECT_EQ(label.Layout().Glyphs()[1].color, Color::Blue());
    EXPECT_EQ(label.PlainText(), "xy");
    // Another text's size in these settings.
    const Vector2 preferred = label.PreferredValues("The quick brown fox jumps over the lazy dog", 310);
    EXPECT_TRUE(Near(preferred.x, 46171 * 36 / Em, 0.01f * 811.6f));
    EXPECT_TRUE(Near(preferred.y, 3 * label.PreferredHeight(), 0.01f));
}

TEST(TextTests, WorldTextIsTenPointsToAUnit) {
    Testing::SceneFixture f;
    SceneObject& object = f.scene.CreateObject<RectTransform>("Number").Object();
    object.TransformAs<RectTransform>().SetSizeDelta({20, 5});
    WorldText& text = object.AddComponent<WorldText>();
    text.SetText("Hello World");
    text.SetFontSize(10);
    text.SetSortingOrder(101);
    // At size 10 one em is one unit, so the expected width is simply the design width over the em,
    // about 5.78 units.
    EXPECT_TRUE(Near(text.PreferredWidth(), 11831 / Em, 0.01f * 11831 / Em));
    EXPECT_TRUE(Near(text.TextBounds().x, -10));
    EXPECT_EQ(text.SortingOrder(), 101);
    EXPECT_EQ(text.Canvas(), nullptr);
}

TEST(TextTests, MeasuresDoNotDependOnTheOrderOfSizes) {
    // A face moves between sizes as it is measured; each size measures the same whatever came before it.
    const Font::Files files{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                            "DejaVuSans-BoldOblique.ttf"};
    // Some sizes come twice and large ones stand next to small ones, so that a value left over
    // from the previous size would be noticed.
    const std::vector<float> sizes = {42, 7.5f, 120, 42, 36.2f, 7.5f, 200};
    struct Measure {
        float advance;
        FontLineMetrics metrics;
    };
    // Adds a bold and a regular advance, so one number depends on two faces at the given size.
    auto measure = [](const Font& font, float size) {
        return Measure{
            font.Advance(FontStyle::Bold, size, U'W') + font.Advance(FontStyle::Normal, size, U'g'),
            font.LineMetrics(FontStyle::Normal, size)};
    };
    const auto interleaved = Font::FromFiles("Interleaved", files);
    std::vector<Measure> measured;
    for (const float size : sizes) {
        measured.push_back(measure(*interleaved, size));
    }
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // A family of its own for each size measures it first.
        const auto alone = Font::FromFiles("Alone", files);
        const Measure expected = measure(*alone, sizes[i]);
        EXPECT_FLOAT_EQ(measured[i].advance, expected.advance) << sizes[i];
        EXPECT_FLOAT_EQ(measured[i].metrics.ascent, expected.metrics.ascent) << sizes[i];
        EXPECT_FLOAT_EQ(measured[i].metrics.descent, expected.metrics.descent) << sizes[i];
        EXPECT_FLOAT_EQ(measured[i].metrics.lineHeight, expected.metrics.lineHeight) << sizes[i];
        // And again after the others, from what was measured.
        const Measure again = measure(*interleaved, sizes[i]);
        EXPECT_FLOAT_EQ(again.advance, expected.advance) << sizes[i];
        EXPECT_FLOAT_EQ(again.metrics.ascent, expected.metrics.ascent) << sizes[i];
    }
    // The sizes really differ: the ascent grows with the size.
    EXPECT_GT(measured[2].metrics.ascent, 10 * measured[1].metrics.ascent);
}

TEST(TextTests, AFamilyWithoutFilesMeasuresWithFixedProportions) {
    Core::ConsoleCapture console;
    const auto missing = Font::FromFiles("Nowhere", {"NoSuchFont.ttf", "", "", ""});
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "Nowhere"));
    // Without a file each character is given a fixed 0.6 of the size, so 6 at size 10.
    EXPECT_FLOAT_EQ(missing->Advance(FontStyle::Bold, 10, U'x'), 6);
    EXPECT_TRUE(missing->FacePath(FontStyle::Normal).empty());
    // A family missing only its bold italic face takes its bold face.
    const auto partial = Font::FromFiles("Partial", {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "", ""});
    EXPECT_EQ(partial->FacePath(FontStyle::BoldItalic), partial->FacePath(FontStyle::Bold));
    EXPECT_EQ(partial->FacePath(FontStyle::Italic), partial->FacePath(FontStyle::Normal));
    // The same file name is found when given alone, but a path that does not exist is not replaced
    // by a search for its last part.
    EXPECT_EQ(Font::FindFile("/no/such/DejaVuSans.ttf"), "");
}

}  // namespace
}  // namespace Tovak::Engine
