#pragma once

#include <functional>

namespace Tovak::Engine {

class ILayoutElement;
class RectTransform;

// The layout's sizes of a UI object, from its layout elements that are active and enabled: components that
// implement ILayoutElement (layout elements, layout groups), and the built-in inputs of images (preferred =
// the sprite's size in layout units, its border's for sliced and tiled images) and texts (preferred width =
// the widest line unwrapped, preferred height = the lines wrapped at the rectangle's width), which take
// priority 0 and say nothing of their minimum and flexible sizes. Values a layout group gives are those of
// its last layout pass. Axis 0 is the width, 1 the height.
namespace LayoutUtility {

float GetMinSize(const RectTransform& rect, int axis);
// At least the minimum.
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);

inline float GetMinWidth(const RectTransform& rect) {
    return GetMinSize(rect, 0);
}
inline float GetPreferredWidth(const RectTransform& rect) {
    return GetPreferredSize(rect, 0);
}
inline float GetFlexibleWidth(const RectTransform& rect) {
    return GetFlexibleSize(rect, 0);
}
inline float GetMinHeight(const RectTransform& rect) {
    return GetMinSize(rect, 1);
}
inline float GetPreferredHeight(const RectTransform& rect) {
    return GetPreferredSize(rect, 1);
}
inline float GetFlexibleHeight(const RectTransform& rect) {
    return GetFlexibleSize(rect, 1);
}

// The value the object's layout elements give for the property: from the elements of the highest priority
// that give a value of 0 or more, the largest; defaultValue when none does. source, when given, is set to
// the element the value came from (null for the default).
float GetLayoutProperty(const RectTransform& rect,
                        const std::function<float(const ILayoutElement&)>& property, float defaultValue,
                        const ILayoutElement** source = nullptr);

// Calls visit with each layout element of the object that is active and enabled, the built-in ones included
// (those live only during the call).
void ForEachLayoutElement(const RectTransform& rect, const std::function<void(const ILayoutElement&)>& visit);

}  // namespace LayoutUtility

}  // namespace Tovak::Engine
