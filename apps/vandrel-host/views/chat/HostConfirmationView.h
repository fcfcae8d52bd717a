/*
 * Declares a view that asks a question and calls back when it is confirmed. A caller hands Open
 * the text and an action; the view keeps just the latest action and leaves it to that action to
 * call Hide.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::HostApplication::Views {

// The host's "are you sure" over the player panel: close and cancel hide it; confirm runs the action of the
// last Open, which hides it itself.
class HostConfirmationView : public Framework::ADisposableView {
public:
    HostConfirmationView() = default;
    // The action and the connections are left out: the original's handlers hold its own `this`, so
    // a copy connects its buttons itself on its start or first Open.
    HostConfirmationView(const HostConfirmationView& other)
        : ADisposableView(other),
          _message(other._message),
          _closeButton(other._closeButton),
          _confirmButton(other._confirmButton),
          _cancelButton(other._cancelButton) {}

    Engine::Ref<Engine::AText> _message;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _confirmButton;
    Engine::Ref<Engine::Button> _cancelButton;
    using Level = Di::Level<HostConfirmationView, Framework::ADisposableView>;
    using References =
        Engine::References<&HostConfirmationView::_message, &HostConfirmationView::_closeButton,
                           &HostConfirmationView::_confirmButton, &HostConfirmationView::_cancelButton>;

    void Open(const std::string& message, std::function<void()> doOnConfirm);
    void Hide();
    bool IsOpen() const { return Object().ActiveSelf(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    // The buttons' handlers, once.
    void Connect();

    // Replaced by each Open and not cleared by Hide; while it is empty a confirm tap does nothing.
    std::function<void()> _doOnConfirm;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
};

}  // namespace Tovak::HostApplication::Views
