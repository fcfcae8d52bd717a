#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Engine {

// Sends an event to the handlers on an object: the components that implement the handler's interface and
// are active and enabled, in the order they were added. A handler that throws is reported on the console
// and the others still run. Objects and components destroyed by an earlier handler are skipped.
namespace ExecuteEvents {

namespace Detail {
void ReportHandlerFailure();
}  // namespace Detail

// The object's components that take the event now, with the component each is.
template <class Handler>
std::vector<std::pair<const Component*, Handler*>> Handlers(const SceneObject& object) {
    std::vector<std::pair<const Component*, Handler*>> handlers;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (auto* handler = dynamic_cast<Handler*>(&component);
            handler != nullptr && component.IsActiveAndEnabled()) {
            handlers.emplace_back(&component, handler);
        }
    }
    return handlers;
}

template <class Handler>
bool CanHandle(const SceneObject& object) {
    return !Handlers<Handler>(object).empty();
}

// The object itself or its nearest parent with a handler of the event; null when there is none.
template <class Handler>
SceneObject* GetEventHandler(SceneObject* root) {
    for (SceneObject* at = root; at != nullptr; at = at->Parent()) {
        if (CanHandle<Handler>(*at)) {
            return at;
        }
    }
    return nullptr;
}

// Sends the event to the target's handlers; whether any took it.
template <class Handler, class Data, class Argument>
bool Execute(SceneObject* target, Data& data, void (Handler::*method)(Argument&)) {
    if (target == nullptr || target->IsDestroyed()) {
        return false;
    }
    const auto handlers = Handlers<Handler>(*target);
    for (const auto& [component, handler] : handlers) {
        if (component->IsDestroyed() || !component->IsActiveAndEnabled()) {
            continue;
        }
        try {
            (handler->*method)(data);
        } catch (...) {
            Detail::ReportHandlerFailure();
        }
    }
    return !handlers.empty();
}

// Sends the event to the nearest object at or above root that handles it; that object, or null.
template <class Handler, class Data, class Argument>
SceneObject* ExecuteHierarchy(SceneObject* root, Data& data, void (Handler::*method)(Argument&)) {
    SceneObject* target = GetEventHandler<Handler>(root);
    if (target != nullptr) {
        Execute(target, data, method);
    }
    return target;
}

}  // namespace ExecuteEvents

}  // namespace Tovak::Engine
