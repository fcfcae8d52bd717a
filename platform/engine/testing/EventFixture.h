#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/events/EventSystem.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/testing/UiFixture.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Engine::Testing {

// Writes "name:Event" for the events the event system sends it, and keeps the pointer data of the last.
class Probe : public Component {
public:
    Probe(std::string name, std::shared_ptr<Journal> journal)
        : name(std::move(name)), journal(std::move(journal)) {}

    std::string name;
    std::shared_ptr<Journal> journal;
    std::shared_ptr<PointerEventData> last;

protected:
    void Note(const char* event, PointerEventData& data) {
        journal->Add(name + ":" + event);
        last = data.Share();
    }
};

// The pointer, scroll and selection events.
class PointerProbe : public Probe,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler {
public:
    using Probe::Probe;

    void OnPointerEnter(PointerEventData& data) override { Note("Enter", data); }
    void OnPointerExit(PointerEventData& data) override { Note("Exit", data); }
    void OnPointerDown(PointerEventData& data) override { Note("Down", data); }
    void OnPointerUp(PointerEventData& data) override { Note("Up", data); }
    void OnPointerClick(PointerEventData& data) override { Note("Click", data); }
    void OnScroll(PointerEventData& data) override { Note("Scroll", data); }
    void OnSelect(BaseEventData&) override { journal->Add(name + ":Select"); }
    void OnDeselect(BaseEventData&) override { journal->Add(name + ":Deselect"); }
    void OnSubmit(BaseEventData&) override { journal->Add(name + ":Submit"); }
};

// The drag events.
class DragProbe : public Probe, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    using Probe::Probe;

    void OnBeginDrag(PointerEventData& data) override { Note("BeginDrag", data); }
    void OnDrag(PointerEventData& data) override { Note("Drag", data); }
    void OnEndDrag(PointerEventData& data) override { Note("EndDrag", data); }
};

// A UI screen on a 1080 x 1920 screen (a layout unit is a pixel) with an event system, and the pointer
// moved by whole frames.
struct EventFixture : UiFixture {
    EventSystem& events = scene.CreateObject("EventSystem").AddComponent<EventSystem>();

    Input& Pointer() { return world.Input(); }

    // A rectangle with an image, by its lower-left corner and size in canvas units (screen pixels here).
    static RectTransform& AddBox(SceneObject& parent, std::string name, Vector2 corner, Vector2 size);
    PointerProbe& AddProbe(SceneObject& object, std::string name) {
        return object.AddComponent<PointerProbe>(std::move(name), journal);
    }
    DragProbe& AddDragProbe(SceneObject& object, std::string name) {
        return object.AddComponent<DragProbe>(std::move(name), journal);
    }

    void Press(Vector2 at) {
        Pointer().PressPointer(at);
        driver.Step();
    }
    void MoveTo(Vector2 at) {
        Pointer().MovePointer(at);
        driver.Step();
    }
    void Release(Vector2 at) {
        Pointer().ReleasePointer(at);
        driver.Step();
    }
    void Tap(Vector2 at) {
        Press(at);
        Release(at);
    }
    // Presses, moves in even steps of a frame each, and releases at the end.
    void Drag(Vector2 from, Vector2 to, int steps);
    // The same press, even moves and release as a slow frame loop brings them: fed over `frames` frames
    // (at least 1), several to a frame, the press with the first moves and the release with the last.
    void QuickDrag(Vector2 from, Vector2 to, int moves, int frames);
};

}  // namespace Tovak::Engine::Testing
