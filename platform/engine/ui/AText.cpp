/*
 * Turns a text and its settings into a measured layout, and answers size and link questions from
 * it. Layout gathers the base style, the settings and the rectangle on each call and rebuilds its
 * cached result when one of them differs from what it was built with. The preferred sizes build
 * throwaway layouts instead and leave that cache alone.
 */
#include "platform/engine/ui/AText.h"

#include <limits>

#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace Tovak::Engine {

namespace {

// Layout trusts this to notice a changed setting: a field that Settings fills but this does not
// compare would leave a stale layout in use.
bool SameSettings(const TextLayoutSettings& a, const TextLayoutSettings& b) {
    return a.font == b.font && a.alignment == b.alignment && a.wrap == b.wrap && a.overflow == b.overflow &&
           a.lineSpacing == b.lineSpacing && a.unitsPerPoint == b.unitsPerPoint;
}

}  // namespace

std::shared_ptr<Engine::Font> AText::Font() const {
    return font_ != nullptr ? font_ : Engine::Font::Default();
}

std::string AText::PlainText() const {
    std::string plain;
    for (const TextRun& run : RichText::Parse(text_, TextStyle(), richText_)) {
        plain += run.text;
    }
    return plain;
}

TextStyle AText::BaseStyle() const {
    TextStyle base;
    base.bold = IsBold(style_);
    base.italic = IsItalic(style_);
    base.color = Color();
    base.size = fontSize_;
    return base;
}

TextLayoutSettings AText::Settings() const {
    TextLayoutSettings settings;
    settings.font = Font();
    settings.alignment = alignment_;
    settings.wrap = wordWrapping_;
    settings.overflow = overflow_;
    settings.lineSpacing = lineSpacing_;
    settings.unitsPerPoint = UnitsPerPoint();
    return settings;
}

Engine::Rect AText::LayoutRect() const {
    const RectTransform* rect = GetRectTransform();
    return rect != nullptr ? rect->Rect() : Engine::Rect();
}

// The reference points into the cache, so a later call that rebuilds replaces what it refers to.
const TextLayout& AText::Layout() const {
    Cache& cache = *cache_;
    const TextStyle base = BaseStyle();
    const TextLayoutSettings settings = Settings();
    const Engine::Rect rect = LayoutRect();
    if (!cache.layout || cache.text != text_ || !(cache.base == base) ||
        !SameSettings(cache.settings, settings) || !(cache.rect == rect) || cache.richText != richText_) {
        cache.layout = TextLayout::Build(RichText::Parse(text_, base, richText_), base, settings, rect);
        cache.text = text_;
        cache.base = base;
        cache.settings = settings;
        cache.rect = rect;
        cache.richText = richText_;
    }
    return *cache.layout;
}

// Overflow and alignment are overridden so that neither truncation nor placement affects the
// measured size. Wrapping stays as set, so the first build relies on an empty rectangle meaning no
// wrapping.
Vector2 AText::PreferredValues(std::string_view text, float width) const {
    const TextStyle base = BaseStyle();
    TextLayoutSettings settings = Settings();
    settings.overflow = TextOverflow::Overflow;
    settings.alignment = TextAlignment::TopLeft;
    const std::vector<TextRun> runs = RichText::Parse(text, base, richText_);
    const TextLayout unwrapped = TextLayout::Build(runs, base, settings, Engine::Rect());
    // Written as a negation so that a NaN width also counts as no width.
    if (!(width > 0) || !settings.wrap) {
        return {unwrapped.Width(), unwrapped.Height()};
    }
    const TextLayout wrapped = TextLayout::Build(runs, base, settings, Engine::Rect(0, 0, width, 0));
    return {unwrapped.Width(), wrapped.Height()};
}

float AText::PreferredWidth() const {
    return PreferredValues(text_, 0).x;
}

float AText::PreferredHeight() const {
    return PreferredValues(text_, LayoutRect().width).y;
}

std::optional<std::string> AText::FindLinkAtScreenPoint(Vector2 screenPoint, const Camera* camera) const {
    const RectTransform* rect = GetRectTransform();
    if (rect == nullptr) {
        return std::nullopt;
    }
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, camera);
    // No local point means no link, so the layout is not consulted.
    return local ? FindLink(*local) : std::nullopt;
}

}  // namespace Tovak::Engine
