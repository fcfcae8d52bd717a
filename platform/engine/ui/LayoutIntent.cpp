/*
 * Reuses the object's component for several declarations: Declare merges kinds as bits and reasons
 * as lines, and Declared climbs from the object through its parents until one has the asked bit.
 */
#include "platform/engine/ui/LayoutIntent.h"

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Engine {

LayoutIntent& LayoutIntent::Declare(SceneObject& object, Kind kind, std::string reason) {
    LayoutIntent* intent = object.GetComponent<LayoutIntent>();
    if (intent == nullptr) {
        intent = &object.AddComponent<LayoutIntent>();
    }
    // Kinds add up: Shortens (1), then SlidesInOut (4), leaves 5.
    intent->kinds_ = static_cast<std::uint8_t>(intent->kinds_ | kind);
    if (!intent->reasons_.empty()) {
        intent->reasons_ += '\n';
    }
    intent->reasons_ += reason;
    return *intent;
}

bool LayoutIntent::Declared(const SceneObject& object, Kind kind) {
    for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        if (const LayoutIntent* intent = at->GetComponent<LayoutIntent>();
            intent != nullptr && intent->Has(kind)) {
            return true;
        }
    }
    return false;
}

}  // namespace Tovak::Engine
