#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {

class BaseEventData;
class EventSystem;
class Input;
class PointerEventData;
class SceneObject;

// The event system's frame: the selected object's update and submit, and the primary pointer's events
// (see EventSystem for the rules). It keeps the pointer's data across frames.
class PointerInputModule {
public:
    explicit PointerInputModule(EventSystem& system);

    void Process(const Input& input, double unscaledTime);
    // Sends exits for everything hovered and forgets the press and drag in progress.
    void Deactivate();

    const std::shared_ptr<PointerEventData>& Pointer() const { return pointer_; }

private:
    void HandlePointerExitAndEnter(SceneObject* newEnterTarget);
    void ProcessPress(SceneObject* currentOver, double unscaledTime);
    void ProcessRelease(SceneObject* currentOver);
    void ProcessDrag();
    void ProcessScroll(SceneObject* currentOver);
    void DeselectIfSelectionChanged(SceneObject* currentOver);

    EventSystem& system_;
    std::shared_ptr<PointerEventData> pointer_;
    std::shared_ptr<BaseEventData> selection_;
    bool hasPosition_ = false;
    // Counts the deactivations, so that a frame sees one from inside its own handlers.
    std::uint64_t deactivations_ = 0;
    // Between a release's up and the end of the release.
    bool releasing_ = false;
    Vector2 lastPosition_;
};

}  // namespace Tovak::Engine
