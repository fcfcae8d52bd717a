/*
 * Sends a press or release straight to the handlers on a component's object, so a test needs no
 * real pointer input.
 */
#pragma once

#include <memory>

#include "platform/engine/events/ExecuteEvents.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::SlotClient::Testing {

// The pointer pressed (or released) on a button's object.
inline void Pointer(Engine::Component& button, bool down) {
    auto data = std::make_shared<Engine::PointerEventData>(nullptr);
    // Each call sends one half of a tap; for a whole one, call with down true and then false.
    if (down) {
        Engine::ExecuteEvents::Execute(&button.Object(), *data, &Engine::IPointerDownHandler::OnPointerDown);
    } else {
        Engine::ExecuteEvents::Execute(&button.Object(), *data, &Engine::IPointerUpHandler::OnPointerUp);
    }
}

}  // namespace Tovak::SlotClient::Testing
