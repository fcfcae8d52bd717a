#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/Font.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/TextLayout.h"

namespace Tovak::Engine {

class Camera;

// The base of the text components: a text (rich-text markup unless switched off) in a font, size and colour
// (the graphic's colour; colour tags replace it), laid out in the object's rectangle (its rect transform's;
// a point at the origin for a plain transform) by the alignment, wrapping, overflow and line spacing. The
// layout is measured with the real font and made again when something it depends on changes; everything it
// gives is in the object's local space. Player text put into markup goes through RichText::Escape first.
class AText : public Graphic {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { SetLook(text_, std::move(text)); }
    // The text without its markup.
    std::string PlainText() const;

    // The font set, else DejaVu Sans; null goes back to it.
    std::shared_ptr<Engine::Font> Font() const;
    void SetFont(std::shared_ptr<Engine::Font> font) { SetLook(font_, std::move(font)); }
    // In points (layout units for a UI label); sizes below 0 are taken as 0.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { SetLook(fontSize_, size < 0 ? 0 : size); }
    // The face of text outside <b> and <i>.
    FontStyle Style() const { return style_; }
    void SetStyle(FontStyle style) { SetLook(style_, style); }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { SetLook(alignment_, alignment); }
    bool WordWrapping() const { return wordWrapping_; }
    void SetWordWrapping(bool wrap) { SetLook(wordWrapping_, wrap); }
    TextOverflow Overflow() const { return overflow_; }
    void SetOverflow(TextOverflow overflow) { SetLook(overflow_, overflow); }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { SetLook(lineSpacing_, spacing); }
    bool RichText() const { return richText_; }
    void SetRichText(bool rich) { SetLook(richText_, rich); }

    // The text laid out in the rectangle as it is now.
    const TextLayout& Layout() const;
    // The rectangle the text takes; empty at the aligned point for no text.
    Engine::Rect TextBounds() const { return Layout().Bounds(); }
    std::size_t LineCount() const { return Layout().Lines().size(); }
    bool IsTruncated() const { return Layout().Truncated(); }

    // The width of the widest line without wrapping, and the height of all lines wrapped at the
    // rectangle's width, in local units.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // The size another text would take in this one's settings, wrapped at the width (none at 0 or less).
    Vector2 PreferredValues(std::string_view text, float width) const;

    // The link under a point of the rectangle's space, or under a screen point seen by the camera (null for
    // an overlay canvas); nothing when there is none.
    std::optional<std::string> FindLink(Vector2 localPoint) const { return Layout().LinkAt(localPoint); }
    std::optional<std::string> FindLinkAtScreenPoint(Vector2 screenPoint, const Camera* camera) const;

protected:
    AText() = default;
    // Local units per point.
    virtual float UnitsPerPoint() const { return 1; }

private:
    TextStyle BaseStyle() const;
    TextLayoutSettings Settings() const;
    Engine::Rect LayoutRect() const;

    struct Cache {
        std::optional<TextLayout> layout;
        std::string text;
        TextStyle base;
        TextLayoutSettings settings;
        Engine::Rect rect;
        bool richText = true;
    };

    std::string text_;
    std::shared_ptr<Engine::Font> font_;
    float fontSize_ = 36;
    FontStyle style_ = FontStyle::Normal;
    TextAlignment alignment_ = TextAlignment::TopLeft;
    bool wordWrapping_ = true;
    TextOverflow overflow_ = TextOverflow::Overflow;
    float lineSpacing_ = 1;
    bool richText_ = true;
    mutable NotCopied<Cache> cache_;
};

}  // namespace Tovak::Engine
