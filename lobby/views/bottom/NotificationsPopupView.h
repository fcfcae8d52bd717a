#pragma once

#include "framework/popups/APopUpView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::Application::Views {

// A small pop-up whose button turns notifications off: it raises DisableNotifications and closes.
class NotificationsPopupView : public Framework::APopUpView {
public:
    Engine::Ref<Engine::Button> _disableNotificationsBtn;

    using Level = Di::Level<NotificationsPopupView, Framework::APopUpView>;
    using References = Engine::References<&NotificationsPopupView::_disableNotificationsBtn>;

    Core::Event<>& DisableNotifications() { return *_disableNotifications; }

protected:
    void OnStart() override;

private:
    Engine::NotCopied<Core::Event<>> _disableNotifications;
};

}  // namespace Tovak::Application::Views
