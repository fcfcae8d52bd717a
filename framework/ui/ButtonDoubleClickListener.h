#pragma once

#include <cstdint>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Framework {

// Beside a button: two clicks within doubleClickDuration seconds of wall time raise onDoubleClick (when the
// button is interactable).
class ButtonDoubleClickListener : public Engine::Component, public Engine::IPointerClickHandler {
public:
    float doubleClickDuration = 0.4f;

    Core::Event<>& onDoubleClick() { return *onDoubleClick_; }
    void OnPointerClick(Engine::PointerEventData& eventData) override;

protected:
    void OnCreate() override;

private:
    Core::DateTime Now() const;

    Engine::NotCopied<Core::Event<>> onDoubleClick_;
    std::uint8_t clicks = 0;
    Core::DateTime firstClickTime;
    Engine::Ref<Engine::Button> button;
};

}  // namespace Tovak::Framework
