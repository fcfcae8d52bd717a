#pragma once

#include "platform/core/Event.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::Application::Views {

// Beside the chat's input: tells when the pointer comes over it and leaves it.
class ChatInputHover : public Engine::Component,
                       public Engine::IPointerEnterHandler,
                       public Engine::IPointerExitHandler {
public:
    Core::Event<bool>& HoverChanged() { return *hoverChanged_; }
    void OnPointerEnter(Engine::PointerEventData&) override { hoverChanged_->RaiseSafe(true); }
    void OnPointerExit(Engine::PointerEventData&) override { hoverChanged_->RaiseSafe(false); }

private:
    Engine::NotCopied<Core::Event<bool>> hoverChanged_;
};

}  // namespace Tovak::Application::Views
