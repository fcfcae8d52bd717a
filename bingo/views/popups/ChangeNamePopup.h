#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/contracts/IPlayerProfileViewModel.h"
#include "app/contracts/IPlayerViewModel.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/popups/APopUpView.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "platform/di/Declarations.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Engine {
class AText;
class Animator;
class Button;
class InputField;
class RectTransform;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

// Lets the player pick the name other players see: a name the server proposes, another one on request, or
// one typed in, checked here (3 to 10 of a-z, A-Z, 0-9 and the space) and then by the server. Accept saves
// the last proposed name or the last typed name the server took.
class ChangeNamePopup : public Framework::APopUpView {
public:
    static constexpr std::string_view EnabledParameterName = "enabled";
    static constexpr const char* InvalidSymbolsWarning = "You entered the incorrect player name";
    static constexpr const char* MinLengthWarning = "Minimum name length is {0} symbols";
    static constexpr const char* MaxLengthWarning = "Maximum name length is {0} symbols";

    Engine::Ref<Engine::InputField> _nameInput;
    Engine::Ref<Engine::Button> _refreshButton;
    // Shown (spinning) while the pop-up waits for the server.
    Engine::Ref<Engine::SceneObject> _refreshAnimation;
    Engine::Ref<Engine::Button> _acceptButton;
    Engine::Ref<Engine::RectTransform> _inputField;
    Engine::Ref<Engine::RectTransform> _inputCursor;
    // Where the input's container goes while the player types.
    Engine::Vector2 _inputEditPos;
    Engine::Ref<Engine::Animator> _warningMaxSymbols;
    Engine::Ref<Engine::AText> _warningText;

    using Level = Di::Level<ChangeNamePopup, Framework::APopUpView>;
    using References =
        Engine::References<&ChangeNamePopup::_nameInput, &ChangeNamePopup::_refreshButton,
                           &ChangeNamePopup::_refreshAnimation, &ChangeNamePopup::_acceptButton,
                           &ChangeNamePopup::_inputField, &ChangeNamePopup::_inputCursor,
                           &ChangeNamePopup::_warningMaxSymbols, &ChangeNamePopup::_warningText>;

    void Init(std::shared_ptr<Application::IPlayerViewModel> player,
              std::shared_ptr<Application::IPlayerProfileViewModel> profile,
              std::shared_ptr<Framework::IGenericPopUpViewModel> genericPopUps,
              std::shared_ptr<Application::IWaitingFlowsService> waitingFlows);
    using Injection = Di::Method<&ChangeNamePopup::Init>;

    static bool IsInvalidSymbols(std::string_view text);

    void SetInteractable(bool interactable);
    void OnUpdateProfileClick();
    void OnNameInputValueChange(const std::string& text);
    // True when a warning shows for the text.
    bool UpdateWarning(const std::string& text);
    void OnNameInputEndEdit(const std::string& name);
    void UpdateSaveButtonState();
    void ShowWarning(const std::string& text);
    void HideWarning();

    bool IsNameValidationInProgress() const { return _isNameValidationInProgress; }
    const std::string& PlayerNewName() const { return _playerNewName; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnInputSelected();
    void PlaceCursor();
    void OnRefreshClick();
    // Puts the player's current name back after a failed request and lets the player go on.
    void RestoreCurrentName();
    void ShowError();

    std::shared_ptr<Application::IPlayerViewModel> player_;
    std::shared_ptr<Application::IPlayerProfileViewModel> profile_;
    std::shared_ptr<Framework::IGenericPopUpViewModel> genericPopUps_;
    std::shared_ptr<Application::IWaitingFlowsService> waitingFlows_;
    bool _isNameValidationInProgress = false;
    Engine::Vector2 _inputDefaultPos;
    std::string _playerOldName;
    std::string _playerNewName;
    int _warningEnabledAnimatorParameterNameHash = 0;
    // The name proposal or validation under way, and the save, apart so a click cannot cut a validation.
    Engine::NotCopied<Rx::SerialDisposable> request_;
    Engine::NotCopied<Rx::SerialDisposable> saving_;
};

}  // namespace Tovak::BingoClient
