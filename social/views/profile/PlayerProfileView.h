/*
 * Declares the profile pop-up as a holder of pending choices: picture, frame, nameplate and name
 * sit in plain fields, apart from the shared view models that Init receives. The scene parts are
 * Ref fields, named a second time in the References list. The handlers for frame and nameplate
 * take the same arguments that the two list views raise on a tap, so a choice travels from list to
 * handler to field. State tied to one instance, such as subscriptions and the save flow, is
 * wrapped in NotCopied, since the view can be copied.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/contracts/IPlayerProfileViewModel.h"
#include "app/contracts/IPlayerViewModel.h"
#include "framework/avatars/ProfileAvatarView.h"
#include "framework/contracts/ApiTypes.h"
#include "framework/contracts/IFacebookService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/images/IImageHandle.h"
#include "framework/images/IImageViewModel.h"
#include "lobby/contracts/views/PlayerLevelView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/SerialDisposable.h"
#include "social/contracts/views/PlayerProfileView.h"
#include "social/views/profile/PlayerProfileImageButton.h"
#include "social/views/profile/ProfileChatNameplateView.h"
#include "social/views/profile/ProfileFrameView.h"

namespace Tovak::Application::Views {

// A forward declaration is enough for the unique_ptr member below, but destroying that member
// needs the full type. The constructors and the destructor therefore have to be defined where
// PlayerProfileSaveFlow is complete, not inline here.
class PlayerProfileSaveFlow;

// The player profile pop-up: the name (checked as it is typed and by the server when the edit ends), the
// picture (a built-in one or the Facebook picture), the frame and the nameplate, all kept as chosen until
// the save sends them in one profile update (PlayerProfileSaveFlow: the free first name change and the paid
// later ones). The player's name shows as typed, never as markup.
class PlayerProfileView final : public PlayerProfilePopUpView {
public:
    // Negative, so it can never be a position in _imageButtons. Both index fields also start at
    // -1, so the index alone does not tell a fresh view from one with the Facebook picture.
    static constexpr int FacebookPicture = -1;
    static constexpr int PlayerFrameWhite = 1001;

    // Each Ref field from here to _nameplateView appears in References as well; a new one has to
    // be added in both places.
    Engine::Ref<Framework::ProfileAvatarView> _avatar;
    Engine::Ref<Engine::InputField> _nameInput;
    Engine::Ref<Engine::Label> _welcomeText;
    // One argument: the player's name.
    std::string _welcomeTextFormat = "Hello, {0}!";
    Engine::Ref<Engine::Button> _warningButton;
    std::vector<Engine::Ref<PlayerProfileImageButton>> _imageButtons;
    Engine::Ref<PlayerProfileImageButton> _facebookButton;
    // Its bool "enabled" shows the name warning.
    Engine::Ref<Engine::Animator> _warningMaxSymbols;
    Engine::Ref<Engine::Label> _warningText;
    Engine::Ref<Engine::Button> _saveChangesButton;
    // May be left unset.
    Engine::Ref<PlayerLevelView> _playerLevel;
    Engine::Ref<Engine::SceneObject> _playerVerifiedView;
    Engine::Ref<ProfileFrameView> _frameView;
    Engine::Ref<ProfileChatNameplateView> _nameplateView;

    using Level = Di::Level<PlayerProfileView, PlayerProfilePopUpView>;
    using References =
        Engine::References<&PlayerProfileView::_avatar, &PlayerProfileView::_nameInput,
                           &PlayerProfileView::_welcomeText, &PlayerProfileView::_warningButton,
                           &PlayerProfileView::_imageButtons, &PlayerProfileView::_facebookButton,
                           &PlayerProfileView::_warningMaxSymbols, &PlayerProfileView::_warningText,
                           &PlayerProfileView::_saveChangesButton, &PlayerProfileView::_playerLevel,
                           &PlayerProfileView::_playerVerifiedView, &PlayerProfileView::_frameView,
                           &PlayerProfileView::_nameplateView>;

    PlayerProfileView();
    // Choices, names and view models are ordinary members, while the NotCopied ones belong to a
    // single instance. A new field that owns a subscription or a handler belongs in the second
    // group.
    PlayerProfileView(const PlayerProfileView& other);
    ~PlayerProfileView() override;

    // The Facebook, inventory and loading screen view models arrive as Di::Optional and end up in
    // plain shared_ptr fields, so code that uses them has to allow for null.
    void Init(std::shared_ptr<Framework::IImageViewModel> imageViewModel,
              std::shared_ptr<IPlayerViewModel> playerViewModel,
              std::shared_ptr<IPlayerProfileViewModel> playerProfileViewModel,
              Di::Optional<Framework::IFacebookViewModel> facebookViewModel,
              Di::Optional<Framework::IInventoryViewModel> inventoryViewModel,
              std::shared_ptr<Framework::IGenericPopUpViewModel> genericPopUpViewModel,
              Di::Optional<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreenViewModel);
    using Injection = Di::Method<&PlayerProfileView::Init>;

    void Open() override;
    void Close() override;
    // Stores the tab and does nothing else, so it can be called before the view is opened. SetTab
    // is the virtual entry for changing tabs.
    void SetStartTab(PlayerProfileViewTabs tab) { _currentTab = tab; }
    void SetTab(PlayerProfileViewTabs tab) override;
    PlayerProfileViewTabs CurrentTab() const { return _currentTab; }

    void TryChangeData();
    void ValidateName(const std::string& name);
    void OnNameInputValueChange(const std::string& text);
    void OnSelectButtonClick(int index);
    // The two arguments form one choice. A plain frame comes with unlockable id 0; the unlockable
    // frame with id 7 comes as item 1500 and id 7, so dropping the second value would lose which
    // frame was meant.
    void OnFrameChanged(Api::ItemId frame, int unlockableId);
    void OnNameplateChanged(Api::ItemId nameplate);

    // What the view has chosen.
    int ChosenPictureIndex() const { return _playerIconIndex; }
    int CurrentPictureIndex() const { return _playerCurrentIconIndex; }
    const std::string& NewName() const { return _playerNewName; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    bool HasChanges() const;
    void UpdateSaveButtonState();
    void OnUpdateSuccess();
    void UpdateAvatarSelection();
    void UpdateAvatar();
    void UpdateFrame();
    void ResetNameplates();
    bool UpdateWarning(const std::string& text);
    void WarningMessage();
    void ShowWarning(const std::string& text);
    void HideWarning();
    void UpdateAvatarView();
    void SetWelcomeText(const std::string& name);
    void ReturnOldName();
    void SetWaiting(bool waiting);
    void PlayTap();
    void Refresh();
    void LoadFacebookPicture(bool onAvatar);
    std::shared_ptr<Engine::Sprite> ProfileImage(int index) const;

    // Read together with _unlockablePlayerFrame: the frame list ignores the unlockable id unless
    // the item is 1500. The start value is PlayerFrameWhite with id 0, a plain frame.
    Api::ItemId _playerFrame = static_cast<Api::ItemId>(PlayerFrameWhite);
    int _unlockablePlayerFrame = 0;
    // If the nameplate list is asked to mark an id that none of its entries has, it marks nothing
    // and logs an error. The frame list differs in that it skips ItemId::None silently.
    Api::ItemId _playerChatNameplate = static_cast<Api::ItemId>(0);
    int _playerIconIndex = -1;
    int _playerCurrentIconIndex = -1;
    std::string _playerOldName;
    std::string _playerNewName;
    PlayerProfileViewTabs _currentTab = PlayerProfileViewTabs::Customization;
    int _warningEnabledAnimatorParameterNameHash = 0;

    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
    std::shared_ptr<IPlayerViewModel> _playerViewModel;
    std::shared_ptr<IPlayerProfileViewModel> _playerProfileViewModel;
    std::shared_ptr<Framework::IFacebookViewModel> _facebookViewModel;
    std::shared_ptr<Framework::IInventoryViewModel> _inventoryViewModel;
    std::shared_ptr<Framework::IGenericPopUpViewModel> _genericPopUpViewModel;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> _transparentLoadingScreenViewModel;
    std::shared_ptr<Framework::IImageHandle> _imageHandle;
    // A unique_ptr has one owner, so a copied view cannot share the flow of the view it came from.
    Engine::NotCopied<std::unique_ptr<PlayerProfileSaveFlow>> _saveFlow;
    // A serial disposable holds one subscription at a time: setting a new one disposes the one
    // before, so repeated subscribing does not pile up handlers.
    Engine::NotCopied<Rx::SerialDisposable> _playerInventoryDisposable;
    // The same replacement rule applies here: starting another load drops the earlier one, so a
    // late result cannot overwrite a newer picture.
    Engine::NotCopied<Rx::SerialDisposable> _facebookLoading;
    // Unlike the two serial slots above, this holds many entries at once and ends them together.
    Engine::NotCopied<Rx::CompositeDisposable> _requests;
    // A plain id, not a disposable, so disposing _requests does not remove this handler; it has to
    // be removed by its id.
    Engine::NotCopied<Core::EventHandlerId> _warningClick;
    // Start state belongs to the instance: a copy has its own start still to come, so it must not
    // inherit this flag or the next one.
    Engine::NotCopied<bool> _started;
    Engine::NotCopied<bool> _refreshOnStart;
};

}  // namespace Tovak::Application::Views
