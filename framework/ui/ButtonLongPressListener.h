#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Framework {

// Beside a button: a press held holdDuration seconds of wall time, looked at every 0.1 s of game time,
// raises onLongPress once per press (when the button is interactable). The button still clicks on release.
class ButtonLongPressListener : public Engine::Component,
                                public Engine::IPointerDownHandler,
                                public Engine::IPointerUpHandler {
public:
    float holdDuration = 0.5f;

    Core::Event<>& onLongPress() { return *onLongPress_; }
    bool IsLongPressed() const { return isLongPressed; }
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

protected:
    void OnCreate() override;

private:
    Core::DateTime Now() const;

    Engine::NotCopied<Core::Event<>> onLongPress_;
    bool isPointerDown = false;
    bool isLongPressed = false;
    Core::DateTime pressTime;
    Engine::Ref<Engine::Button> button;
};

}  // namespace Tovak::Framework
