/*
 * Counts clicks inside a window that opens at the first one and raises the event at the second;
 * the button found on creation is only asked whether it is interactable.
 */
#include "framework/ui/ButtonDoubleClickListener.h"

#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Framework {

void ButtonDoubleClickListener::OnCreate() {
    button = Object().GetComponent<Engine::Button>();
}

Core::DateTime ButtonDoubleClickListener::Now() const {
    return Object().World()->Loop().Clock().UtcNow();
}

void ButtonDoubleClickListener::OnPointerClick(Engine::PointerEventData&) {
    const Core::DateTime now = Now();
    if ((now - firstClickTime).TotalSeconds() > doubleClickDuration) {
        clicks = 1;
        firstClickTime = now;
        return;
    }
    ++clicks;
    // The count is 1 here when a click follows a finished pair inside the old window: after clicks
    // at 10.0 and 10.3 s, one at 10.35 s opens a new window.
    if (clicks == 1) {
        firstClickTime = now;
    } else if (clicks >= 2) {
        if (const Engine::Button* target = button.Get(); target != nullptr && target->IsInteractable()) {
            onDoubleClick_->RaiseSafe();
        }
        clicks = 0;
    }
}

}  // namespace Tovak::Framework
