#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/events/RaycastResult.h"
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
    // Moves the pointer's data to the position (its delta the move since the last) and casts there; what it
    // is over now.
    SceneObject* MoveTo(const Input& input, Vector2 position);
    // What the pointer is over: cast anew unless the pointer neither moved nor pressed, released or scrolled
    // and nothing that places objects or decides what a point hits changed since the last cast (see
    // Placement::Hits), so a still pointer over a still screen costs no ray cast each frame.
    RaycastResult CurrentHit(const Input& input, Vector2 position);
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
    // The last cast: where the pointer was, and the placement and hit counts then.
    struct Cast {
        bool hasPointer = false;
        Vector2 position;
        std::uint64_t placement = 0;
        std::uint64_t hits = 0;
        bool operator==(const Cast&) const = default;
    };
    Cast lastCast_;
    bool castThisFrame_ = false;
    RaycastResult lastHit_;
};

}  // namespace Tovak::Engine
