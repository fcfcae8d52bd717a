/*
 * Turns the engine's pointer events on the strip into points in the strip's local space and passes
 * them to the row's drag handler. The begin, drag and end callbacks all go through Local, and drop
 * the event when no handler is set or the point cannot be placed.
 */
#include "liveops/views/pulltab/PullTabStripTouchArea.h"

#include <optional>

#include "liveops/views/pulltab/PullTabDragHandler.h"
#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace Tovak::Views {

bool PullTabStripTouchArea::Local(const Engine::PointerEventData& eventData, Engine::Vector2 screen,
                                  Engine::Vector2& at) const {
    const std::optional<Engine::Vector2> local =
        Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            Object().TransformAs<Engine::RectTransform>(), screen, eventData.PressEventCamera());
    // On failure `at` is left as the caller passed it, which is unset, so the result has to be
    // tested before the point is read; the callers do this in the condition ahead of the handler
    // call.
    if (!local) {
        return false;
    }
    at = *local;
    return true;
}

void PullTabStripTouchArea::OnBeginDrag(Engine::PointerEventData& eventData) {
    // The drag counts from where the finger came down, not from where it passed the drag threshold.
    Engine::Vector2 at;
    if (*handler_ != nullptr && Local(eventData, eventData.pressPosition, at)) {
        (*handler_)->OnBeginDrag(at);
    }
}

void PullTabStripTouchArea::OnDrag(Engine::PointerEventData& eventData) {
    Engine::Vector2 at;
    if (*handler_ != nullptr && Local(eventData, eventData.position, at)) {
        (*handler_)->OnDrag(at);
    }
}

void PullTabStripTouchArea::OnEndDrag(Engine::PointerEventData& eventData) {
    Engine::Vector2 at;
    if (*handler_ != nullptr && Local(eventData, eventData.position, at)) {
        (*handler_)->OnEndDrag(at);
    }
}

}  // namespace Tovak::Views
