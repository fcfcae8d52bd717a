#pragma once

#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneObject.h"

// The marks of the profile's items (the player's, the one chosen): objects shown or hidden, when set.
namespace Tovak::Application::Views::ProfileMarks {

inline void Show(const Engine::Ref<Engine::SceneObject>& mark, bool shown) {
    if (Engine::SceneObject* target = mark.Get()) {
        target->SetActive(shown);
    }
}

inline bool Shown(const Engine::Ref<Engine::SceneObject>& mark) {
    const Engine::SceneObject* target = mark.Get();
    return target != nullptr && target->ActiveSelf();
}

}  // namespace Tovak::Application::Views::ProfileMarks
