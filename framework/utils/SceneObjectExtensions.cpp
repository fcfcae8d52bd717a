/*
 * Applies small scene operations to references that may be unset or may point to a destroyed
 * object. Each public function first passes its reference through Live and touches the target only
 * when the result is not null.
 */
#include "framework/utils/SceneObjectExtensions.h"

namespace Tovak::Framework {

namespace {

template <class T>
T* Live(const Engine::Ref<T>& ref) {
    T* target = ref.Get();
    // Null is tested first because IsDestroyed is called through the pointer.
    return target != nullptr && !target->IsDestroyed() ? target : nullptr;
}

}  // namespace

void SafeSetActive(Engine::Ref<Engine::SceneObject> object, bool active) {
    if (Engine::SceneObject* live = Live(object)) {
        live->SetActive(active);
    }
}

void SafeSetActive(Engine::Ref<Engine::Component> component, bool active) {
    if (Engine::Component* live = Live(component)) {
        live->Object().SetActive(active);
    }
}

bool IsSafeActiveSelf(Engine::Ref<Engine::SceneObject> object) {
    const Engine::SceneObject* live = Live(object);
    return live != nullptr && live->ActiveSelf();
}

void SafeSetText(Engine::Ref<Engine::AText> text, std::string value) {
    if (Engine::AText* live = Live(text)) {
        live->SetText(std::move(value));
    }
}

std::optional<std::string> GetPath(Engine::Ref<Engine::SceneObject> object) {
    const Engine::SceneObject* live = Live(object);
    if (live == nullptr) {
        return std::nullopt;
    }
    std::string path = "/" + live->Name();
    // Climbs to the root and puts each parent in front, so the path grows as "/Leaf",
    // "/Child/Leaf", "/Root/Child/Leaf".
    for (const Engine::SceneObject* parent = live->Parent(); parent != nullptr; parent = parent->Parent()) {
        path = "/" + parent->Name() + path;
    }
    return path;
}

}  // namespace Tovak::Framework
