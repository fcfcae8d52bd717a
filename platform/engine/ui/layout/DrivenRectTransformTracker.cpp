/*
 * Keeps one entry for each pair of driver and rectangle, and answers queries by joining the flags
 * of the entries for a rectangle.
 */
#include "platform/engine/ui/layout/DrivenRectTransformTracker.h"

#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Engine {

void DrivenRectTransformTracker::Add(Component& driver, RectTransform& rect,
                                     DrivenTransformProperties properties) {
    for (Entry& entry : entries_) {
        if (entry.rect == &rect && entry.driver == &driver) {
            // Flags add up: a width recorded first and a height later leave one entry with both.
            entry.properties = entry.properties | properties;
            return;
        }
    }
    entries_.push_back({&driver, &rect, properties});
}

DrivenTransformProperties DrivenRectTransformTracker::PropertiesOf(const RectTransform& rect) const {
    DrivenTransformProperties properties = DrivenTransformProperties::None;
    for (const Entry& entry : entries_) {
        if (entry.rect.Get() == &rect) {
            properties = properties | entry.properties;
        }
    }
    return properties;
}

}  // namespace Tovak::Engine
