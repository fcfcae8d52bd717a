#pragma once

#include <memory>

#include "platform/engine/scene/Ref.h"

namespace Tovak::Engine {

class EventSystem;
class SceneObject;

// What every event carries: the event system that sends it, and whether a handler has used it up. Event data
// is always held by std::shared_ptr, so that a handler may keep the data of a press in progress
// (shared_from_this) and act on it later, as a long press does with eligibleForClick.
class BaseEventData : public std::enable_shared_from_this<BaseEventData> {
public:
    explicit BaseEventData(EventSystem* eventSystem);
    virtual ~BaseEventData() = default;
    BaseEventData(const BaseEventData&) = delete;
    BaseEventData& operator=(const BaseEventData&) = delete;

    // Null once the event system is gone.
    Engine::EventSystem* GetEventSystem() const { return eventSystem_.Get(); }
    // The event system's selected object, or null.
    SceneObject* SelectedObject() const;
    void SetSelectedObject(SceneObject* object);

    bool Used() const { return used_; }
    void Use() { used_ = true; }
    // Clears the used mark, as each frame's processing does.
    void Reset() { used_ = false; }

private:
    Ref<Engine::EventSystem> eventSystem_;
    bool used_ = false;
};

}  // namespace Tovak::Engine
