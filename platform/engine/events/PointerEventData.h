#pragma once

#include <memory>
#include <vector>

#include "platform/engine/events/BaseEventData.h"
#include "platform/engine/events/RaycastResult.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Engine {

class Camera;
class SceneObject;

// The pointer's buttons. The event system reads one pointer, the primary one (the mouse's first button or
// the first finger), which is Left.
enum class PointerButton { Left, Right, Middle };

// The event system's record of the pointer, one object that lives across frames: where the pointer is and
// how it moved, what it is over, and the press and drag in progress. Positions are screen pixels from the
// lower-left corner; times are the frame loop's unscaled seconds.
class PointerEventData final : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    // This data, shared: for a handler that keeps the press in progress.
    std::shared_ptr<PointerEventData> Share() {
        return std::static_pointer_cast<PointerEventData>(shared_from_this());
    }

    PointerButton button = PointerButton::Left;
    Vector2 position;
    // The move since the last frame.
    Vector2 delta;
    // Where the press in progress began.
    Vector2 pressPosition;
    // The wheel's turn this frame.
    Vector2 scrollDelta;

    // What the pointer is over now (the top raycast hit), and what it was over at the press.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object that took the pointer's enter, and every object that it entered (it and its parents).
    Ref<SceneObject> pointerEnter;
    std::vector<Ref<SceneObject>> hovered;
    // The object pressed (whether or not it handles the press), the one that took it (a down handler, or
    // else a click handler), and the one of the press before.
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> lastPress;
    // The click handler found at the press: the release clicks it when it is over it again.
    Ref<SceneObject> pointerClick;
    // The object that will take the drag of this press; a handler may clear it to cancel the drag.
    Ref<SceneObject> pointerDrag;

    // Set at a press; cleared when a drag begins on another object than the one pressed, at the release,
    // or by a handler (a long press) so that the release does not click.
    bool eligibleForClick = false;
    // Presses on the same object within 0.3 s of each other count up.
    int clickCount = 0;
    double clickTime = 0;
    // A drag begins once the pointer moves the drag threshold away from the press; a handler of
    // OnInitializePotentialDrag may turn that off to drag at once.
    bool useDragThreshold = true;
    bool dragging = false;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0; }
    // The cameras of what the pointer is over and of what it pressed; null on an overlay canvas.
    Camera* EnterEventCamera() const { return pointerCurrentRaycast.camera.Get(); }
    Camera* PressEventCamera() const { return pointerPressRaycast.camera.Get(); }
};

}  // namespace Tovak::Engine
