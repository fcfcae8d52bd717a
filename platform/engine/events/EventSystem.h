#pragma once

#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/engine/events/RaycastResult.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Engine {

class BaseEventData;
class PointerEventData;
class PointerInputModule;

// Turns the frame's input into events for the objects under the pointer and the selected object. One event
// system is current (the first enabled, unless another is made current); keeping it across scene loads is
// its owner's business. Each frame, right after the frame's input is read (FramePhase::Input), the current
// one:
// 1. sends OnUpdateSelected to the selected object;
// 2. raycasts the primary pointer through what is drawn (RaycastAll) and sends, to the hit object or its
//    nearest parent that handles each: pointer enter and exit (to every object entered or left, up to the
//    parent they share), down, initialize-potential-drag, up, click, begin drag, drag, end drag and scroll;
// 3. sends OnSubmit to the selected object when Return went down and the update left the event unused.
// A press goes to the nearest down handler (else the nearest click handler) and clears the selection unless
// it lands on the selected object's select handler. The release sends up to the pressed object, and a click
// when the release is over the same click handler and the press is still eligible for a click. Once the
// pointer has moved the drag threshold from the press, the drag handler found at the press begins to drag;
// when that is another object than the one pressed, the pressed object gets its up and the press can no
// longer click. The pointer hovers: enter and exit follow it whether or not it is pressed. Until the first
// pointer event (Input::HasPointer) the pointer is over nothing. A frame that brings a press, moves and a
// release together sends them in that order: the press where it was fed, the drag up to the release, and
// the release where it was fed, so a quick drag over few frames drags as far as a slow one.
class EventSystem final : public Component {
public:
    static constexpr bool runsEachFrame = false;
    // Presses on the same object within this many seconds count as one more click.
    static constexpr double MultipleClickTime = 0.3;

    EventSystem();
    ~EventSystem() override;

    // The event system that processes input, or null.
    static EventSystem* Current();
    // Makes an enabled event system current; others are refused with a console error. The one that was
    // current ends its hover and its press in progress (exits, up, end of drag), as disabling it does.
    static void SetCurrent(EventSystem& system);

    // The selected object, or null.
    SceneObject* CurrentSelectedGameObject() const { return selected_->Get(); }
    // Selected when the event system is enabled with nothing selected.
    SceneObject* FirstSelectedGameObject() const { return firstSelected_.Get(); }
    void SetFirstSelectedGameObject(SceneObject* object);
    // True while a selection change sends its deselect and select.
    bool AlreadySelecting() const { return *selecting_; }
    // Sends OnDeselect to the object selected, selects the new one (or none) and sends it OnSelect; the
    // event data given goes with both (a fresh one when null). Refused with a console error from inside
    // another selection change, and a no-op for the object already selected.
    void SetSelectedGameObject(SceneObject* selected, BaseEventData* eventData = nullptr);

    // How far, in screen pixels, the pointer moves from a press before a drag begins (and the press can no
    // longer click another object than the one dragged); values below 0 are taken as 0.
    int PixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels < 0 ? 0 : pixels; }

    // The pointer's data as the last frame left it; null before the first frame.
    const PointerEventData* PointerData() const;
    // Whether the pointer is over an object that takes its events.
    bool IsPointerOverGameObject() const;

    // Everything under the screen point, top first: overlay canvases above what cameras draw, higher
    // camera depths above lower ones; then by sorting order (of the canvas, or of the sprite's renderer or
    // sorting group), higher first; then UI graphics in reverse drawing order (later in the hierarchy
    // first); then nearer first. See GraphicRaycast and SpriteRaycast for what can be hit.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PointerInputModule;

    void Process();

    int pixelDragThreshold_ = 10;
    Ref<SceneObject> firstSelected_;
    NotCopied<Ref<SceneObject>> selected_;
    NotCopied<bool> selecting_;
    // Shared, so that the implicit copy needs no complete type.
    NotCopied<std::shared_ptr<PointerInputModule>> module_;
    NotCopied<Core::EventHandlerId> phaseHandler_;

public:
    using Level = Di::Level<EventSystem>;
    using References = Engine::References<&EventSystem::firstSelected_>;
};

}  // namespace Tovak::Engine
