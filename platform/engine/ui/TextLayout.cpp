/*
 * Turns styled runs into placed glyphs, lines and link ids. Build first flattens the runs into one
 * array of characters with their advances, then cuts that array into index ranges by width,
 * measures each range, counts the lines that are kept, and places those from the top down, with y
 * growing upward. The stages must run in this order: the vertical start depends on the total
 * height of the kept lines, and a superscript can change a line's height. LinkAt later searches
 * the glyph boxes that Build stored.
 */
#include "platform/engine/ui/TextLayout.h"

#include <algorithm>

namespace Tovak::Engine {

namespace {

// Slack in local units, so that rounding in the summed advances or heights does not wrap or cut
// off a line that fits exactly.
constexpr float Tolerance = 1e-3f;

// The characters of UTF-8 text; a byte that does not start or continue a character well reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The high bits of the first byte give the character's length: 0xE2 >> 4 is 0xE, so three
        // bytes. Zero marks a byte that cannot start a character, such as a stray continuation
        // byte.
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        // Keeps the payload bits of the first byte; each later byte adds six. E2 82 AC goes 0x2,
        // 0x82, 0x20AC. With length 0 the value is never used.
        char32_t character = length == 1   ? lead
                             : length == 2 ? lead & 0x1F
                             : length == 3 ? lead & 0x0F
                                           : lead & 0x07;
        // Checked before the loop, so that a character cut short at the end of the text is not
        // read past it.
        bool valid = length > 0 && at + static_cast<std::size_t>(length) <= text.size();
        for (int i = 1; valid && i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
            valid = (next >> 6) == 0x2;
            character = (character << 6) | (next & 0x3F);
        }
        if (!valid) {
            decoded.push_back(U'\uFFFD');
            // Skips one byte only, so that a good character right after a bad byte is still read:
            // E2 41 gives U+FFFD and then 'A'.
            ++at;
            continue;
        }
        decoded.push_back(character);
        at += static_cast<std::size_t>(length);
    }
    return decoded;
}

// Capitals of the Latin, Greek and Cyrillic letters; other characters stay as they are.
char32_t ToUpper(char32_t c) {
    // In these ranges the capital lies 0x20 below. The exceptions have no capital there: U+00F7 is
    // the division sign and U+03C2 the final sigma.
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) ||
        (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) || (c >= 0x430 && c <= 0x44F)) {
        return c - 0x20;
    }
    // The one small letter here whose capital lies above it, outside Latin-1.
    if (c == 0xFF) {
        return 0x178;
    }
    if (c >= 0x450 && c <= 0x45F) {
        return c - 0x50;
    }
    // Latin Extended-A pairs capitals and small letters as even and odd (odd and even from U+0139 to U+0148
    // and U+0179 to U+017E); U+0131 and U+0138 have no pair here.
    if (c >= 0x100 && c <= 0x17F && c != 0x131 && c != 0x138 && c != 0x149) {
        // U+0101 is odd and becomes U+0100; in the shifted ranges the even one is small, so U+013A
        // becomes U+0139.
        const bool shifted = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        const bool small = shifted ? (c % 2 == 0) : (c % 2 == 1);
        return small ? c - 1 : c;
    }
    return c;
}

// A line break is not a space here; Build handles it on its own.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0xA0 || c == 0x3000;
}

// A space a line may break at: every space but the no-break space, which keeps its words together.
bool IsBreakingSpace(char32_t c) {
    return IsSpace(c) && c != 0xA0;
}

// A character ready for layout: size, rise and advance are in local units with the superscript
// scale already applied, and run indexes the runs passed to Build, where colour, margin and link
// are looked up.
struct Character {
    char32_t code;
    std::size_t run;
    FontStyle style;
    float size;
    float rise;
    float advance;
};

// Half-open indexes into the characters; begin equal to end is an empty line.
struct LineRange {
    std::size_t begin;
    std::size_t end;
};

// A percentage is taken of the rectangle's width and not scaled by unitsPerPoint: 15% of 200 is
// 30, while 20 points at 0.1 units per point is 2.
float MarginOf(const TextStyle& style, const TextLayoutSettings& settings, const Rect& rect) {
    return style.marginRightPercent ? rect.width * style.marginRight / 100
                                    : style.marginRight * settings.unitsPerPoint;
}

bool IsLeft(TextAlignment alignment) {
    return alignment == TextAlignment::TopLeft || alignment == TextAlignment::Left ||
           alignment == TextAlignment::BottomLeft;
}

bool IsRight(TextAlignment alignment) {
    return alignment == TextAlignment::TopRight || alignment == TextAlignment::Right ||
           alignment == TextAlignment::BottomRight;
}

bool IsTop(TextAlignment alignment) {
    return alignment == TextAlignment::TopLeft || alignment == TextAlignment::Top ||
           alignment == TextAlignment::TopRight;
}

bool IsBottom(TextAlignment alignment) {
    return alignment == TextAlignment::BottomLeft || alignment == TextAlignment::Bottom ||
           alignment == TextAlignment::BottomRight;
}

}  // namespace

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, const TextStyle& base,
                             const TextLayoutSettings& settings, const Rect& rect) {
    TextLayout layout;
    const std::shared_ptr<Engine::Font> font = settings.font != nullptr ? settings.font : Font::Default();

    // The characters with their sizes and advances; line breaks stay as '\n'.
    std::vector<Character> characters;
    for (std::size_t run = 0; run < runs.size(); ++run) {
        const TextStyle& style = runs[run].style;
        const float size = style.size * settings.unitsPerPoint;
        const FontStyle face = MakeFontStyle(style.bold, style.italic);
        for (char32_t code : DecodeUtf8(runs[run].text)) {
            // Done before measuring, because the capital's advance is the one that counts.
            if (style.uppercase) {
                code = ToUpper(code);
            }
            const float drawn = style.superscript ? size * SuperscriptScale : size;
            // Every kind of space is measured as a plain one, so a tab is as wide as a space.
            const float advance = code == U'\n' ? 0 : font->Advance(face, drawn, IsSpace(code) ? U' ' : code);
            characters.push_back(
                {code, run, face, drawn, style.superscript ? size * SuperscriptRise : 0, advance});
        }
    }
    // No text is a point where the alignment puts it.
    const float alignedX = IsLeft(settings.alignment)    ? rect.XMin()
                           : IsRight(settings.alignment) ? rect.XMax()
                                                         : rect.Center().x;
    const float alignedY = IsTop(settings.alignment)      ? rect.YMax()
                           : IsBottom(settings.alignment) ? rect.YMin()
                                                          : rect.Center().y;
    layout.bounds_ = {alignedX, alignedY, 0, 0};
    // Returns without lines, so the height stays 0 and the bounds stay the point set above.
    if (characters.empty()) {
        return layout;
    }

    // The room for a line starting at a character.
    auto roomAt = [&](std::size_t at) {
        // A line can start past the last character, after a closing line break; it then takes the
        // margin of the base style.
        const TextStyle& style = at < characters.size() ? runs[characters[at].run].style : base;
        return rect.width - MarginOf(style, settings, rect);
    };
    const bool wraps = settings.wrap && rect.width > 0;
    std::vector<LineRange> ranges;
    std::size_t lineStart = 0;
    std::size_t lastSpace = std::string::npos;
    float width = 0;
    for (std::size_t at = 0; at < characters.size(); ++at) {
        const Character& character = characters[at];
        if (character.code == U'\n') {
            // The break itself belongs to no line, and two in a row leave an empty one: "a\\n\\nb"
            // gives {0,1}, {2,2} and {3,4}.
            ranges.push_back({lineStart, at});
            lineStart = at + 1;
            lastSpace = std::string::npos;
            width = 0;
            continue;
        }
        // A space never starts a wrap itself, so spaces may run past the room; their width still
        // counts against the word that follows.
        if (IsBreakingSpace(character.code)) {
            lastSpace = at;
            width += character.advance;
            continue;
        }
        // Testing at > lineStart leaves at least one character on each wrapped line, however
        // narrow the room. With a room of 50 and advances of 10, "aaa bbb" overflows at the second
        // b (50 + 10): the first line is {0,3}, and the next starts at 4.
        if (wraps && at > lineStart && width + character.advance > roomAt(lineStart) + Tolerance) {
            if (lastSpace != std::string::npos) {
                ranges.push_back({lineStart, lastSpace});
                lineStart = lastSpace + 1;
            } else {
                ranges.push_back({lineStart, at});
                lineStart = at;
            }
            lastSpace = std::string::npos;
            width = 0;
            // Whatever already passed after the space moves to the new line, so its width is
            // summed again: 10 for the first b above. After a cut inside a word there is nothing
            // to sum.
            for (std::size_t i = lineStart; i < at; ++i) {
                width += characters[i].advance;
            }
        }
        width += character.advance;
    }
    // Added even when empty, so text that ends in a line break has a last empty line.
    ranges.push_back({lineStart, characters.size()});

    // The lines' heights and widths.
    struct Measured {
        LineRange range;
        float ascent = 0;
        float height = 0;
        float width = 0;
    };
    std::vector<Measured> measured;
    for (const LineRange& range : ranges) {
        Measured line{range};
        float descent = 0;
        float lineHeight = 0;
        float pen = 0;
        for (std::size_t at = range.begin; at < range.end; ++at) {
            const Character& character = characters[at];
            const FontLineMetrics metrics = font->LineMetrics(character.style, character.size);
            // Raising a character adds to its ascent and takes from its descent. A superscript of
            // size 10 is drawn at 6 with its baseline 4 higher.
            line.ascent = std::max(line.ascent, metrics.ascent + character.rise);
            descent = std::max(descent, metrics.descent - character.rise);
            lineHeight = std::max(lineHeight, metrics.lineHeight);
            pen += character.advance;
            // The width stops at the last character that is not a space, while the pen goes on; a
            // line of spaces alone has width 0.
            if (!IsSpace(character.code)) {
                line.width = pen;
            }
        }
        if (range.begin == range.end) {
            const FontLineMetrics metrics =
                font->LineMetrics(MakeFontStyle(base.bold, base.italic), base.size * settings.unitsPerPoint);
            line.ascent = metrics.ascent;
            descent = metrics.descent;
            lineHeight = metrics.lineHeight;
        }
        // A raised character can need more than the font's line height, hence the maximum. Spacing
        // stretches the box below the text: ascent 8, descent 2, line height 12 and spacing 1.5
        // give a height of 18 with the baseline still 8 below the top.
        line.height = std::max(lineHeight, line.ascent + descent) * settings.lineSpacing;
        measured.push_back(line);
    }

    float total = 0;
    std::size_t kept = 0;
    for (const Measured& line : measured) {
        // Stops at the first line that does not fit, even if a lower one would. Three lines of 20
        // in a height of 50 keep two, with a total of 40; kept may also be 0.
        if (settings.overflow == TextOverflow::Truncate && total + line.height > rect.height + Tolerance) {
            break;
        }
        total += line.height;
        ++kept;
    }
    layout.truncated_ = kept < measured.size();
    layout.height_ = total;

    // The top edge of the whole block. For a rectangle from 0 to 100 and a total of 40 it is 100
    // at the top, 40 at the bottom and 70 in the middle.
    float top = IsTop(settings.alignment)      ? rect.YMax()
                : IsBottom(settings.alignment) ? rect.YMin() + total
                                               : rect.Center().y + total / 2;
    bool first = true;
    for (std::size_t index = 0; index < kept; ++index) {
        const Measured& line = measured[index];
        // A margin wider than the rectangle leaves no room rather than a negative one. Without
        // width, right-aligned lines end at XMin and centred ones are centred on it.
        const float room = rect.width > 0 ? std::max(roomAt(line.range.begin), 0.0f) : 0.0f;
        // Right and centre alignment work within the room, not the full width: width 100, margin
        // 10 and a line of 30 start at 60 or 30 from XMin.
        const float left = IsLeft(settings.alignment)    ? rect.XMin()
                           : IsRight(settings.alignment) ? rect.XMin() + room - line.width
                                                         : rect.XMin() + (room - line.width) / 2;
        const float bottom = top - line.height;
        TextLine placed;
        placed.box = {left, bottom, line.width, line.height};
        placed.baseline = top - line.ascent;
        placed.firstGlyph = layout.glyphs_.size();
        float pen = left;
        for (std::size_t at = line.range.begin; at < line.range.end; ++at) {
            const Character& character = characters[at];
            const TextStyle& style = runs[character.run].style;
            TextGlyph glyph;
            glyph.character = character.code;
            glyph.style = character.style;
            glyph.size = character.size;
            glyph.color = style.color;
            glyph.origin = {pen, placed.baseline + character.rise};
            glyph.advance = character.advance;
            glyph.box = {pen, bottom, character.advance, line.height};
            if (!style.link.empty()) {
                // Equal ids share one entry, so a link split over runs or lines keeps one index.
                // For a new id the index is the old size of the list; it is taken before
                // push_back, which can invalidate the iterator.
                const auto found = std::find(layout.links_.begin(), layout.links_.end(), style.link);
                glyph.link = static_cast<int>(found - layout.links_.begin());
                if (found == layout.links_.end()) {
                    layout.links_.push_back(style.link);
                }
            }
            pen += character.advance;
            layout.glyphs_.push_back(glyph);
        }
        // Counts the spaces at the end of the line too, so glyphs may reach past the line's box.
        placed.glyphCount = layout.glyphs_.size() - placed.firstGlyph;
        layout.lines_.push_back(placed);
        layout.width_ = std::max(layout.width_, line.width);
        // The first box replaces the starting point instead of joining it; otherwise the bounds
        // would stretch to the aligned point.
        layout.bounds_ = first ? placed.box
                               : Rect::MinMaxRect(std::min(layout.bounds_.XMin(), placed.box.XMin()),
                                                  std::min(layout.bounds_.YMin(), placed.box.YMin()),
                                                  std::max(layout.bounds_.XMax(), placed.box.XMax()),
                                                  std::max(layout.bounds_.YMax(), placed.box.YMax()));
        first = false;
        top = bottom;
    }
    return layout;
}

// Boxes include their edges, so a point on the border of two linked glyphs goes to the earlier
// one. The boxes have the full line height, so a hit need not touch the drawn character.
std::optional<std::string> TextLayout::LinkAt(Vector2 point) const {
    for (const TextGlyph& glyph : glyphs_) {
        if (glyph.link >= 0 && point.x >= glyph.box.XMin() && point.x <= glyph.box.XMax() &&
            point.y >= glyph.box.YMin() && point.y <= glyph.box.YMax()) {
            return links_[static_cast<std::size_t>(glyph.link)];
        }
    }
    return std::nullopt;
}

}  // namespace Tovak::Engine
