#pragma once

#include <optional>
#include <string>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::Framework {

// Null-safe operations: a missing object or component (never set, or destroyed) is left alone.

void SafeSetActive(Engine::Ref<Engine::SceneObject> object, bool active);
void SafeSetActive(Engine::Ref<Engine::Component> component, bool active);
// False for a missing object, else its own active flag.
bool IsSafeActiveSelf(Engine::Ref<Engine::SceneObject> object);
// Every text component (UI label, world-space and UI rich text) shares AText.
void SafeSetText(Engine::Ref<Engine::AText> text, std::string value);

// "/Root/Child/Leaf"; none for a missing object.
std::optional<std::string> GetPath(Engine::Ref<Engine::SceneObject> object);

// The object's component of type T, added first when it has none.
template <class T>
T& GetOrAddComponent(Engine::SceneObject& object) {
    return object.GetOrAddComponent<T>();
}

}  // namespace Tovak::Framework
