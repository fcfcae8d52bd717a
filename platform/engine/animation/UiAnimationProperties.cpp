/*
 * Builds the list that ties property names to getters and setters on UI and sprite components.
 * Each value travels as a PropertyValues of up to four numbers, which the small converters here
 * pack and unpack. The order of the list matters where two components share a property name.
 */
#include "platform/engine/animation/UiAnimationProperties.h"

#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Engine {

namespace {

PropertyValues FromColor(Color c) {
    return {c.r, c.g, c.b, c.a};
}

Color ToColor(const PropertyValues& values) {
    return Color(values[0], values[1], values[2], values[3]);
}

// The last two places are unused by a two-part property and filled with 0; ToVector ignores them
// when it reads the values back.
PropertyValues FromVector(Vector2 v) {
    return {v.x, v.y, 0, 0};
}

Vector2 ToVector(const PropertyValues& values) {
    return {values[0], values[1]};
}

// Exactly the same: an animation that holds a place sets nothing, so nothing counts as moved (Placement).
bool Same(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace

std::vector<AnimatableProperty> UiAnimationProperties() {
    const std::vector<std::string> rgba = {"r", "g", "b", "a"};
    const std::vector<std::string> xy = {"x", "y"};
    std::vector<AnimatableProperty> made;
    // A property with a single number has no part names, and its value sits at index 0.
    made.push_back(AnimationProperties::OfComponent<CanvasGroup>(
        "alpha", {}, [](const CanvasGroup& g) { return PropertyValues{g.Alpha()}; },
        [](CanvasGroup& g, const PropertyValues& v) { g.SetAlpha(v[0]); }));
    // Before the sprite renderer's: a graphic is looked for first on an object that has both.
    made.push_back(AnimationProperties::OfComponent<Graphic>(
        "color", rgba, [](const Graphic& g) { return FromColor(g.Color()); },
        [](Graphic& g, const PropertyValues& v) { g.SetColor(ToColor(v)); }));
    // The same name and parts as the graphic's colour, so a clip that animates "color" need not
    // know which of the two components draws the object.
    made.push_back(AnimationProperties::OfComponent<SpriteRenderer>(
        "color", rgba, [](const SpriteRenderer& r) { return FromColor(r.Color()); },
        [](SpriteRenderer& r, const PropertyValues& v) { r.SetColor(ToColor(v)); }));
    // The three RectTransform properties read the current value before they write. With the
    // position at (10, 20) and a clip that holds (10, 20), the setter is not called; at (10, 20.5)
    // it is.
    made.push_back(AnimationProperties::OfComponent<RectTransform>(
        "anchoredPosition", xy, [](const RectTransform& t) { return FromVector(t.AnchoredPosition()); },
        [](RectTransform& t, const PropertyValues& v) {
            if (!Same(t.AnchoredPosition(), ToVector(v))) {
                t.SetAnchoredPosition(ToVector(v));
            }
        }));
    made.push_back(AnimationProperties::OfComponent<RectTransform>(
        "sizeDelta", xy, [](const RectTransform& t) { return FromVector(t.SizeDelta()); },
        [](RectTransform& t, const PropertyValues& v) {
            // Compared with the value on the component, not with the last one animated, so a size
            // that other code changed is written again on the next apply.
            if (!Same(t.SizeDelta(), ToVector(v))) {
                t.SetSizeDelta(ToVector(v));
            }
        }));
    made.push_back(AnimationProperties::OfComponent<RectTransform>(
        "pivot", xy, [](const RectTransform& t) { return FromVector(t.Pivot()); },
        [](RectTransform& t, const PropertyValues& v) {
            // Both parts go in one call, so a change of x alone still passes the present y.
            if (!Same(t.Pivot(), ToVector(v))) {
                t.SetPivot(ToVector(v));
            }
        }));
    // Written on every apply without a comparison, like alpha and the colours; only the
    // RectTransform properties skip equal values.
    made.push_back(AnimationProperties::OfComponent<Image>(
        "fillAmount", {}, [](const Image& i) { return PropertyValues{i.FillAmount()}; },
        [](Image& i, const PropertyValues& v) { i.SetFillAmount(v[0]); }));
    return made;
}

}  // namespace Tovak::Engine
