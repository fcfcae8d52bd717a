/*
 * Forwards selection reads and changes to the event system, and does nothing once that system is
 * gone.
 */
#include "platform/engine/events/BaseEventData.h"

#include "platform/engine/events/EventSystem.h"

namespace Tovak::Engine {

BaseEventData::BaseEventData(Engine::EventSystem* eventSystem) : eventSystem_(eventSystem) {}

SceneObject* BaseEventData::SelectedObject() const {
    const Engine::EventSystem* system = GetEventSystem();
    return system != nullptr ? system->CurrentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(SceneObject* object) {
    if (Engine::EventSystem* system = GetEventSystem()) {
        // Passing this hands the deselect and select handlers this same event data.
        system->SetSelectedGameObject(object, this);
    }
}

}  // namespace Tovak::Engine
