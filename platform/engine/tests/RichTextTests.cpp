/*
 * Checks the rich text parser, which turns markup into runs of text that each carry a complete
 * style. Expected styles are made by changing single fields of one base style, so a tag that
 * touches another field fails the comparison. The tests go from valid tags to malformed ones that
 * must stay visible as text, then to very long input, and end with escaped text that must come
 * back unchanged inside markup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ui/RichText.h"

namespace Tovak::Engine {
namespace {

// The size of 40 is what percentages are taken of: 120% gives 48 and 11% gives 4.4. White as the
// base colour makes a run tagged "white" equal to an untagged one.
TextStyle Base() {
    TextStyle base;
    base.size = 40;
    base.color = Color::White();
    return base;
}

// Applies the change to a fresh base style, so an expected run differs from plain text only in the
// fields the lambda sets.
TextStyle With(const std::function<void(TextStyle&)>& change) {
    TextStyle style = Base();
    change(style);
    return style;
}

TEST(RichTextTests, EveryTagAndItsForms) {
    const Color yellow = Color::Yellow();
    const Color gold = *Color::TryParseHtml("#FFEC19");
    struct Case {
        const char* markup;
        std::vector<TextRun> runs;
    };
    // Tags nest: a closing tag returns to the style before its opening one, so "c" is black again
    // after the yellow "b", and "still" stays bold after the inner </b>. Neighbouring text of
    // equal style is one run, which is why "nestedstill" is not split and <br> just adds a newline
    // to its run.
    const std::vector<Case> cases = {
        {"plain", {{"plain", Base()}}},
        {"<b>Bold</b> and <i>italic</i>",
         {{"Bold", With([](TextStyle& s) { s.bold = true; })},
          {" and ", Base()},
          {"italic", With([](TextStyle& s) { s.italic = true; })}}},
        {"<B><b>nested</b>still</B>", {{"nestedstill", With([](TextStyle& s) { s.bold = true; })}}},
        {"<color=yellow>a</color>", {{"a", With([&](TextStyle& s) { s.color = yellow; })}}},
        {"<color=#FFEC19>a</color>", {{"a", With([&](TextStyle& s) { s.color = gold; })}}},
        {"<color=\"white\">a</color>", {{"a", Base()}}},
        {"<color #FFEC19>a</color>b", {{"a", With([&](TextStyle& s) { s.color = gold; })}, {"b", Base()}}},
        {"<color='black'>a<color=yellow>b</color>c</color>",
         {{"a", With([](TextStyle& s) { s.color = Color::Black(); })},
          {"b", With([&](TextStyle& s) { s.color = yellow; })},
          {"c", With([](TextStyle& s) { s.color = Color::Black(); })}}},
        {"<size=120%>a</size>", {{"a", With([](TextStyle& s) { s.size = 48; })}}},
        {"<size=\"11%\">7</size>\nPicks",
         {{"7", With([](TextStyle& s) { s.size = 4.4f; })}, {"\nPicks", Base()}}},
        {"<size=80>a<size=7.5>b</size>c</size>",
         {{"a", With([](TextStyle& s) { s.size = 80; })},
          {"b", With([](TextStyle& s) { s.size = 7.5f; })},
          {"c", With([](TextStyle& s) { s.size = 80; })}}},
        {"4<sup>th</sup>", {{"4", Base()}, {"th", With([](TextStyle& s) { s.superscript = true; })}}},
        {"Daub <br>All", {{"Daub \nAll", Base()}}},
        {"<uppercase>any</uppercase>", {{"any", With([](TextStyle& s) { s.uppercase = true; })}}},
        {"<margin-right=15%><size=5>9</size></margin>", {{"9", With([](TextStyle& s) {
                                                              // The margin keeps the written number and a flag for
                                                              // the percent sign, unlike a size, whose percentage
                                                              // is worked out at once. The plain </margin> closes
                                                              // <margin-right>.
                                                              s.marginRight = 15;
                                                              s.marginRightPercent = true;
                                                              s.size = 5;
                                                          })}}},
        {"read <link=\"https://example.org/terms\">the terms</link>.",
         {{"read ", Base()},
          {"the terms", With([](TextStyle& s) { s.link = "https://example.org/terms"; })},
          {".", Base()}}},
        {"<noparse><b></noparse>", {{"<b>", Base()}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RichText::Parse(c.markup, Base()), c.runs) << c.markup;
    }
}

TEST(RichTextTests, WhatIsNotATagIsText) {
    // An opening tag with a bad value stays as text, yet a closing tag with nothing to close is
    // dropped: "<color=notacolour>x</color>" loses only its end. In "<<b>x</b>" the first bracket
    // is text and the tag after it still counts.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"a < b", "a < b"},
        {"<unknown>x</unknown>", "<unknown>x</unknown>"},
        {"<color=notacolour>x</color>", "<color=notacolour>x"},
        {"<size=big>x", "<size=big>x"},
        {"<size=-5>x", "<size=-5>x"},
        {"<size=>x", "<size=>x"},
        {"<b=1>x", "<b=1>x"},
        {"<<b>x</b>", "<x"},
        {"</b>closed before it opens", "closed before it opens"},
        {"<b>unclosed", "unclosed"},
        {"3 <> 4", "3 <> 4"},
        {"no end <b", "no end <b"},
        {"<noparse>never closed <b>", "never closed <b>"},
    };
    for (const auto& [markup, text] : cases) {
        EXPECT_EQ(RichText::StripTags(markup), text) << markup;
    }
    // With rich text off, tags are text too.
    EXPECT_EQ(RichText::Parse("<b>x</b>", Base(), false), (std::vector<TextRun>{{"<b>x</b>", Base()}}));
}

TEST(RichTextTests, LongRunsOfUnclosedBracketsAreReadInOnePass) {
    // Each '<' used to look for its '>' to the end of the text again: 1 MB of these took seconds.
    const std::size_t size = 1 << 20;
    const std::vector<std::string> markups = {
        std::string(size, '<'),
        std::string(size, '<') + ">",
        std::string(size / 2, '<') + std::string(size / 2, '>'),
        [&] {
            // Four characters at a time reach 1,048,576 exactly, after 262,144 rounds, with no '>'
            // anywhere.
            std::string many;
            while (many.size() < size) {
                many += "<b x";
            }
            return many;
        }(),
        "<noparse>" + std::string(size, '<'),
    };
    for (const std::string& markup : markups) {
        std::string shown;
        for (const TextRun& run : RichText::Parse(markup, Base())) {
            shown += run.text;
        }
        // The opening <noparse>, nine characters long, is the one tag in these texts; all other
        // characters must be shown. Comparing lengths keeps a failure message short.
        EXPECT_EQ(shown.size(), markup.size() - (markup.starts_with("<noparse>") ? 9 : 0));
    }
}

TEST(RichTextTests, EscapedPlayerTextCannotOpenTags) {
    const std::vector<std::string> texts = {
        "<b>shout</b>",
        "<color=red>red</color>",
        "</noparse><b>out</b>",
        "<noparse>",
        "a<b",
        "plain",
        "",
        "<link=\"https://evil.example\">click</link>",
    };
    for (const std::string& text : texts) {
        // The yellow tag around the text gives the check something to lose: if a tag in the text
        // took effect, a run would turn red, bold or into a link. The text with its own </noparse>
        // tries to end a section in which tags are not read.
        const std::string markup = "<color=yellow>" + RichText::Escape(text) + "</color>";
        const std::vector<TextRun> runs = RichText::Parse(markup, Base());
        std::string shown;
        for (const TextRun& run : runs) {
            // The text may come back in several runs, so the pieces are joined before they are
            // compared.
            shown += run.text;
            EXPECT_EQ(run.style, With([](TextStyle& s) { s.color = Color::Yellow(); })) << text;
        }
        EXPECT_EQ(shown, text);
    }
}

}  // namespace
}  // namespace Tovak::Engine
