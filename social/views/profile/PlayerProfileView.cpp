/*
 * Runs the profile pop-up: the player picks a picture, frame, nameplate and name, sees a preview
 * and saves them together. Choices are kept in fields beside the saved values of the player view
 * model, and the save button depends on whether they differ. Init must come first; OnStart then
 * wires the controls, and Refresh loads the player's data on Open, or at the end of OnStart if
 * Open came earlier. TryChangeData hands the choices to the save flow, which answers with success
 * or a return to editing. Callbacks of the name check, the save and the Facebook picture test a
 * liveness token before they touch the view.
 */
#include "social/views/profile/PlayerProfileView.h"

#include <utility>

#include "app/contracts/IPlayerProfileViewModel.h"
#include "app/contracts/IPlayerViewModel.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/GenericErrorPopupId.h"
#include "framework/contracts/IFacebookService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/images/IImageHandle.h"
#include "framework/images/IImageViewModel.h"
#include "framework/logging/Log.h"
#include "lobby/contracts/views/PlayerLevelView.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RichText.h"
#include "platform/logging/GlobalContext.h"
#include "platform/rx/Disposable.h"
#include "protocol/common/PlayerState.pb.h"
#include "social/views/profile/PlayerProfileImageButton.h"
#include "social/views/profile/PlayerProfileSaveFlow.h"
#include "social/views/profile/ProfileChatNameplateView.h"
#include "social/views/profile/ProfileFrameItemView.h"
#include "social/views/profile/ProfileFrameView.h"

namespace Tovak::Application::Views {
namespace {

// The animator's bool parameter; the controller built in PlayerProfileTemplates.cpp must declare
// the same name.
constexpr std::string_view WarningEnabled = "enabled";

// Accepts null, for a part the pop-up does not have.
void SetShown(Engine::SceneObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

// The text's first `count` characters (UTF-8), whole.
std::string FirstCharacters(const std::string& text, int count) {
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A byte of the form 10xxxxxx continues a character, so only the other bytes are counted.
        // The cut falls just before the first character too many: "añb" with a count of 2 has the
        // bytes a, C3, B1, b, where b is the third start, so the first 3 bytes are returned. A
        // text that is short enough comes back unchanged.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == count) {
            return text.substr(0, i);
        }
    }
    return text;
}

}  // namespace

PlayerProfileView::PlayerProfileView() = default;

// Copies the references to the pop-up's parts and the welcome format, but not the view models, the
// choices or the subscriptions, so a copy has to go through Init and OnStart itself. A new field
// that the template fills in must be added to this list, or copies will lack it.
PlayerProfileView::PlayerProfileView(const PlayerProfileView& other)
    : PlayerProfilePopUpView(other),
      _avatar(other._avatar),
      _nameInput(other._nameInput),
      _welcomeText(other._welcomeText),
      _welcomeTextFormat(other._welcomeTextFormat),
      _warningButton(other._warningButton),
      _imageButtons(other._imageButtons),
      _facebookButton(other._facebookButton),
      _warningMaxSymbols(other._warningMaxSymbols),
      _warningText(other._warningText),
      _saveChangesButton(other._saveChangesButton),
      _playerLevel(other._playerLevel),
      _playerVerifiedView(other._playerVerifiedView),
      _frameView(other._frameView),
      _nameplateView(other._nameplateView) {}

// Defaulted here, where PlayerProfileSaveFlow is a complete type, because the view owns one
// through a unique_ptr.
PlayerProfileView::~PlayerProfileView() = default;

// The save flow is made from the members, as the parameters have been moved from by then.
// Facebook, the inventory and the loading screen are optional and are tested for null before the
// view uses them. The player view model is used without a test from OnStart on.
void PlayerProfileView::Init(
    std::shared_ptr<Framework::IImageViewModel> imageViewModel,
    std::shared_ptr<IPlayerViewModel> playerViewModel,
    std::shared_ptr<IPlayerProfileViewModel> playerProfileViewModel,
    Di::Optional<Framework::IFacebookViewModel> facebookViewModel,
    Di::Optional<Framework::IInventoryViewModel> inventoryViewModel,
    std::shared_ptr<Framework::IGenericPopUpViewModel> genericPopUpViewModel,
    Di::Optional<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreenViewModel) {
    _imageViewModel = std::move(imageViewModel);
    _playerViewModel = std::move(playerViewModel);
    _playerProfileViewModel = std::move(playerProfileViewModel);
    _facebookViewModel = std::move(facebookViewModel);
    _inventoryViewModel = std::move(inventoryViewModel);
    _genericPopUpViewModel = std::move(genericPopUpViewModel);
    _transparentLoadingScreenViewModel = std::move(transparentLoadingScreenViewModel);
    *_saveFlow =
        std::make_unique<PlayerProfileSaveFlow>(_playerViewModel, _playerProfileViewModel,
                                                _genericPopUpViewModel, _transparentLoadingScreenViewModel);
}

void PlayerProfileView::OnStart() {
    PlayerProfilePopUpView::OnStart();
    _warningEnabledAnimatorParameterNameHash = Engine::Animator::StringToHash(WarningEnabled);
    // Ties each click subscription to the view's lifetime, since the actions capture this.
    auto onClick = [this](Engine::Button& button, std::function<void()> action) {
        DisposeOnDestroy().Add(
            button.OnClickAsObservable().Subscribe([action](const Rx::Unit&) { action(); }));
    };
    for (std::size_t i = 0; i < _imageButtons.size(); ++i) {
        PlayerProfileImageButton* button = _imageButtons[i].Get();
        if (button == nullptr) {
            continue;
        }
        // The index is the place in the list, so an empty slot is skipped without renumbering the
        // buttons after it.
        const int index = static_cast<int>(i);
        const std::shared_ptr<Engine::Sprite> picture = ProfileImage(index);
        button->SetIcon(picture);
        button->Index = index;
        onClick(*button, [this, index] { OnSelectButtonClick(index); });
        // Sprites are compared by pointer, so a match needs the same object from both calls. With
        // no match, both indices keep the values they had.
        if (picture != nullptr && picture == _playerViewModel->ProfileImage()) {
            _playerIconIndex = index;
            _playerCurrentIconIndex = index;
        }
    }
    if (PlayerProfileImageButton* facebook = _facebookButton.Get()) {
        facebook->Index = FacebookPicture;
        onClick(*facebook, [this] { OnSelectButtonClick(FacebookPicture); });
    }
    if (Engine::InputField* input = _nameInput.Get()) {
        // Each change of the text updates the warning and trims the length, while the check
        // through the profile view model waits until editing ends, so typing does not start a
        // request per key.
        const Core::EventHandlerId changed =
            input->OnValueChanged().Add([this](const std::string& text) { OnNameInputValueChange(text); });
        const Core::EventHandlerId ended =
            input->OnEndEdit().Add([this](const std::string& text) { ValidateName(text); });
        input->SetCharacterLimit(PlayerProfileSaveFlow::MaxNameLength);
        // The handlers capture this and must be removed when the view is destroyed. The Ref yields
        // null if the field is already gone, and then nothing is left to remove. The frame and
        // nameplate lists below follow the same pattern.
        Engine::Ref<Engine::InputField> held = input;
        DisposeOnDestroy().Add(Rx::Disposable::Create([held, changed, ended] {
            if (Engine::InputField* live = held.Get()) {
                live->OnValueChanged().Remove(changed);
                live->OnEndEdit().Remove(ended);
            }
        }));
    }
    const Api::PlayerState* state = _playerViewModel->PlayerState();
    if (Engine::Button* warning = _warningButton.Get()) {
        // A missing player state counts as a free change still to be had. The click is wired only
        // when the button is shown.
        const bool freeChange = state == nullptr || !state->player_name_already_changed();
        warning->Object().SetActive(freeChange);
        if (freeChange) {
            *_warningClick = warning->OnClick().Add([this] { WarningMessage(); });
        }
    }
    // The choices start at the saved values, so none of them counts as a change until the player
    // picks something else.
    _playerFrame = _playerViewModel->ProfileFrame();
    _unlockablePlayerFrame = _playerViewModel->UnlockableProfileFrame();
    _playerChatNameplate = _playerViewModel->ChatNameplate();
    if (ProfileFrameView* frames = _frameView.Get()) {
        const Core::EventHandlerId id = frames->ItemChanged->Add(
            [this](Api::ItemId frame, int unlockableId) { OnFrameChanged(frame, unlockableId); });
        Engine::Ref<ProfileFrameView> held = frames;
        DisposeOnDestroy().Add(Rx::Disposable::Create([held, id] {
            if (ProfileFrameView* live = held.Get()) {
                live->ItemChanged->Remove(id);
            }
        }));
    }
    if (ProfileChatNameplateView* nameplates = _nameplateView.Get()) {
        const Core::EventHandlerId id =
            nameplates->ItemChanged->Add([this](Api::ItemId nameplate) { OnNameplateChanged(nameplate); });
        Engine::Ref<ProfileChatNameplateView> held = nameplates;
        DisposeOnDestroy().Add(Rx::Disposable::Create([held, id] {
            if (ProfileChatNameplateView* live = held.Get()) {
                live->ItemChanged->Remove(id);
            }
        }));
    }
    // Ends the inventory update, the Facebook load and the remaining requests with the view. The
    // inventory callback uses this without a liveness test and so depends on being disposed here.
    DisposeOnDestroy().Add(Rx::Disposable::Create([this] {
        _playerInventoryDisposable->Dispose();
        _facebookLoading->Dispose();
        _requests->Dispose();
    }));
    if (Engine::Button* save = _saveChangesButton.Get()) {
        save->Object().SetActive(false);
        onClick(*save, [this] { TryChangeData(); });
    }
    _playerOldName = _playerViewModel->Name();
    _playerNewName = _playerOldName;
    SetWelcomeText(_playerOldName);
    *_started = true;
    if (*_refreshOnStart) {
        *_refreshOnStart = false;
        Refresh();
    }
}

// Open may come before OnStart, when the controls are not wired yet. The refresh is then only
// noted, and OnStart runs it as its last step.
void PlayerProfileView::Open() {
    PlayerProfilePopUpView::Open();
    if (*_started) {
        Refresh();
    } else {
        *_refreshOnStart = true;
    }
}

void PlayerProfileView::Refresh() {
    // The known experience is shown at once; the fresh amount follows when the update below
    // completes.
    if (_playerLevel && _inventoryViewModel != nullptr) {
        _playerLevel->SetInitialAmount(_inventoryViewModel->Xp().Value());
    }
    if (_inventoryViewModel != nullptr) {
        // The result is read on completion, so the value callback is empty. An error is only
        // logged, and what is already shown stays.
        _playerInventoryDisposable->Set(_inventoryViewModel->UpdateInventory(true).Take(1).Subscribe(
            [](const Rx::Unit&) {},
            [](std::exception_ptr error) { Framework::Log::Error("UpdateInventory()", error); },
            [this] {
                if (_playerLevel) {
                    _playerLevel->SetXp(_inventoryViewModel->Xp().Value(), true);
                }
                UpdateAvatarView();
                UpdateFrame();
            }));
    }
    // The saved name replaces whatever was typed earlier. It is written without notifying, so the
    // change handler does not run for it.
    _playerNewName = _playerViewModel->Name();
    _playerOldName = _playerNewName;
    if (Engine::InputField* input = _nameInput.Get()) {
        input->SetTextWithoutNotify(_playerOldName);
    }
    SetWelcomeText(_playerOldName);
    UpdateAvatarView();
    if (Framework::ProfileAvatarView* avatar = _avatar.Get()) {
        avatar->SetIcon(_playerViewModel->ProfileImage());
    }
    SetShown(_playerVerifiedView.Get(), _playerViewModel->VerifiedAccount());
    UpdateFrame();
    ResetNameplates();
    // Drops an unsaved picture choice. This must precede the next two calls: UpdateAvatarSelection
    // compares the two indices, and UpdateAvatar reads the chosen one to decide whether the
    // Facebook picture also goes on the avatar.
    _playerIconIndex = _playerCurrentIconIndex;
    UpdateAvatarSelection();
    UpdateAvatar();
    SetTab(_currentTab);
}

void PlayerProfileView::Close() {
    PlayerProfilePopUpView::Close();
    // Hidden here so that the next opening starts without the button.
    if (Engine::Button* save = _saveChangesButton.Get()) {
        save->Object().SetActive(false);
    }
}

// Customization becomes the current tab whatever is passed. Refresh ends with this call, so the
// tap sound is played then as well.
void PlayerProfileView::SetTab(PlayerProfileViewTabs /*tab*/) {
    _currentTab = PlayerProfileViewTabs::Customization;
    PlayTap();
}

void PlayerProfileView::OnNameInputValueChange(const std::string& text) {
    // The warning judges the whole text before it is cut. Twelve letters are judged as twelve and
    // then cut to ten; the write-back does not notify, so this handler does not run again and the
    // warning stays.
    UpdateWarning(text);
    const std::string kept = FirstCharacters(text, PlayerProfileSaveFlow::MaxNameLength);
    if (kept.size() != text.size() && _nameInput) {
        _nameInput->SetTextWithoutNotify(kept);
    }
}

// Returns whether the name is invalid, not whether a warning shows: a name of exactly 10
// characters is valid and still warns.
bool PlayerProfileView::UpdateWarning(const std::string& text) {
    const PlayerProfileSaveFlow::NameCheck check = PlayerProfileSaveFlow::CheckName(text);
    if (check.warning) {
        ShowWarning(*check.warning);
    } else {
        HideWarning();
    }
    return check.invalid;
}

void PlayerProfileView::ShowWarning(const std::string& text) {
    // The text is set before the animator switches the label on, so an earlier warning does not
    // show first.
    if (_warningText) {
        _warningText->SetText(text);
    }
    if (_warningMaxSymbols) {
        _warningMaxSymbols->SetBool(_warningEnabledAnimatorParameterNameHash, true);
    }
}

// Only the animator's flag changes; the hidden label keeps its last text.
void PlayerProfileView::HideWarning() {
    if (_warningMaxSymbols) {
        _warningMaxSymbols->SetBool(_warningEnabledAnimatorParameterNameHash, false);
    }
}

void PlayerProfileView::ValidateName(const std::string& name) {
    // The saved name and the last accepted one need no new check, and a name that breaks the rules
    // is not sent. The save button is still brought up to date, because the text in the field has
    // changed.
    if (name == _playerOldName || name == _playerNewName || UpdateWarning(name)) {
        UpdateSaveButtonState();
        return;
    }
    SetWaiting(true);
    const Core::LivenessToken alive = Token();
    // Completion means the name was accepted, and only then does it become _playerNewName. An
    // error shows a pop-up and puts the saved name back. Both ways take the loading screen down
    // again, unless the view is gone.
    _requests->Add(_playerProfileViewModel->ValidateName(name).Take(1).Subscribe(
        [](const Rx::Unit&) {},
        [this, alive](std::exception_ptr) {
            if (!alive.IsAlive()) {
                return;
            }
            SetWaiting(false);
            _requests->Add(_genericPopUpViewModel
                               ->ShowErrorPopUp(Framework::GenericErrorPopupId::PlayerProfileUpdateError, {})
                               .Subscribe([](const Rx::Unit&) {}));
            ReturnOldName();
            UpdateSaveButtonState();
        },
        [this, alive, name] {
            if (!alive.IsAlive()) {
                return;
            }
            SetWaiting(false);
            _playerNewName = name;
            UpdateSaveButtonState();
        }));
}

// The field is written without notifying, so no change handler will clear the warning, and it has
// to be hidden here.
void PlayerProfileView::ReturnOldName() {
    _playerNewName = _playerViewModel->Name();
    if (_nameInput) {
        _nameInput->SetTextWithoutNotify(_playerNewName);
    }
    HideWarning();
}

// The name is not part of this: UpdateSaveButtonState judges it separately, and the save flow gets
// this result beside the name.
bool PlayerProfileView::HasChanges() const {
    return _playerIconIndex != _playerCurrentIconIndex || _playerFrame != _playerViewModel->ProfileFrame() ||
           _unlockablePlayerFrame != _playerViewModel->UnlockableProfileFrame() ||
           _playerChatNameplate != _playerViewModel->ChatNameplate();
}

void PlayerProfileView::UpdateSaveButtonState() {
    Engine::Button* save = _saveChangesButton.Get();
    if (save == nullptr) {
        return;
    }
    // The text in the field counts, not _playerNewName, so the button follows what the player
    // sees. With "Bo" in the field and a new frame chosen, the name is too short, yet HasChanges
    // is true and the button shows.
    const std::string text = _nameInput ? _nameInput->Text() : _playerNewName;
    const bool newName = !PlayerProfileSaveFlow::CheckName(text).invalid && text != _playerViewModel->Name();
    save->Object().SetActive(newName || HasChanges());
}

void PlayerProfileView::TryChangeData() {
    ChosenProfile chosen;
    // A field put back to the saved name wins over a name accepted earlier. If "Anna" was changed
    // to "Bob1" and then typed back, _playerNewName is still "Bob1", but "Anna" is what gets
    // passed on.
    chosen.name = _nameInput && _nameInput->Text() == _playerOldName ? _playerOldName : _playerNewName;
    chosen.pictureIndex = _playerIconIndex;
    chosen.facebookPictureUrl = _facebookViewModel != nullptr ? _facebookViewModel->UserProfileUrl() : "";
    chosen.frame = _playerFrame;
    chosen.unlockableFrame = _unlockablePlayerFrame;
    chosen.nameplate = _playerChatNameplate;
    if (_saveChangesButton) {
        // Blocks a second tap while the save runs. OnUpdateSuccess or the failure path below
        // enables the button again.
        _saveChangesButton->SetInteractable(false);
    }
    const Core::LivenessToken alive = Token();
    (*_saveFlow)
        ->Save(
            chosen, HasChanges(),
            [this, alive](bool saved) {
                if (!alive.IsAlive()) {
                    return;
                }
                if (saved) {
                    OnUpdateSuccess();
                    return;
                }
                // Also reached when nothing was sent, so no error is shown here. The picture,
                // frame and nameplate choices stay for another try.
                if (_saveChangesButton) {
                    _saveChangesButton->SetInteractable(true);
                }
                UpdateSaveButtonState();
            },
            [this, alive] {
                if (alive.IsAlive()) {
                    ReturnOldName();
                }
            });
}

void PlayerProfileView::OnUpdateSuccess() {
    // Comes first because the button state and the marks below compare these two indices.
    _playerCurrentIconIndex = _playerIconIndex;
    // The player view model is expected to hold the new name by now. A save that changed only the
    // picture, frame or nameplate finds equal names and sends no event.
    if (_playerOldName != _playerViewModel->Name()) {
        Logging::GlobalContext::Set("player_name", _playerNewName);
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::player_name_changed,
                                        Framework::AnalyticsData{{"old_player_name", _playerOldName},
                                                                 {"new_player_name", _playerNewName}},
                                        std::vector<std::string>{"user_id"});
    }
    // Updated only after the event, which reports the old name.
    _playerOldName = _playerViewModel->Name();
    SetWelcomeText(_playerOldName);
    UpdateSaveButtonState();
    // The choices are now the saved values, so the marks are set again and the ticks give way to
    // the rings.
    UpdateAvatarSelection();
    UpdateAvatar();
    UpdateFrame();
    ResetNameplates();
    if (_saveChangesButton) {
        _saveChangesButton->SetInteractable(true);
    }
}

// Only a preview; nothing is sent before the save. A built-in picture goes on the avatar at once,
// the Facebook picture when its load completes.
void PlayerProfileView::OnSelectButtonClick(int index) {
    PlayTap();
    _playerIconIndex = index;
    if (index == FacebookPicture) {
        LoadFacebookPicture(true);
    } else if (_avatar) {
        _avatar->SetIcon(ProfileImage(index));
    }
    UpdateSaveButtonState();
    UpdateAvatarSelection();
}

void PlayerProfileView::UpdateAvatarSelection() {
    std::vector<PlayerProfileImageButton*> buttons;
    for (const Engine::Ref<PlayerProfileImageButton>& ref : _imageButtons) {
        if (PlayerProfileImageButton* button = ref.Get()) {
            buttons.push_back(button);
        }
    }
    if (PlayerProfileImageButton* facebook = _facebookButton.Get()) {
        buttons.push_back(facebook);
    }
    // Clearing every button first keeps an old mark from staying beside the new one. With 2 saved
    // and 4 chosen, 4 gets the tick and 2 loses its ring; choosing 2 again brings the ring back.
    for (PlayerProfileImageButton* button : buttons) {
        button->ResetSelection();
    }
    // One mark: the saved picture's ring, or, once another is chosen, only the chosen one's tick.
    for (PlayerProfileImageButton* button : buttons) {
        if (_playerIconIndex == _playerCurrentIconIndex && button->Index == _playerCurrentIconIndex) {
            button->SetCurrent();
        }
        if (_playerIconIndex != _playerCurrentIconIndex && button->Index == _playerIconIndex) {
            button->SetSelected();
        }
    }
}

void PlayerProfileView::UpdateAvatar() {
    PlayerProfileImageButton* facebook = _facebookButton.Get();
    if (_facebookViewModel == nullptr || !_facebookViewModel->IsLoggedIn()) {
        SetShown(facebook != nullptr ? &facebook->Object() : nullptr, false);
        return;
    }
    SetShown(facebook != nullptr ? &facebook->Object() : nullptr, true);
    // The button's own picture is loaded in either case. The avatar gets it too only when the
    // chosen index is negative, which stands for the Facebook picture.
    LoadFacebookPicture(_playerIconIndex < 0);
}

void PlayerProfileView::LoadFacebookPicture(bool onAvatar) {
    if (_facebookViewModel == nullptr || _imageViewModel == nullptr) {
        return;
    }
    // The view holds one image handle at a time: the former is released before the next is
    // requested, and OnDestroy releases the last.
    if (_imageHandle != nullptr) {
        _imageHandle->Release();
    }
    _imageHandle = _imageViewModel->RequestImageByHandle(_facebookViewModel->UserProfileUrl());
    if (_imageHandle == nullptr) {
        return;
    }
    const Core::LivenessToken alive = Token();
    // The callback keeps its own handle, since _imageHandle may belong to a newer request by the
    // time the load ends.
    std::shared_ptr<Framework::IImageHandle> handle = _imageHandle;
    _facebookLoading->Set(handle->Load().Take(1).Subscribe(
        [](const Rx::Unit&) {},
        [](std::exception_ptr error) { Framework::Log::Error("Facebook picture", error); },
        [this, alive, handle, onAvatar] {
            // A load can complete without a texture; the icons then stay as they are.
            if (!alive.IsAlive() || handle->Texture() == nullptr) {
                return;
            }
            if (_facebookButton) {
                _facebookButton->SetIcon(handle->Sprite());
            }
            if (onAvatar && _avatar) {
                _avatar->SetIcon(handle->Sprite());
            }
        }));
}

void PlayerProfileView::UpdateFrame() {
    if (ProfileFrameView* frames = _frameView.Get()) {
        // Clears the tick of an unsaved choice before the saved frame is marked.
        frames->ResetSelection();
        frames->SetCurrent(_playerViewModel->ProfileFrame(), _playerViewModel->UnlockableProfileFrame());
    }
}

void PlayerProfileView::ResetNameplates() {
    if (ProfileChatNameplateView* nameplates = _nameplateView.Get()) {
        nameplates->ResetSelection();
        nameplates->SetCurrent(_playerViewModel->ChatNameplate());
    }
}

void PlayerProfileView::UpdateAvatarView() {
    // Sets only the frame around the avatar; the picture is set separately.
    if (_avatar) {
        _avatar->SetFrame(_playerViewModel->ProfileFrame(), _playerViewModel->UnlockableProfileFrame());
    }
}

void PlayerProfileView::OnFrameChanged(Api::ItemId frame, int unlockableId) {
    _playerFrame = frame;
    _unlockablePlayerFrame = unlockableId;
    if (_avatar) {
        _avatar->SetFrame(frame, unlockableId);
    }
    // Both values must be compared, as unlockable frames share the item id 1500: going from
    // unlockable frame 3 to 7 changes only the second value. Picking the saved frame again
    // restores its current mark.
    if (frame != _playerViewModel->ProfileFrame() ||
        unlockableId != _playerViewModel->UnlockableProfileFrame()) {
        // The chosen frame alone is marked until it is saved.
        if (_frameView) {
            _frameView->ResetSelection();
            _frameView->SetSelected(frame, unlockableId);
        }
    } else {
        UpdateFrame();
    }
    UpdateSaveButtonState();
}

// Follows the same steps as OnFrameChanged, except that the avatar has no preview of a nameplate.
void PlayerProfileView::OnNameplateChanged(Api::ItemId nameplate) {
    _playerChatNameplate = nameplate;
    if (nameplate != _playerViewModel->ChatNameplate()) {
        // The chosen nameplate alone is marked until it is saved.
        if (_nameplateView) {
            _nameplateView->ResetSelection();
            _nameplateView->SetSelected(nameplate);
        }
    } else {
        ResetNameplates();
    }
    UpdateSaveButtonState();
}

void PlayerProfileView::WarningMessage() {
    _requests->Add(
        _genericPopUpViewModel
            ->ShowInfoPopUp("ATTENTION", "You can change your name only once for free", std::nullopt, nullptr)
            .Subscribe([](const Rx::Unit&) {}));
    // The message can be asked for once: its handler is removed and the button hidden, and only
    // OnStart shows it.
    if (Engine::Button* warning = _warningButton.Get()) {
        warning->OnClick().Remove(*_warningClick);
        warning->Object().SetActive(false);
    }
}

void PlayerProfileView::SetWelcomeText(const std::string& name) {
    if (_welcomeText) {
        // The name is escaped so that markup in it appears as typed and does not style the welcome
        // text.
        _welcomeText->SetText(Core::Format(_welcomeTextFormat, Engine::RichText::Escape(name)));
    }
}

void PlayerProfileView::SetWaiting(bool waiting) {
    if (_transparentLoadingScreenViewModel != nullptr) {
        _transparentLoadingScreenViewModel->SetLoadingScreenActive(waiting);
    }
}

void PlayerProfileView::PlayTap() {
    if (AudioService != nullptr) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
}

std::shared_ptr<Engine::Sprite> PlayerProfileView::ProfileImage(int index) const {
    // Pictures are looked up by their index as text, so 3 asks for "3". Without an image view
    // model the result is null, which OnStart does not take for the player's picture.
    return _imageViewModel != nullptr ? _imageViewModel->GetProfileImage(std::to_string(index)) : nullptr;
}

void PlayerProfileView::OnDestroy() {
    PlayerProfilePopUpView::OnDestroy();
    // The icons are cleared before the handle is released, since they may still hold the sprite
    // that came from it.
    if (_facebookButton) {
        _facebookButton->SetIcon(nullptr);
    }
    if (_avatar) {
        _avatar->SetIcon(std::shared_ptr<Engine::Sprite>());
    }
    if (_imageHandle != nullptr) {
        _imageHandle->Release();
        _imageHandle = nullptr;
    }
}

}  // namespace Tovak::Application::Views
