#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Font.h"
#include "platform/engine/ui/RichText.h"

namespace Tovak::Engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

enum class TextOverflow {
    // Every line is laid out, past the rectangle if need be.
    Overflow,
    // Only the lines that fit whole in the rectangle's height are kept.
    Truncate,
};

struct TextLayoutSettings {
    std::shared_ptr<Engine::Font> font;
    TextAlignment alignment = TextAlignment::TopLeft;
    // Lines wrap at spaces (or inside a word longer than a line) to the rectangle's width, less the right
    // margin; a rectangle without width never wraps.
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    // A multiple of the font's line height.
    float lineSpacing = 1;
    // Local units per point: sizes and margins in points are laid out at this scale.
    float unitsPerPoint = 1;
};

// One character placed: its pen position on the baseline, its advance, and the box it takes (the advance by
// its line's height) for hit tests.
struct TextGlyph {
    char32_t character = 0;
    FontStyle style = FontStyle::Normal;
    // In local units.
    float size = 0;
    Color color;
    Vector2 origin;
    float advance = 0;
    Rect box;
    // Into TextLayout::Links(); -1 outside links.
    int link = -1;
};

struct TextLine {
    // The box from the line's top down to the next line's top, as wide as the text.
    Rect box;
    float baseline = 0;
    std::size_t firstGlyph = 0;
    std::size_t glyphCount = 0;
};

// Styled runs laid out in a rectangle with a font. Superscript is drawn at SuperscriptScale of its size with
// its baseline raised by SuperscriptRise of its size. A line is as high as the tallest line height of its
// characters (the text's own size for an empty line) times the line spacing; its baseline lies its tallest
// ascent below its top. Spaces where a line wraps are dropped; spaces at the end of a line count for
// neither its width nor its alignment.
class TextLayout {
public:
    static constexpr float SuperscriptScale = 0.6f;
    static constexpr float SuperscriptRise = 0.4f;

    // The size of the base style is the text's own size, in points.
    static TextLayout Build(const std::vector<TextRun>& runs, const TextStyle& base,
                            const TextLayoutSettings& settings, const Rect& rect);

    const std::vector<TextGlyph>& Glyphs() const { return glyphs_; }
    const std::vector<TextLine>& Lines() const { return lines_; }
    const std::vector<std::string>& Links() const { return links_; }
    // The smallest rectangle around the lines' boxes; empty at the aligned point for no text.
    Rect Bounds() const { return bounds_; }
    // The height of all the lines, and whether Truncate left some out.
    float Height() const { return height_; }
    bool Truncated() const { return truncated_; }
    // The widest line.
    float Width() const { return width_; }

    // The id of the link whose character box holds the point (in the rectangle's space).
    std::optional<std::string> LinkAt(Vector2 point) const;

private:
    std::vector<TextGlyph> glyphs_;
    std::vector<TextLine> lines_;
    std::vector<std::string> links_;
    Rect bounds_;
    float height_ = 0;
    float width_ = 0;
    bool truncated_ = false;
};

}  // namespace Tovak::Engine
