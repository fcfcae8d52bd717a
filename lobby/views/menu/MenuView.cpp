/*
 * Runs the side menu: services come in through Init, OnStart wires them to the buttons and
 * switches, and SetMenuState opens or closes the menu. Taps go out to the view models and
 * services, while their change events come back and refresh which rows are shown. SetMenuState is
 * the one place that flips _active, so Close and the view model's MenuStateChanged both end there.
 * Widgets are checked before use, so a scene that leaves some out still works, but the required
 * services are used unchecked and must be set before OnStart. Subscriptions live until the view is
 * destroyed, except the inventory one, which is replaced on each opening.
 */
#include "lobby/views/menu/MenuView.h"

#include <fmt/format.h>

#include <utility>

#include "framework/Config.h"
#include "framework/analytics/AnalyticsData.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/AudioItem.h"
#include "lobby/views/menu/AboutPopupView.h"
#include "lobby/views/menu/HostModeRoomPickPopupView.h"
#include "lobby/views/menu/UnsharedVideoLogPopUp.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/RichText.h"
#include "platform/logging/GlobalContext.h"
#include "platform/rx/Observable.h"
#include "social/contracts/InvitePopupShowTrigger.h"

namespace Tovak::Application::Views {

namespace {

using Framework::AnalyticsData;
using Framework::AnalyticsEvent;
using Framework::AnalyticsHook;
using Framework::ApplicationState;

// Missing buttons are skipped, so callers can pass any row without checking it. The whole scene
// object is switched, not just the button's ability to be pressed.
void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (button) {
        button->Object().SetActive(shown);
    }
}

// The same for rows that are plain scene objects, such as the verified mark and the hide-gifts
// row.
void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

// Only stores what it is given. Nothing is subscribed or called here, so the widgets stay
// untouched until OnStart.
void MenuView::Init(std::shared_ptr<Framework::IApplicationService> applicationService,
                    std::shared_ptr<IMenuViewModel> menuViewModel,
                    std::shared_ptr<IPlayerViewModel> playerViewModel,
                    std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                    std::shared_ptr<Framework::IAudioViewModel> audioViewModel,
                    std::shared_ptr<Framework::IPushNotificationService> pushNotificationService,
                    Di::Optional<Framework::IImageViewModel> imageViewModel,
                    std::shared_ptr<IStoreViewModel> storeViewModel,
                    std::shared_ptr<IShellPopUps> shellPopUps, std::shared_ptr<ISocialPopUps> socialPopUps,
                    std::shared_ptr<IOnboardingPopUps> onboardingPopUps,
                    std::shared_ptr<IFriendInviteService> friendInviteService,
                    std::shared_ptr<IReferralCodeService> referralCodeService,
                    std::shared_ptr<ISupportService> supportService,
                    std::shared_ptr<IShareService> shareService,
                    std::shared_ptr<Framework::IGenericPopUpViewModel> genericPopUpViewModel,
                    std::shared_ptr<IEmailCollectionViewModel> emailCollectionViewModel,
                    Di::Optional<Engine::Device> device, Di::Optional<Engine::Application> application) {
    _applicationService = std::move(applicationService);
    _menuViewModel = std::move(menuViewModel);
    _playerViewModel = std::move(playerViewModel);
    _inventoryViewModel = std::move(inventoryViewModel);
    _audioViewModel = std::move(audioViewModel);
    _pushNotificationService = std::move(pushNotificationService);
    _imageViewModel = std::move(imageViewModel);
    _storeViewModel = std::move(storeViewModel);
    _shellPopUps = std::move(shellPopUps);
    _socialPopUps = std::move(socialPopUps);
    _onboardingPopUps = std::move(onboardingPopUps);
    _friendInviteService = std::move(friendInviteService);
    _referralCodeService = std::move(referralCodeService);
    _supportService = std::move(supportService);
    _shareService = std::move(shareService);
    _genericPopUpViewModel = std::move(genericPopUpViewModel);
    _emailCollectionViewModel = std::move(emailCollectionViewModel);
    _device = std::move(device);
    _application = std::move(application);
}

// Wires everything once for the life of the view. Handlers that follow an event capture a Ref to
// the view and test it first, because the event sources are shared services that can still fire
// after the menu is gone.
void MenuView::OnStart() {
    AClosableView::OnStart();
    Rx::CompositeDisposable& disposables = DisposeOnDestroy();
    Engine::Ref<MenuView> self(this);

    // BindSwitch also pushes the current value into the view model, so these calls matter even for
    // a switch that is absent from the scene.
    BindSwitch(_toggleMusic, _audioViewModel->IsMusicEnabled(), &IMenuViewModel::ToggleMusic);
    BindSwitch(_toggleSound, _audioViewModel->IsSoundEnabled(), &IMenuViewModel::ToggleSound);
    BindSwitch(_toggleVoice, _audioViewModel->IsVoiceEnabled(), &IMenuViewModel::ToggleVoice);
    // This switch only displays the registration state and gets no change handler here. Taps come
    // through _buttonNotifications instead, because turning notifications off has to be confirmed
    // first.
    if (_toggleNotifications) {
        _toggleNotifications->SetIsOnWithoutNotify(
            _pushNotificationService->ArePushNotificationsRegistered());
    }
    BindSwitch(_toggleHideGifts, _playerViewModel->IsGiftsHidden(), &IMenuViewModel::ToggleHideGifts);
    // The two mode rows and the log row stay hidden until UpdateMenuView has judged the player and
    // the state, which happens on opening or on a player update. The hide-gifts row is decided in
    // OnStateChanged.
    SetShown(_buttonNormalMode, false);
    SetShown(_buttonHostGameMode, false);
    SetShown(_buttonShareAgoraLog, false);
    SetShown(_hideGifts, false);

    for (const Engine::Ref<Engine::Button>& button : _menuCloseButtons) {
        OnTap(button, [this] { Close(); });
    }
    OnTap(_backToLobbyButton, [this] {
        _menuViewModel->BackToLobby();
        Close();
    });
    // Once a log-in provider is linked the menu closes itself, through the same Close as a tap, so
    // the tap sound is asked for here too.
    _menuViewModel->LogInProviderLinked()
        .Subscribe([self](Rx::Unit) {
            if (self) {
                self->Close();
            }
        })
        .AddTo(disposables);

    OnTap(_facebookLoginButton, [this] {
        PlayTap();
        SendLogInAnalytics("facebook", false);
        _menuViewModel->LinkFacebook();
    });
    OnTap(_googleLogInButton, [this] {
        PlayTap();
        SendLogInAnalytics("google", false);
        _menuViewModel->LogInWithGoogle();
    });
    // Shared by the three log-out buttons; the member pointer chooses which confirmation is shown.
    // The button handlers copy this lambda, since it is a local that ends with OnStart while they
    // live on.
    auto logOut = [this](const char* provider,
                         Rx::Observable<Rx::Unit> (IShellPopUps::*show)(std::function<void()>)) {
        PlayTap();
        // The confirmation may outlive the menu, so its callback holds a Ref and checks it.
        // Analytics and the log-out itself sit inside that callback: the tap alone logs nobody
        // out. For Google it reports type "google" with log_out true, then calls LogOut.
        Engine::Ref<MenuView> menu(this);
        std::string type(provider);
        ((*_shellPopUps).*show)([menu, type] {
            if (menu) {
                menu->SendLogInAnalytics(type, true);
                menu->_menuViewModel->LogOut(false);
            }
        })
            .Subscribe()
            .AddTo(DisposeOnDestroy());
    };
    OnTap(_facebookLogOutButton,
          [logOut] { logOut("facebook", &IShellPopUps::ShowFacebookLogOutConfirmationPopUp); });
    OnTap(_googleLogOutButton,
          [logOut] { logOut("google", &IShellPopUps::ShowGoogleLogOutConfirmationPopUp); });
    OnTap(_appleLogOutButton,
          [logOut] { logOut("apple_sign_in", &IShellPopUps::ShowAppleLogOutConfirmationPopUp); });
    OnTap(_appleSignInButton, [this] {
        PlayTap();
        SendLogInAnalytics("apple_sign_in", false);
        _menuViewModel->SignInWithApple();
    });
    OnTap(_restorePurchases, [this] {
        PlayTap();
        _storeViewModel->RestorePurchases();
    });
    OnTap(_aboutButton, [this] {
        PlayTap();
        if (_aboutPopupView) {
            _aboutPopupView->Open();
        }
    });
    OnTap(_playerProfileButton, [this] {
        PlayTap();
        if (!_playerProfileView) {
            return;
        }
        // The close handler and the tab are set before Open, so both are in place when the profile
        // appears. They are set again on each tap, which overwrites whatever another user of the
        // same view left there.
        _playerProfileView->DoOnClose = [] {
            AnalyticsEvent::SendLimited(20, AnalyticsHook::player_profile_closed,
                                        AnalyticsData{{"location", "side_menu"}});
        };
        _playerProfileView->currentTab = PlayerProfileView::ProfileTab::Customization;
        _playerProfileView->Open();
        AnalyticsEvent::SendLimited(20, AnalyticsHook::player_profile_open,
                                    AnalyticsData{{"location", "side_menu"}});
    });
    OnTap(_buttonContactUs, [this] {
        PlayTap();
        _supportService->OpenHelpCenter();
    });
    OnTap(_inviteFriendButton, [this] {
        // The logging context is set before the invite starts, so anything logged during
        // InviteFriend can already carry where it was opened from.
        Logging::GlobalContext::Set("invite_friend_open_action", std::string(AnalyticOpenAction));
        _friendInviteService->InviteFriend();
    });
    OnTap(_friendsButton,
          [this] { _friendInviteService->OpenFriendsPopup(InvitePopupShowTrigger::BURGER_MENU); });
    OnTap(_referralCodeButton,
          [this] { _socialPopUps->ShowReferralCodePopUp().Subscribe().AddTo(DisposeOnDestroy()); });
    OnTap(_emailShareButton,
          [this] { _onboardingPopUps->ShowEmailSharePopUp().Subscribe().AddTo(DisposeOnDestroy()); });

    // This is how the menu is opened and closed from outside the view: the view model announces
    // true or false and SetMenuState follows.
    _menuViewModel->MenuStateChanged()
        .Subscribe([self](bool active) {
            if (self) {
                self->SetMenuState(active);
            }
        })
        .AddTo(disposables);
    _playerViewModel->PlayerUpdated()
        .Subscribe([self](Rx::Unit) {
            if (self) {
                self->UpdateMenuView();
            }
        })
        .AddTo(disposables);
    // Kept as a named handler because it serves twice: for each data update, and once directly
    // below, as the button must be right before the first update arrives.
    auto friends = [self](Rx::Unit) {
        if (self) {
            SetShown(self->_friendsButton, self->_friendInviteService->IsReferralSystemEnabled());
        }
    };
    Rx::Observable<>::FromEvent(_friendInviteService->OnDataUpdated()).Subscribe(friends).AddTo(disposables);
    friends(Rx::Unit());
    Rx::Observable<>::FromEvent(_emailCollectionViewModel->EmailShared())
        .Subscribe([self](Rx::Unit) {
            if (self) {
                self->UpdateEmailShareButtonState();
            }
        })
        .AddTo(disposables);
    // Same pattern as the friends button: the event covers later changes, this call covers the
    // state at start.
    UpdateEmailShareButtonState();
    Rx::Observable<>::FromEvent(_applicationService->OnStateChanged())
        .Subscribe([self](ApplicationState state) {
            if (self) {
                self->OnStateChanged(state);
            }
        })
        .AddTo(disposables);
    // Start-up is treated as the lobby, which sets the referral, invite and hide-gifts rows before
    // the first state event.
    OnStateChanged(ApplicationState::Lobby);
    Rx::Observable<>::FromEvent(_pushNotificationService->NotificationRegistrationStatusUpdated())
        .Subscribe([self](Rx::Unit) {
            if (self) {
                self->OnNotificationRegistrationStatusUpdated();
            }
        })
        .AddTo(disposables);
    Rx::Observable<>::FromEvent(_referralCodeService->SendCodeResponseHandled())
        .Subscribe([self](bool handled) {
            if (self) {
                self->UpdateReferralCodeButtonState(handled);
            }
        })
        .AddTo(disposables);

    OnTap(_buttonNotifications, [this] { OnNotificationsButtonClicked(); });
    OnTap(_buttonNormalMode, [this] {
        _menuViewModel->PlayGame();
        Close();
    });
    // The room picker opens before the menu closes. The menu closes even when the scene has no
    // picker.
    OnTap(_buttonHostGameMode, [this] {
        if (_hostModeRoomPickPopup) {
            _hostModeRoomPickPopup->Open();
        }
        Close();
    });
    OnTap(_buttonShareAgoraLog, [this] { ShareAgoraLog(); });
}

// The inventory subscription is not in the DisposeOnDestroy group, so it has to be ended by hand
// here.
void MenuView::OnDestroy() {
    _playerInventoryDisposable->Dispose();
    AClosableView::OnDestroy();
}

// The Ref check before the action is what lets callers capture a raw this: the action is not run
// once the view is gone. A missing button is ignored, and the subscription ends with the view. The
// tap sound is left to each action, so a new one that wants it must call PlayTap or Close.
void MenuView::OnTap(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
    if (!button) {
        return;
    }
    Engine::Ref<MenuView> self(this);
    button->OnClickAsObservable()
        .Subscribe([self, action = std::move(action)](Rx::Unit) {
            if (self) {
                action();
            }
        })
        .AddTo(DisposeOnDestroy());
}

void MenuView::BindSwitch(const Engine::Ref<Engine::Toggle>& toggle, bool current,
                          void (IMenuViewModel::*set)(bool)) {
    // The current setting goes to the view model once, silently; each later flip clicks.
    ((*_menuViewModel).*set)(current);
    // By now the setting has reached the view model, so a missing switch loses only the display.
    // With music on and no switch, ToggleMusic(true) has still been called.
    if (!toggle) {
        return;
    }
    toggle->SetIsOnWithoutNotify(current);
    Engine::Ref<MenuView> self(this);
    // Subscribed after the switch has been given its value, so only later changes by the player or
    // by code that notifies reach the handler.
    toggle->OnValueChangedAsObservable()
        .Subscribe([self, set](bool on) {
            if (self) {
                ((*self->_menuViewModel).*set)(on);
                self->PlayTap();
            }
        })
        .AddTo(DisposeOnDestroy());
}

// The tap sound comes first and does not depend on the state: closing a menu that is already
// closed still clicks, but SetMenuState then returns at once.
void MenuView::Close() {
    PlayTap();
    SetMenuState(false);
}

// Opening refreshes level, inventory and rows before the slide-in is triggered; closing leaves the
// content as it is. Both directions register or release the view as closable and report to
// analytics.
void MenuView::SetMenuState(bool active) {
    // Repeated asks stop here, so the animation trigger and the analytics event fire once per real
    // change. As _active starts false, an early ask to close does nothing.
    if (active == _active) {
        return;
    }
    SetActiveAsClosable(active);
    if (active) {
        // The level first shows the XP already known, then moves to the refreshed value when the
        // inventory arrives. With 120 known and 150 fetched, SetInitialAmount(120) is followed by
        // SetAmount(150).
        const int xp = _inventoryViewModel->Xp().Value();
        if (_playerLevel) {
            _playerLevel->SetInitialAmount(xp);
        }
        // Setting an empty disposable drops the subscription of the previous opening before the
        // new refresh is started. Otherwise a late answer to the old request could still update
        // the view while the new one is being set up.
        _playerInventoryDisposable->Set(Rx::Disposable());
        Engine::Ref<MenuView> self(this);
        _playerInventoryDisposable->Set(
            _inventoryViewModel->UpdateInventory(true).Subscribe([self](Rx::Unit) {
                if (!self) {
                    return;
                }
                if (self->_playerLevel) {
                    self->_playerLevel->SetAmount(self->_inventoryViewModel->Xp().Value());
                }
                // Only the avatar is redrawn when the inventory arrives; the rows were already
                // refreshed on opening.
                self->UpdateFrame();
            }));
        UpdateMenuView();
    }
    _active = active;
    if (_viewAnimator) {
        _viewAnimator->SetTrigger(std::string(active ? MenuAppearTriggerName : MenuDisappearTriggerName));
    }
    AnalyticsEvent::SendLimited(
        20, active ? AnalyticsHook::side_menu_open : AnalyticsHook::side_menu_closed,
        AnalyticsData{{"location", _applicationService->IsAnyGameState() ? "round" : "lobby"}});
}

// The frame is set each time, but the icon only when the player has an image. Without one the
// avatar keeps the icon it had.
void MenuView::UpdateFrame() {
    if (!_playerAvatar) {
        return;
    }
    _playerAvatar->SetFrame(_playerViewModel->ProfileFrame(), _playerViewModel->UnlockableProfileFrame());
    if (auto image = _playerViewModel->ProfileImage()) {
        _playerAvatar->SetIcon(std::move(image));
    }
}

// All three must hold: the host-mode scene exists, the account is verified and the user can
// stream. UpdateMenuView uses it for both the host-mode and the log-sharing row.
bool MenuView::PlayerMayStream() const {
    return _applicationService->HostModeSceneExists() && _playerViewModel->VerifiedAccount() &&
           _playerViewModel->UserCanStream();
}

// Recomputes the rows from the current services rather than from what changed, so it can be called
// at any time and in any number. It runs on opening and on each player update, also while the menu
// is closed.
void MenuView::UpdateMenuView() {
    UpdateFrame();
    if (_playerName) {
        // The name is escaped because the label reads rich text; markup typed into a name is then
        // shown as plain characters.
        _playerName->SetText("Hello, " + Engine::RichText::Escape(_playerViewModel->Name()));
    }
    SetShown(_playerVerifiedView, _playerViewModel->VerifiedAccount());
    // The mode rows follow the state: a player who may stream sees the host-mode row in the lobby
    // and the log row in a game, while the way back to normal mode shows in HostGameMode only.
    const ApplicationState state = _applicationService->State();
    const bool inGame = _applicationService->IsAnyGameState();
    SetShown(_buttonHostGameMode, PlayerMayStream() && state == ApplicationState::Lobby);
    SetShown(_buttonShareAgoraLog, PlayerMayStream() && inGame);
    SetShown(_buttonNormalMode, state == ApplicationState::HostGameMode);
    OnNotificationRegistrationStatusUpdated();
    SetShown(_backToLobbyButton, inGame);
    SetShown(_aboutButton, !inGame);
    SetShown(_restorePurchases, false);
    const bool facebook = _menuViewModel->IsFacebookLoggedIn();
    const bool google = _menuViewModel->IsSignedInWithGoogle();
    // A log-in the platform does not offer is not offered at all (it could only fail).
    SetShown(_facebookLoginButton, !facebook && !google && _menuViewModel->IsFacebookAvailable());
    // Log-in rows need both accounts unlinked, so linking one provider hides the other's offer.
    // With Facebook linked and Google not, both log-in rows go and only the Facebook log-out row
    // shows.
    SetShown(_googleLogInButton, !facebook && !google && _menuViewModel->IsGoogleSignInAvailable());
    SetShown(_facebookLogOutButton, facebook && !google);
    SetShown(_googleLogOutButton, google && !facebook);
    SetShown(_appleSignInButton, false);
    SetShown(_appleLogOutButton, false);
}

// Handles the rows that depend on the state alone. Referral and invite are lobby rows, and even
// there the configuration decides; the invite button gives way when V2 bonus codes are in use.
void MenuView::OnStateChanged(ApplicationState state) {
    SetShown(_hideGifts, state == ApplicationState::Game || state == ApplicationState::HostGameMode);
    if (state == ApplicationState::Lobby) {
        UpdateReferralCodeButtonState(false);
        SetShown(_inviteFriendButton, !Framework::Config::UseV2BonusCodes());
    } else {
        SetShown(_referralCodeButton, false);
        SetShown(_inviteFriendButton, false);
    }
}

// The argument has no effect; it lets the bool event from the referral service and OnStateChanged
// use the same method. Either configuration flag is enough to show the button.
void MenuView::UpdateReferralCodeButtonState(bool /*ignored*/) {
    SetShown(_referralCodeButton,
             Framework::Config::IsNeedToShowReferralButton() || Framework::Config::UseV2BonusCodes());
}

void MenuView::UpdateEmailShareButtonState() {
    SetShown(_emailShareButton, _emailCollectionViewModel->EmailCollectionActive());
}

// Used for log-in and log-out alike, told apart by log_out. A Google log-in tapped during a game
// is sent as round_side_menu, google, false.
void MenuView::SendLogInAnalytics(const std::string& provider, bool logOut) {
    AnalyticsEvent::Send(
        AnalyticsHook::login_button_press,
        AnalyticsData{{"log_in_location",
                       _applicationService->IsAnyGameState() ? "round_side_menu" : "lobby_side_menu"},
                      {"type", provider},
                      {"log_out", logOut}});
}

// Called both by the service's event and by UpdateMenuView. The value is set without notifying, so
// that showing the state is not taken for a flip by the player.
void MenuView::OnNotificationRegistrationStatusUpdated() {
    if (!_toggleNotifications) {
        return;
    }
    _toggleNotifications->SetIsOnWithoutNotify(_pushNotificationService->ArePushNotificationsRegistered());
    _toggleNotifications->SetInteractable(_pushNotificationService->IsRegistrationInProgress());
}

// Turning notifications on happens at once; turning them off goes through the confirmation. If the
// scene has no such pop-up, a tap while registered changes nothing.
void MenuView::OnNotificationsButtonClicked() {
    if (!_pushNotificationService->ArePushNotificationsRegistered()) {
        _pushNotificationService->TogglePushNotifications(true);
        return;
    }
    if (!_notificationsPopup) {
        return;
    }
    // The confirm handler holds the service itself and not the view, so it works even if the menu
    // is destroyed while the pop-up is open.
    std::shared_ptr<Framework::IPushNotificationService> push = _pushNotificationService;
    _notificationsPopup->SetDoOnConfirm([push] { push->TogglePushNotifications(false); });
    _notificationsPopup->Open();
}

// Builds one line per fact, with the local time written month first and padded to two digits, so
// 9:05:02 appears as 09:05:02. Without a device or application the lines remain, with empty text,
// or 0 for the memory.
std::string MenuView::AgoraLogShareText() const {
    const Core::DateTime now = Object().World()->Loop().Clock().UtcNow().ToLocalTime();
    std::string text = fmt::format("Created at: {:02}/{:02}/{:04} {:02}:{:02}:{:02}\n", now.Month(),
                                   now.Day(), now.Year(), now.Hour(), now.Minute(), now.Second());
    text += "Version: " + (_application ? _application->Version() : std::string()) + "\n";
    text += "Device: " + (_device ? _device->DeviceModel() : std::string()) + "\n";
    text += "OS: " + (_device ? _device->OperatingSystem() : std::string()) + "\n";
    text += fmt::format("Memory: {}\n", _device ? _device->SystemMemorySize() : 0);
    text += "Sent by: " + _playerViewModel->Name();
    return text;
}

void MenuView::ShareAgoraLog() {
    // Shared only on the player's tap.
    const std::string path = Framework::Config::AgoraLogFilePath.string();
    // True means the share was taken and nothing more is to be done; false leads to the pop-up
    // below.
    if (_shareService->Share(std::string(AgoraLogShareTitle), "Agora Log", AgoraLogShareText(), path)) {
        return;
    }
    // No sheet took it: the player is told where the file is, to pass it on by hand. Only its path is shown.
    ShowUnsharedVideoLogPopUp(*_genericPopUpViewModel, path).Subscribe().AddTo(DisposeOnDestroy());
}

// Silent when there is no audio service, so callers need not check.
void MenuView::PlayTap() {
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
}

}  // namespace Tovak::Application::Views
