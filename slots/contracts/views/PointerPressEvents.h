#pragma once

#include "platform/core/Event.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::SlotClient {

// Beside a button: raises Down and Up for the pointer's press and release on its object, whether or not
// the button is interactable.
class PointerPressEvents final : public Engine::Component,
                                 public Engine::IPointerDownHandler,
                                 public Engine::IPointerUpHandler {
public:
    Core::Event<>& Down() { return *down_; }
    Core::Event<>& Up() { return *up_; }

    void OnPointerDown(Engine::PointerEventData& /*eventData*/) override { down_->Raise(); }
    void OnPointerUp(Engine::PointerEventData& /*eventData*/) override { up_->Raise(); }

private:
    Engine::NotCopied<Core::Event<>> down_;
    Engine::NotCopied<Core::Event<>> up_;
};

}  // namespace Tovak::SlotClient
