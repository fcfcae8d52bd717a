/*
 * Connects the code field and submit button to the ValidateToken callback.
 */
#include "lobby/views/popups/LobbyTokenPopUpView.h"

#include <string>

#include "platform/engine/ui/widgets/InputField.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

void LobbyTokenPopUpView::OnStart() {
    // The base class has the same name, so an unqualified call would name this class and recurse.
    Application::LobbyTokenPopUpView::OnStart();
    if (Engine::Button* button = _submitButton.Get()) {
        DisposeOnDestroy().Add(button->OnClickAsObservable().Subscribe([this](Rx::Unit) { OnSubmitClick(); }));
    }
}

void LobbyTokenPopUpView::Open() {
    Application::LobbyTokenPopUpView::Open();
    if (Engine::InputField* input = _inputCode.Get()) {
        input->SetText("");
    }
}

void LobbyTokenPopUpView::ClearActions() {
    Application::LobbyTokenPopUpView::ClearActions();
    ValidateToken = nullptr;
}

void LobbyTokenPopUpView::OnSubmitClick() {
    // Copied out first, so the callback gets a string that later changes to the field cannot
    // touch.
    const std::string code = _inputCode ? _inputCode->Text() : std::string();
    if (ValidateToken) {
        ValidateToken(code);
    }
    // Closing comes last, after the callback has had the code.
    Close();
}

}  // namespace Tovak::Application::Views
