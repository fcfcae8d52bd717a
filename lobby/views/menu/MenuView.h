/*
 * Declares the side menu view, whose widgets are public references filled from the scene and whose
 * services are private and arrive through Init. Control comes in from two sides, the player's taps
 * and the events of the view models, and both lead to SetMenuState for opening and closing or to
 * the Update methods for the rows. The Update methods read the services afresh and can be repeated
 * freely. Init has to come before OnStart, which uses the services straight away.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/contracts/IMenuViewModel.h"
#include "app/contracts/IPlayerViewModel.h"
#include "app/contracts/IShareService.h"
#include "app/contracts/ISupportService.h"
#include "app/contracts/popups/IShellPopUps.h"
#include "economy/contracts/IStoreViewModel.h"
#include "framework/avatars/ProfileAvatarView.h"
#include "framework/contracts/ApplicationState.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IAudioViewModel.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IPushNotificationService.h"
#include "framework/images/IImageViewModel.h"
#include "framework/popups/GenericPopUpView.h"
#include "framework/views/AClosableView.h"
#include "lobby/contracts/views/PlayerLevelView.h"
#include "onboarding/contracts/IEmailCollectionViewModel.h"
#include "onboarding/contracts/popups/IOnboardingPopUps.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "platform/rx/SerialDisposable.h"
#include "social/contracts/IFriendInviteService.h"
#include "social/contracts/IReferralCodeService.h"
#include "social/contracts/popups/ISocialPopUps.h"
#include "social/contracts/views/PlayerProfileView.h"

namespace Tovak::Application::Views {

// Forward declarations are enough for the Ref fields below; the source file includes the full
// types because it opens both pop-ups.
class AboutPopupView;
class HostModeRoomPickPopupView;

// The side menu: the player's greeting, avatar and level; the sound, voice, notification and hide-gifts
// switches; linking or unlinking Facebook and Google; the profile, about, support, friends, referral-code and
// e-mail entries; back to the lobby from a room; and, for verified players who may stream, the host-mode
// entries. It slides in and out on the overlay's asks, and the back key closes it.
class MenuView : public Framework::AClosableView {
public:
    // The two trigger names have to match the triggers in the menu's animator, since SetMenuState
    // fires them by text.
    static constexpr std::string_view MenuAppearTriggerName = "appear";
    static constexpr std::string_view MenuDisappearTriggerName = "disappear";
    static constexpr std::string_view AnalyticOpenAction = "menu";
    static constexpr std::string_view AgoraLogShareTitle = "Agora SDK Log file from Zuv";

    // From here to _emailShareButton are the scene references. Each may be empty, and the code
    // tests it before use. Each is also named in the References list below, so a field that is
    // added, renamed or removed has to be changed in both places.
    Engine::Ref<Engine::Animator> _viewAnimator;
    // Any number of buttons can close the menu; each gets the same handler, and an empty list is
    // fine.
    std::vector<Engine::Ref<Engine::Button>> _menuCloseButtons;
    Engine::Ref<Engine::Button> _backToLobbyButton;
    Engine::Ref<Engine::Label> _playerName;
    Engine::Ref<Framework::ProfileAvatarView> _playerAvatar;
    // Gets the known XP on opening and the refreshed XP once the inventory has been updated.
    Engine::Ref<PlayerLevelView> _playerLevel;
    Engine::Ref<Engine::Button> _playerProfileButton;
    Engine::Ref<PlayerProfileView> _playerProfileView;
    Engine::Ref<Engine::SceneObject> _playerVerifiedView;
    Engine::Ref<Engine::Toggle> _toggleVoice;
    Engine::Ref<Engine::Toggle> _toggleMusic;
    Engine::Ref<Engine::Toggle> _toggleSound;
    // Shows whether notifications are registered. Its value is set from the service, while taps
    // are handled by the button below.
    Engine::Ref<Engine::Toggle> _toggleNotifications;
    Engine::Ref<Engine::Button> _buttonNotifications;
    Engine::Ref<Engine::Toggle> _toggleHideGifts;
    // The row that is shown or hidden with the application state; the switch itself is
    // _toggleHideGifts, which keeps its binding while the row is hidden.
    Engine::Ref<Engine::SceneObject> _hideGifts;
    Engine::Ref<Engine::Button> _buttonHostGameMode;
    Engine::Ref<Engine::Button> _buttonNormalMode;
    Engine::Ref<Engine::Button> _buttonShareAgoraLog;
    Engine::Ref<Engine::Button> _aboutButton;
    Engine::Ref<Engine::Button> _restorePurchases;
    Engine::Ref<Engine::Button> _buttonContactUs;
    Engine::Ref<AboutPopupView> _aboutPopupView;
    // Asked for confirmation before notifications are turned off; turning them on does not use it.
    Engine::Ref<Framework::GenericPopUpView> _notificationsPopup;
    Engine::Ref<HostModeRoomPickPopupView> _hostModeRoomPickPopup;
    Engine::Ref<Engine::Button> _facebookLogOutButton;
    Engine::Ref<Engine::Button> _facebookLoginButton;
    Engine::Ref<Engine::Button> _appleSignInButton;
    Engine::Ref<Engine::Button> _appleLogOutButton;
    Engine::Ref<Engine::Button> _googleLogInButton;
    Engine::Ref<Engine::Button> _googleLogOutButton;
    Engine::Ref<Engine::Button> _inviteFriendButton;
    Engine::Ref<Engine::Button> _friendsButton;
    Engine::Ref<Engine::Button> _referralCodeButton;
    Engine::Ref<Engine::Button> _emailShareButton;
    using Level = Di::Level<MenuView, Framework::AClosableView>;
    using References = Engine::References<
        &MenuView::_viewAnimator, &MenuView::_menuCloseButtons, &MenuView::_backToLobbyButton,
        &MenuView::_playerName, &MenuView::_playerAvatar, &MenuView::_playerLevel,
        &MenuView::_playerProfileButton, &MenuView::_playerProfileView, &MenuView::_playerVerifiedView,
        &MenuView::_toggleVoice, &MenuView::_toggleMusic, &MenuView::_toggleSound,
        &MenuView::_toggleNotifications, &MenuView::_buttonNotifications, &MenuView::_toggleHideGifts,
        &MenuView::_hideGifts, &MenuView::_buttonHostGameMode, &MenuView::_buttonNormalMode,
        &MenuView::_buttonShareAgoraLog, &MenuView::_aboutButton, &MenuView::_restorePurchases,
        &MenuView::_buttonContactUs, &MenuView::_aboutPopupView, &MenuView::_notificationsPopup,
        &MenuView::_hostModeRoomPickPopup, &MenuView::_facebookLogOutButton, &MenuView::_facebookLoginButton,
        &MenuView::_appleSignInButton, &MenuView::_appleLogOutButton, &MenuView::_googleLogInButton,
        &MenuView::_googleLogOutButton, &MenuView::_inviteFriendButton, &MenuView::_friendsButton,
        &MenuView::_referralCodeButton, &MenuView::_emailShareButton>;

    // Has to be spelled out, because declaring the copy constructor below suppresses the implicit
    // default one.
    MenuView() = default;
    // A memberwise copy: the services are shared with the source through their pointers, and
    // _active is taken over as it stands.
    MenuView(const MenuView& other) = default;

    // The image view model is received and not used; the device and the application give the share text.
    void Init(std::shared_ptr<Framework::IApplicationService> applicationService,
              std::shared_ptr<IMenuViewModel> menuViewModel,
              std::shared_ptr<IPlayerViewModel> playerViewModel,
              std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
              std::shared_ptr<Framework::IAudioViewModel> audioViewModel,
              std::shared_ptr<Framework::IPushNotificationService> pushNotificationService,
              Di::Optional<Framework::IImageViewModel> imageViewModel,
              std::shared_ptr<IStoreViewModel> storeViewModel, std::shared_ptr<IShellPopUps> shellPopUps,
              std::shared_ptr<ISocialPopUps> socialPopUps,
              std::shared_ptr<IOnboardingPopUps> onboardingPopUps,
              std::shared_ptr<IFriendInviteService> friendInviteService,
              std::shared_ptr<IReferralCodeService> referralCodeService,
              std::shared_ptr<ISupportService> supportService, std::shared_ptr<IShareService> shareService,
              std::shared_ptr<Framework::IGenericPopUpViewModel> genericPopUpViewModel,
              std::shared_ptr<IEmailCollectionViewModel> emailCollectionViewModel,
              Di::Optional<Engine::Device> device, Di::Optional<Engine::Application> application);
    using Injection = Di::Method<&MenuView::Init>;

    // Entered by the close buttons, by several menu actions and by a newly linked log-in. It plays
    // the tap sound and then asks SetMenuState for false.
    void Close() override;
    // Does nothing if the menu is already in the state asked for, so callers need not check
    // IsActive first.
    void SetMenuState(bool active);
    // Refreshes greeting, avatar and rows without opening the menu. Calling it on a closed menu is
    // fine and keeps the content current.
    void UpdateMenuView();
    void UpdateFrame();
    // The provider goes into the event as given, so callers should keep to the names in use:
    // facebook, google and apple_sign_in.
    void SendLogInAnalytics(const std::string& provider, bool logOut);
    void OnNotificationsButtonClicked();
    void OnNotificationRegistrationStatusUpdated();
    // The parameter is there to fit the bool event it is subscribed to; its value changes nothing.
    void UpdateReferralCodeButtonState(bool ignored);
    void UpdateEmailShareButtonState();
    // Turns true or false as soon as SetMenuState accepts the change, without waiting for the
    // slide animation to end.
    bool IsActive() const { return _active; }
    // The text shared with the video SDK's log file.
    std::string AgoraLogShareText() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    // Deals with the state it is passed and does not ask the service, which lets OnStart call it
    // with Lobby to set the first look.
    void OnStateChanged(Framework::ApplicationState state);
    bool PlayerMayStream() const;
    void PlayTap();
    // Wraps the action so that it runs only while the view exists. Actions may therefore capture
    // this directly.
    void OnTap(const Engine::Ref<Engine::Button>& button, std::function<void()> action);
    // The member pointer names the view model's setter, so one method serves music, sound, voice
    // and hide-gifts. The setter is called once with current and then with the new value on each
    // flip.
    void BindSwitch(const Engine::Ref<Engine::Toggle>& toggle, bool current,
                    void (IMenuViewModel::*set)(bool));
    // Hands the log file with AgoraLogShareText to the share service, and shows the file's path in
    // a pop-up if the service returns false.
    void ShareAgoraLog();

    // Set once by Init and used without null checks, apart from the optional ones.
    std::shared_ptr<Framework::IApplicationService> _applicationService;
    std::shared_ptr<IMenuViewModel> _menuViewModel;
    std::shared_ptr<IPlayerViewModel> _playerViewModel;
    std::shared_ptr<Framework::IInventoryViewModel> _inventoryViewModel;
    std::shared_ptr<Framework::IAudioViewModel> _audioViewModel;
    std::shared_ptr<Framework::IPushNotificationService> _pushNotificationService;
    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
    std::shared_ptr<IStoreViewModel> _storeViewModel;
    std::shared_ptr<IShellPopUps> _shellPopUps;
    std::shared_ptr<ISocialPopUps> _socialPopUps;
    std::shared_ptr<IOnboardingPopUps> _onboardingPopUps;
    std::shared_ptr<IFriendInviteService> _friendInviteService;
    std::shared_ptr<IReferralCodeService> _referralCodeService;
    std::shared_ptr<ISupportService> _supportService;
    std::shared_ptr<IShareService> _shareService;
    std::shared_ptr<Framework::IGenericPopUpViewModel> _genericPopUpViewModel;
    std::shared_ptr<IEmailCollectionViewModel> _emailCollectionViewModel;
    // The device and the application are optional and may be null; AgoraLogShareText tests them
    // before reading.
    std::shared_ptr<Engine::Device> _device;
    std::shared_ptr<Engine::Application> _application;
    // The last state accepted by SetMenuState. It starts false, so a menu is taken as closed until
    // first opened.
    bool _active = false;
    // Holds at most one inventory refresh: setting a new subscription disposes the one before.
    // OnDestroy disposes the last.
    Engine::NotCopied<Rx::SerialDisposable> _playerInventoryDisposable;
};

}  // namespace Tovak::Application::Views
