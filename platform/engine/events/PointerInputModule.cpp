/*
 * Turns one frame of input into events for the selected object and for whatever is under the
 * pointer. Process runs the steps in a fixed order, and MoveTo must come before each pointer step
 * because it fills in the position, delta and hit that the step reads. The handlers share one
 * PointerEventData that lasts across frames and holds the hover chain, the press, the drag and the
 * click count. Handlers may call back into Deactivate at nearly any point, so Process compares the
 * deactivation count between steps.
 */
#include "platform/engine/events/PointerInputModule.h"

#include <algorithm>

#include "platform/engine/events/EventSystem.h"
#include "platform/engine/events/ExecuteEvents.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Placement.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Engine {

namespace {

// The nearest object at or above both, or null.
SceneObject* CommonRoot(SceneObject* first, SceneObject* second) {
    if (first == nullptr || second == nullptr) {
        return nullptr;
    }
    for (SceneObject* at = first; at != nullptr; at = at->Parent()) {
        if (second == at || second->IsChildOf(*at)) {
            return at;
        }
    }
    return nullptr;
}

}  // namespace

PointerInputModule::PointerInputModule(EventSystem& system)
    : system_(system),
      pointer_(std::make_shared<PointerEventData>(&system)),
      selection_(std::make_shared<BaseEventData>(&system)) {}

void PointerInputModule::Process(const Input& input, double unscaledTime) {
    // A handler may disable the event system (or make another current): its deactivation has then ended
    // the hover and the press, and this frame sends nothing more.
    const std::uint64_t deactivations = deactivations_;
    // Compares with the count taken at the frame's start, so there is no flag to clear afterwards
    // and a deactivation followed by a reactivation inside one handler is still seen.
    const auto stopped = [this, deactivations] { return deactivations_ != deactivations; };
    selection_->Reset();
    if (SceneObject* selected = system_.CurrentSelectedGameObject()) {
        ExecuteEvents::Execute(selected, *selection_, &IUpdateSelectedHandler::OnUpdateSelected);
    }
    if (stopped()) {
        return;
    }

    PointerEventData& data = *pointer_;
    data.Reset();
    // Set before the first MoveTo, because CurrentHit asks IsScrolling to decide whether this
    // frame must cast anew.
    data.scrollDelta = input.ScrollDelta();
    data.button = PointerButton::Left;
    castThisFrame_ = false;

    // A slow frame may bring a press, the moves after it and its release at once: the press is taken where
    // it began, the moves up to the release drag before the release ends the drag, and the moves after the
    // release only hover. Each step sends the events of its own frame in a quick one.
    if (input.PointerDown()) {
        // With the pointer last at x 0, a press at 10, a release at 40 and a final position of 45
        // give deltas of 10 (cleared to zero by ProcessPress), 30 and 5.
        SceneObject* pressedOver = MoveTo(input, input.PointerPressPosition());
        HandlePointerExitAndEnter(pressedOver);
        if (stopped()) {
            return;
        }
        ProcessPress(pressedOver, unscaledTime);
        if (stopped()) {
            // Disabled by the press itself: the press just recorded is ended too.
            Deactivate();
            return;
        }
    }
    if (input.PointerUp()) {
        SceneObject* releasedOver = MoveTo(input, input.PointerReleasePosition());
        ProcessDrag();
        if (stopped()) {
            return;
        }
        ProcessRelease(releasedOver);
    }
    // Runs even when a release handler stopped the frame, so lastPosition_ still ends at the final
    // position and the next delta starts from there.
    SceneObject* currentOver = MoveTo(input, input.PointerPosition());
    if (!stopped()) {
        HandlePointerExitAndEnter(currentOver);
    }
    if (!stopped()) {
        // A release has emptied pointerDrag by now, so this drags only while the press is still
        // held.
        ProcessDrag();
    }
    if (!stopped()) {
        ProcessScroll(currentOver);
    }
    if (stopped()) {
        return;
    }

    // The update and the submit share this event data: an update handler that uses the event keeps
    // Return from submitting. The selection is read again because the pointer steps may have
    // changed it.
    if (!selection_->Used() && input.KeyDown(Key::Return)) {
        if (SceneObject* selected = system_.CurrentSelectedGameObject()) {
            ExecuteEvents::Execute(selected, *selection_, &ISubmitHandler::OnSubmit);
        }
    }
}

SceneObject* PointerInputModule::MoveTo(const Input& input, Vector2 position) {
    PointerEventData& data = *pointer_;
    // The first position ever seen has nothing before it, so its delta is zero rather than a jump
    // from the default position.
    data.delta = hasPosition_ ? position - lastPosition_ : Vector2::Zero();
    data.position = position;
    lastPosition_ = position;
    hasPosition_ = true;
    data.pointerCurrentRaycast = CurrentHit(input, position);
    return data.pointerCurrentRaycast.gameObject.Get();
}

RaycastResult PointerInputModule::CurrentHit(const Input& input, Vector2 position) {
    // The counts are read before the cast and stored after it. If something changes placement
    // during the cast, the stored counts are already old and the next call casts again.
    const Cast cast{input.HasPointer(), position, Placement::Version(), Placement::Hits()};
    // A press, release or scroll casts anew once a frame; the frame's other steps at the same point, over
    // the same placement, take that cast.
    const bool acts =
        !castThisFrame_ && (input.PointerDown() || input.PointerUp() || pointer_->IsScrolling());
    if (!acts && lastCast_ == cast) {
        return lastHit_;
    }
    castThisFrame_ = true;
    // Without a pointer the hit is empty, which leads Process to send exits for everything
    // hovered.
    const std::vector<RaycastResult> hits =
        cast.hasPointer ? system_.RaycastAll(position) : std::vector<RaycastResult>();
    lastCast_ = cast;
    lastHit_ = hits.empty() ? RaycastResult() : hits.front();
    return lastHit_;
}

void PointerInputModule::Deactivate() {
    // Raised before any handler runs, so that a Process or ProcessRelease further up the call
    // stack sees the deactivation as soon as control returns to it.
    ++deactivations_;
    PointerEventData& data = *pointer_;
    HandlePointerExitAndEnter(nullptr);
    if (SceneObject* pressed = data.pointerPress.Get(); pressed != nullptr && !releasing_) {
        // Cleared before the up is sent, so its handler already sees that no click will follow.
        data.eligibleForClick = false;
        ExecuteEvents::Execute(pressed, data, &IPointerUpHandler::OnPointerUp);
    }
    if (SceneObject* dragged = data.pointerDrag.Get(); dragged != nullptr && data.dragging) {
        ExecuteEvents::Execute(dragged, data, &IEndDragHandler::OnEndDrag);
    }
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerClick.Reset();
    data.pointerDrag.Reset();
    data.dragging = false;
    data.eligibleForClick = false;
}

// Moves the hover by sending events only to the objects that differ between the old and new parent
// chains. Going from C (under B, under A) to D (under A), the common root is A: C and B get exits,
// D gets an enter, and hovered changes from C, B, A to A, D.
void PointerInputModule::HandlePointerExitAndEnter(SceneObject* newEnterTarget) {
    PointerEventData& data = *pointer_;
    // Without an entered object there is no chain to walk up, so the remembered hovered list says
    // who is still owed an exit.
    if (newEnterTarget == nullptr || !data.pointerEnter) {
        // The list is taken out and emptied before the exits go out, so a handler that deactivates
        // the module finds nothing left to exit a second time.
        const std::vector<Ref<SceneObject>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (const Ref<SceneObject>& object : hovered) {
            ExecuteEvents::Execute(object.Get(), data, &IPointerExitHandler::OnPointerExit);
        }
        if (newEnterTarget == nullptr) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (data.pointerEnter == newEnterTarget) {
        return;
    }
    // Null when nothing was entered before, and the enter loop then climbs to the top of the new
    // target's chain.
    SceneObject* commonRoot = CommonRoot(data.pointerEnter.Get(), newEnterTarget);
    for (SceneObject* at = data.pointerEnter.Get(); at != nullptr && at != commonRoot; at = at->Parent()) {
        ExecuteEvents::Execute(at, data, &IPointerExitHandler::OnPointerExit);
        std::erase_if(data.hovered, [at](const Ref<SceneObject>& object) { return object == at; });
    }
    data.pointerEnter = newEnterTarget;
    for (SceneObject* at = newEnterTarget; at != nullptr && at != commonRoot; at = at->Parent()) {
        ExecuteEvents::Execute(at, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(at);
    }
}

// Records a press at the pointer's current position, so MoveTo must have taken the data to the
// press point first. The objects kept here decide later who gets the up, the click and the drag.
void PointerInputModule::ProcessPress(SceneObject* currentOver, double unscaledTime) {
    PointerEventData& data = *pointer_;
    data.eligibleForClick = true;
    data.delta = Vector2::Zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    const std::uint64_t deactivations = deactivations_;
    // Clearing the selection can run handlers, and one that deactivates the module ends the press
    // before any down is sent.
    DeselectIfSelectionChanged(currentOver);
    if (deactivations != deactivations_) {
        return;
    }

    SceneObject* pressed =
        ExecuteEvents::ExecuteHierarchy(currentOver, data, &IPointerDownHandler::OnPointerDown);
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOver);
    // An object that handles clicks but not downs is still recorded as pressed, so ProcessRelease
    // can store it as lastPress for counting repeated clicks.
    if (pressed == nullptr) {
        pressed = clickHandler;
    }
    // clickTime is the time of the previous press, so the limit applies between neighbouring
    // presses. With a limit of 0.3 seconds, presses on one object at 1.0, 1.2 and 1.6 count 1, 2
    // and 1.
    if (pressed == data.lastPress.Get() && unscaledTime - data.clickTime < EventSystem::MultipleClickTime) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = unscaledTime;
    data.pointerPress = pressed;
    data.rawPointerPress = currentOver;
    data.pointerClick = clickHandler;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOver);
    if (SceneObject* dragged = data.pointerDrag.Get()) {
        // Sent at the press, before any movement. useDragThreshold is already set, so a handler
        // that turns it off here lets the drag begin at the first move.
        ExecuteEvents::Execute(dragged, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
}

void PointerInputModule::ProcessRelease(SceneObject* currentOver) {
    PointerEventData& data = *pointer_;
    // The press gets its up here: a deactivation from its handlers on does not send it again.
    releasing_ = true;
    const std::uint64_t deactivations = deactivations_;
    ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOver);
    // A click needs the same click handler under the release as under the press, so sliding off a
    // control before letting go cancels it. ProcessDrag also cancels it by clearing
    // eligibleForClick.
    if (clickHandler != nullptr && data.pointerClick == clickHandler && data.eligibleForClick &&
        deactivations == deactivations_) {
        ExecuteEvents::Execute(clickHandler, data, &IPointerClickHandler::OnPointerClick);
    }
    data.eligibleForClick = false;
    // A drag may have emptied pointerPress already, and lastPress then keeps the earlier object.
    if (data.pointerPress) {
        data.lastPress = data.pointerPress;
    }
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerClick.Reset();
    if (SceneObject* dragged = data.pointerDrag.Get(); dragged != nullptr && data.dragging) {
        ExecuteEvents::Execute(dragged, data, &IEndDragHandler::OnEndDrag);
    }
    data.dragging = false;
    data.pointerDrag.Reset();
    releasing_ = false;
}

void PointerInputModule::ProcessDrag() {
    PointerEventData& data = *pointer_;
    if (!data.pointerDrag || !data.IsPointerMoving()) {
        return;
    }
    if (!data.dragging) {
        const auto threshold = static_cast<float>(system_.PixelDragThreshold());
        // Squared lengths are compared, which avoids a square root. With a threshold of 10, a move
        // of (6, 7) gives 85 against 100 and waits, while (6, 8) gives 100 and begins the drag.
        if (data.useDragThreshold &&
            (data.pressPosition - data.position).SqrMagnitude() < threshold * threshold) {
            return;
        }
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // When the drag belongs to another object, such as a list around a button, the pressed object
    // gets its up now and loses its click. When one object has both, the press stays and a release
    // over it can still click.
    if (data.pointerPress != data.pointerDrag) {
        ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

void PointerInputModule::ProcessScroll(SceneObject* currentOver) {
    PointerEventData& data = *pointer_;
    if (data.IsScrolling()) {
        ExecuteEvents::ExecuteHierarchy(currentOver, data, &IScrollHandler::OnScroll);
    }
}

// Clears the selection when the press lands outside the selected object's select handler. It
// selects nothing itself.
void PointerInputModule::DeselectIfSelectionChanged(SceneObject* currentOver) {
    SceneObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOver);
    if (selectHandler != system_.CurrentSelectedGameObject()) {
        system_.SetSelectedGameObject(nullptr, pointer_.get());
    }
}

}  // namespace Tovak::Engine
