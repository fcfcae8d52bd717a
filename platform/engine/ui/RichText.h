#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Color.h"

namespace Tovak::Engine {

// How a stretch of text is drawn.
struct TextStyle {
    bool bold = false;
    bool italic = false;
    Color color = Color::White();
    // In points: layout units for a UI label.
    float size = 36;
    // Drawn smaller and raised (see TextLayout).
    bool superscript = false;
    // Drawn in capitals.
    bool uppercase = false;
    // Room kept free at the right of the lines that start in this style: points, or a percentage of the
    // text's rectangle when marginRightPercent.
    float marginRight = 0;
    bool marginRightPercent = false;
    // The id of the link the text belongs to; empty outside links.
    std::string link;

    bool operator==(const TextStyle&) const = default;
};

// A stretch of text in one style; line breaks are '\n' in the text.
struct TextRun {
    std::string text;
    TextStyle style;

    bool operator==(const TextRun&) const = default;
};

// The text markup of labels. Tags are case-insensitive; a value follows the name after '=' or a space, bare
// or in double or single quotes:
// - <b>, <i>: bold and italic, until </b> and </i>;
// - <color=yellow>, <color=#FFEC19>, <color="white">, <color #FFEC19>: the HTML colours of
//   Color::TryParseHtml (names and #RGB, #RGBA, #RRGGBB, #RRGGBBAA), until </color>;
// - <size=80>, <size=7.5> in points, <size=120%>, <size="11%"> in percent of the text's own size, until
//   </size>;
// - <sup>: superscript until </sup>; <uppercase>: capitals until </uppercase>;
// - <margin-right=15%> (of the rectangle's width) or <margin-right=20> (points), until </margin-right> or
//   </margin>;
// - <link=id> or <link="id">: marks the text until </link> as the link with that id;
// - <br>: a line break;
// - <noparse>: the text up to </noparse> is taken as it is.
// Tags nest: each closing tag goes back to the value before its opening. A closing tag with nothing open
// is dropped. Anything else in angle brackets (an unknown tag, a value that does not parse, a '<' without
// a '>') is text.
namespace RichText {

// The runs of the markup, starting from the base style; with richText false the whole text is one run.
// Neighbouring runs of the same style are merged; empty runs are left out.
std::vector<TextRun> Parse(std::string_view markup, const TextStyle& base, bool richText = true);
// Text that shows as it is inside markup: every '<' is wrapped in <noparse>, so player text cannot open a
// tag.
std::string Escape(std::string_view text);
// The text the markup shows, without its tags.
std::string StripTags(std::string_view markup);

}  // namespace RichText

}  // namespace Tovak::Engine
