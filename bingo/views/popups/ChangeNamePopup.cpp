/*
 * Runs the pop-up in which a player picks a name: it offers a generated one, lets the player edit
 * or reroll it, and saves the choice to the profile. OnStart wires the controls and requests the
 * first name; ending an edit checks the text locally and then through the profile service.
 * _playerNewName holds the candidate that will be saved, and _playerOldName the name the player
 * came with. Name requests share request_, while the save runs in saving_. Controls are locked
 * during a request and have to be released on each of its outcomes.
 */
#include "bingo/views/popups/ChangeNamePopup.h"

#include <utility>

#include "app/contracts/IPlayerProfileViewModel.h"
#include "app/contracts/IPlayerViewModel.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/GenericErrorPopupId.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "protocol/api/GeneratePlayerNameResponse.pb.h"

namespace Tovak::BingoClient {
namespace {

using Framework::Config;

// Both limits are inclusive. size() counts bytes, which equals characters for the ASCII letters,
// digits and spaces that IsInvalidSymbols lets through.
bool HasAllowedLength(const std::string& text) {
    const auto length = static_cast<int>(text.size());
    return length >= Config::PlayerMinNameLength && length <= Config::PlayerMaxNameLength;
}

}  // namespace

// Has to run before OnStart, which uses the profile and the player at once.
void ChangeNamePopup::Init(std::shared_ptr<Application::IPlayerViewModel> player,
                           std::shared_ptr<Application::IPlayerProfileViewModel> profile,
                           std::shared_ptr<Framework::IGenericPopUpViewModel> genericPopUps,
                           std::shared_ptr<Application::IWaitingFlowsService> waitingFlows) {
    player_ = std::move(player);
    profile_ = std::move(profile);
    genericPopUps_ = std::move(genericPopUps);
    waitingFlows_ = std::move(waitingFlows);
}

// Works byte by byte: a letter such as "é" is refused, because its UTF-8 bytes lie outside the
// listed ranges. An empty text has no invalid symbol and returns false; its length is judged
// elsewhere.
bool ChangeNamePopup::IsInvalidSymbols(std::string_view text) {
    for (const char c : text) {
        const bool allowed =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
        if (!allowed) {
            return true;
        }
    }
    return false;
}

void ChangeNamePopup::OnStart() {
    APopUpView::OnStart();
    // Computed before the input handlers are attached, since ShowWarning and HideWarning need the
    // hash.
    _warningEnabledAnimatorParameterNameHash = Engine::Animator::StringToHash(EnabledParameterName);
    SetPopupActive(true);
    // Locked until the generated name arrives or its request fails; both handlers below unlock it
    // again.
    SetInteractable(false);
    // Widgets are optional: a part that is not linked is skipped. The subscriptions are tied to
    // this view, so they end with it.
    if (Engine::InputField* input = _nameInput.Get()) {
        Rx::Observable<>::FromEvent(input->OnSelected(), Token())
            .Subscribe([this](const std::string&) { OnInputSelected(); })
            .AddTo(*this);
        Rx::Observable<>::FromEvent(input->OnValueChanged(), Token())
            .Subscribe([this](const std::string& text) { OnNameInputValueChange(text); })
            .AddTo(*this);
        Rx::Observable<>::FromEvent(input->OnEndEdit(), Token())
            .Subscribe([this](const std::string& text) { OnNameInputEndEdit(text); })
            .AddTo(*this);
    }
    if (Engine::Button* refresh = _refreshButton.Get()) {
        refresh->OnClickAsObservable().Subscribe([this](Rx::Unit) { OnRefreshClick(); }).AddTo(*this);
    }
    if (Engine::Button* accept = _acceptButton.Get()) {
        accept->OnClickAsObservable().Subscribe([this](Rx::Unit) { OnUpdateProfileClick(); }).AddTo(*this);
    }
    request_->Set(profile_->GeneratePlayerName().Subscribe(
        [this](const std::shared_ptr<Api::GeneratePlayerNameResponse>& response) {
            const std::string name = response != nullptr ? response->player_name() : std::string();
            if (Engine::InputField* input = _nameInput.Get()) {
                // Set without notifying, as a change event would run OnNameInputValueChange, which
                // shows the edit cursor although nobody is typing.
                input->SetTextWithoutNotify(name);
            }
            _playerNewName = name;
            _playerOldName = player_->Name();
            SetInteractable(true);
        },
        [this](std::exception_ptr) {
            // The old name is needed on failure too, because OnNameInputEndEdit compares against
            // it.
            _playerOldName = player_->Name();
            ShowError();
            RestoreCurrentName();
        }));
    if (Engine::RectTransform* field = _inputField.Get()) {
        // The resting place of the field, to which it returns after an edit.
        _inputDefaultPos = field->AnchoredPosition();
    }
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::funnel_ftue_pick_name, std::nullopt);
}

// Both streams capture this, so they are disposed before the view goes away; a late answer would
// otherwise reach a destroyed object.
void ChangeNamePopup::OnDestroy() {
    request_->Dispose();
    saving_->Dispose();
    APopUpView::OnDestroy();
}

// The spinner shows exactly while the controls are locked, so one flag drives both.
void ChangeNamePopup::SetInteractable(bool interactable) {
    if (Engine::SceneObject* spinner = _refreshAnimation.Get()) {
        spinner->SetActive(!interactable);
    }
    if (Engine::InputField* input = _nameInput.Get()) {
        input->SetInteractable(interactable);
    }
    for (Engine::Button* button : {_refreshButton.Get(), _acceptButton.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(interactable);
        }
    }
}

// Moves the field to its editing position; OnNameInputEndEdit moves it back.
void ChangeNamePopup::OnInputSelected() {
    if (Engine::RectTransform* field = _inputField.Get()) {
        field->SetAnchoredPosition(_inputEditPos);
    }
    PlaceCursor();
}

void ChangeNamePopup::PlaceCursor() {
    Engine::RectTransform* cursor = _inputCursor.Get();
    Engine::InputField* input = _nameInput.Get();
    if (cursor == nullptr || input == nullptr) {
        return;
    }
    cursor->Object().SetActive(true);
    const Engine::AText* text = input->TextComponent();
    const Engine::Rect bounds = text != nullptr ? text->TextBounds() : Engine::Rect();
    // Puts the cursor near the right end of the drawn text: bounds starting at -100 with a width
    // of 240 give -100 + 240 - 16 = 124.
    cursor->SetAnchoredPosition({bounds.x + bounds.width - 16, -3});
}

void ChangeNamePopup::OnNameInputValueChange(const std::string& text) {
    PlaceCursor();
    UpdateWarning(text);
}

// Returns true when a warning is shown. The first broken rule wins, so a text that is both too
// short and holds a "!" gets the symbols warning. A text that passes also hides an earlier
// warning.
bool ChangeNamePopup::UpdateWarning(const std::string& text) {
    if (IsInvalidSymbols(text)) {
        ShowWarning(InvalidSymbolsWarning);
        return true;
    }
    if (static_cast<int>(text.size()) < Config::PlayerMinNameLength) {
        ShowWarning(Core::Format(MinLengthWarning, Config::PlayerMinNameLength));
        return true;
    }
    if (static_cast<int>(text.size()) > Config::PlayerMaxNameLength) {
        ShowWarning(Core::Format(MaxLengthWarning, Config::PlayerMaxNameLength));
        return true;
    }
    HideWarning();
    return false;
}

void ChangeNamePopup::OnNameInputEndEdit(const std::string& name) {
    if (Engine::RectTransform* field = _inputField.Get()) {
        field->SetAnchoredPosition(_inputDefaultPos);
    }
    // The old name and the current candidate need no new validation, and the comparison comes
    // first, so UpdateWarning is not run for them. For other names it both shows the warning and
    // stops the request.
    if (name == _playerOldName || name == _playerNewName || UpdateWarning(name)) {
        UpdateSaveButtonState();
        return;
    }
    // Set at once, a frame before the request starts, so that code running in between already sees
    // the validation as pending.
    _isNameValidationInProgress = true;
    request_->Set(Rx::Observable<>::NextFrame()
                      .SelectMany([this, name](Rx::Unit) {
                          SetInteractable(false);
                          return profile_->ValidateName(name);
                      })
                      .Subscribe([](Rx::Unit) {},
                                 [this](std::exception_ptr) {
                                     // A refused name and a failed request end alike: the error
                                     // pop-up appears and the field goes back to the player's
                                     // current name.
                                     ShowError();
                                     RestoreCurrentName();
                                 },
                                 [this, name] {
                                     // Success is taken from the stream's completion. Only here
                                     // does the typed name become the candidate, so an unvalidated
                                     // text never replaces _playerNewName.
                                     _isNameValidationInProgress = false;
                                     _playerNewName = name;
                                     SetInteractable(true);
                                     UpdateSaveButtonState();
                                 }));
}

// Brings the text, the candidate, the validation flag and the controls back to one consistent
// state after a failure. UpdateSaveButtonState comes last because it reads the restored text and
// hides the cursor that a text change may have shown.
void ChangeNamePopup::RestoreCurrentName() {
    const std::string current = player_->Name();
    if (Engine::InputField* input = _nameInput.Get()) {
        input->SetText(current);
    }
    _playerNewName = current;
    _isNameValidationInProgress = false;
    SetInteractable(true);
    UpdateSaveButtonState();
}

// The accept button is hidden, not just disabled, unless the text has an allowed length, holds
// allowed symbols and differs from the player's present name. A missing input counts as an empty
// text.
void ChangeNamePopup::UpdateSaveButtonState() {
    const std::string text = _nameInput.Get() != nullptr ? _nameInput->Text() : std::string();
    if (Engine::Button* accept = _acceptButton.Get()) {
        accept->Object().SetActive(HasAllowedLength(text) && !IsInvalidSymbols(text) &&
                                   text != player_->Name());
    }
    if (Engine::RectTransform* cursor = _inputCursor.Get()) {
        cursor->Object().SetActive(false);
    }
}

void ChangeNamePopup::OnRefreshClick() {
    SetInteractable(false);
    request_->Set(profile_->GeneratePlayerName().Subscribe(
        [this](const std::shared_ptr<Api::GeneratePlayerNameResponse>& response) {
            const std::string name = response != nullptr ? response->player_name() : std::string();
            // Sent before _playerNewName is overwritten, so the event carries the previous
            // candidate as the old name.
            Framework::AnalyticsEvent::Send(
                Framework::AnalyticsHook::player_name_randomized,
                Framework::AnalyticsData{{"old_player_name", _playerNewName}, {"new_player_name", name}});
            SetInteractable(true);
            if (Engine::InputField* input = _nameInput.Get()) {
                input->SetTextWithoutNotify(name);
            }
            _playerNewName = name;
        },
        [this](std::exception_ptr) {
            ShowError();
            RestoreCurrentName();
        }));
}

void ChangeNamePopup::OnUpdateProfileClick() {
    saving_->Set(Rx::Observable<>::NextFrame()
                     .Where([this](Rx::Unit) { return !_isNameValidationInProgress; })
                     .SelectMany([this](Rx::Unit) {
                         SetInteractable(false);
                         waitingFlows_->NameChangeInteracted();
                         // Sends the candidate rather than the field's text. The picture, frames
                         // and nameplate are passed with their present values, so the name is the
                         // one thing this call changes.
                         return profile_->UpdateProfileChangeNamePopup(
                             _playerNewName, player_->ProfileImageUrl(), player_->ProfileFrame(),
                             player_->UnlockableProfileFrame(), player_->ChatNameplate());
                     })
                     .Subscribe([](Rx::Unit) {},
                                [this](std::exception_ptr) {
                                    // The pop-up stays open after a failed save and keeps the
                                    // candidate, so the player can try again.
                                    SetInteractable(true);
                                    ShowError();
                                },
                                [this] {
                                    // The pop-up may have been closed from outside while the
                                    // update was running; the check avoids closing it twice.
                                    if (!IsClosed()) {
                                        Close();
                                    }
                                }));
}

void ChangeNamePopup::ShowError() {
    genericPopUps_->ShowErrorPopUp(Framework::GenericErrorPopupId::PlayerProfileUpdateError, {});
}

// The text is set before the animator is switched on, so the warning does not appear with its
// previous wording.
void ChangeNamePopup::ShowWarning(const std::string& text) {
    if (Engine::AText* warning = _warningText.Get()) {
        warning->SetText(text);
    }
    if (Engine::Animator* animator = _warningMaxSymbols.Get()) {
        animator->SetBool(_warningEnabledAnimatorParameterNameHash, true);
    }
}

// Just the animator flag is cleared; the text stays until the next warning replaces it.
void ChangeNamePopup::HideWarning() {
    if (Engine::Animator* animator = _warningMaxSymbols.Get()) {
        animator->SetBool(_warningEnabledAnimatorParameterNameHash, false);
    }
}

}  // namespace Tovak::BingoClient
