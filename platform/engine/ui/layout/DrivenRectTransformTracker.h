#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/scene/Ref.h"

namespace Tovak::Engine {

class Component;
class RectTransform;

// The values of a rect transform that a component sets itself, so that no one else should.
enum class DrivenTransformProperties : std::uint32_t {
    None = 0,
    AnchoredPositionX = 1u << 1,
    AnchoredPositionY = 1u << 2,
    AnchorMinX = 1u << 8,
    AnchorMinY = 1u << 9,
    AnchorMaxX = 1u << 10,
    AnchorMaxY = 1u << 11,
    SizeDeltaX = 1u << 12,
    SizeDeltaY = 1u << 13,
    PivotX = 1u << 14,
    PivotY = 1u << 15,
    AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
    AnchorMin = AnchorMinX | AnchorMinY,
    AnchorMax = AnchorMaxX | AnchorMaxY,
    Anchors = AnchorMin | AnchorMax,
    SizeDelta = SizeDeltaX | SizeDeltaY,
    Pivot = PivotX | PivotY,
};

constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) |
                                                  static_cast<std::uint32_t>(b));
}
constexpr DrivenTransformProperties operator&(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) &
                                                  static_cast<std::uint32_t>(b));
}
// Whether every property of what is driven by properties.
constexpr bool Includes(DrivenTransformProperties properties, DrivenTransformProperties what) {
    return (properties & what) == what;
}

// A layout controller's record of the rect transforms and values it drives (a layout group drives its
// children's anchors, positions and sizes; a content size fitter its own size). The controller clears it
// and adds what it drives at each layout pass.
class DrivenRectTransformTracker {
public:
    struct Entry {
        Ref<Component> driver;
        Ref<RectTransform> rect;
        DrivenTransformProperties properties = DrivenTransformProperties::None;
    };

    void Add(Component& driver, RectTransform& rect, DrivenTransformProperties properties);
    void Clear() { entries_.clear(); }

    const std::vector<Entry>& Entries() const { return entries_; }
    // What this tracker drives of the rect transform (None when it does not drive it).
    DrivenTransformProperties PropertiesOf(const RectTransform& rect) const;

private:
    std::vector<Entry> entries_;
};

}  // namespace Tovak::Engine
