#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::Framework {

// An event run by its key.
struct LabeledEvent {
    std::string Key;
    std::shared_ptr<Core::Event<>> EventAction = std::make_shared<Core::Event<>>();
};

// Raises its events when its object starts, is enabled or disabled, and by key.
class EventActionsView : public Engine::Component {
public:
    std::vector<LabeledEvent> _labeledEvents;

    Core::Event<>& OnStartEvent() { return *_onStart; }
    Core::Event<>& OnEnableEvent() { return *_onEnable; }
    Core::Event<>& OnDisableEvent() { return *_onDisable; }
    // The first entry of the key (exact); nothing when none has it.
    void DoLabeledEvent(std::string_view key);

protected:
    void OnStart() override { _onStart->RaiseSafe(); }
    void OnEnable() override { _onEnable->RaiseSafe(); }
    void OnDisable() override { _onDisable->RaiseSafe(); }

private:
    Engine::NotCopied<Core::Event<>> _onStart;
    Engine::NotCopied<Core::Event<>> _onEnable;
    Engine::NotCopied<Core::Event<>> _onDisable;
};

}  // namespace Tovak::Framework
