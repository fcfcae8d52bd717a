/*
 * Detects a long press by polling: pointer down stamps the time and starts a routine, which ends
 * by itself once it finds the press released or held long enough. The handlers and the routine
 * share only the two flags and the stamp.
 */
#include "framework/ui/ButtonLongPressListener.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Task.h"

namespace Tovak::Framework {

namespace {

// How often a press is looked at, in game time.
const Core::TimeSpan PollInterval = Core::TimeSpan::FromSeconds(0.1);

}  // namespace

void ButtonLongPressListener::OnCreate() {
    button = Object().GetComponent<Engine::Button>();
}

Core::DateTime ButtonLongPressListener::Now() const {
    return Object().World()->Loop().Clock().UtcNow();
}

void ButtonLongPressListener::OnPointerDown(Engine::PointerEventData&) {
    isPointerDown = true;
    pressTime = Now();
    StartRoutine([this]() -> Tasks::Task<void> {
        while (isPointerDown && !isLongPressed) {
            if ((Now() - pressTime).TotalSeconds() >= holdDuration) {
                // Set even when the button is missing or not interactable, so the press is used up
                // and raises nothing if the button is enabled later during it.
                isLongPressed = true;
                if (const Engine::Button* target = button.Get();
                    target != nullptr && target->IsInteractable()) {
                    onLongPress_->RaiseSafe();
                }
                co_return;
            }
            co_await Tasks::Delay(PollInterval);
        }
    });
}

void ButtonLongPressListener::OnPointerUp(Engine::PointerEventData&) {
    isPointerDown = false;
    isLongPressed = false;
}

}  // namespace Tovak::Framework
