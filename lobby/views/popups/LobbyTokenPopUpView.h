#pragma once

#include "lobby/contracts/popups/LobbyPopUpViews.h"

namespace Tovak::Engine {
class InputField;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The room-code pop-up: each opening clears the typed code; submitting hands the code (empty too) to
// ValidateToken and closes. Closed any other way, nothing is submitted.
class LobbyTokenPopUpView : public Application::LobbyTokenPopUpView {
public:
    Engine::Ref<Engine::InputField> _inputCode;
    Engine::Ref<Engine::Button> _submitButton;

    using Level = Di::Level<LobbyTokenPopUpView, Application::LobbyTokenPopUpView>;
    using References = Engine::References<&LobbyTokenPopUpView::_inputCode, &LobbyTokenPopUpView::_submitButton>;

    void Open() override;
    void ClearActions() override;
    void OnSubmitClick();

protected:
    void OnStart() override;
};

}  // namespace Tovak::Application::Views
