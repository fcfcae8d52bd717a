/*
 * Starts the session's loads together and, once they have all arrived, hands control to the lobby
 * or the tutorial. The calls that move the player between lobby and game raise the loading screen
 * and report loading_start before they ask ApplicationService to switch. Account linking runs as
 * one stream (server log-in, rewards, pop-ups) behind the transparent loading screen, which both
 * the success and the failure end must lower. Log-out, a failed loading phase and a link that
 * needs a restart all meet in Restart. Handlers capture a bare this, so subscriptions go through
 * Track.
 */
#include "app/overlay/OverlayService.h"

#include <string>
#include <utility>
#include <vector>

#include "app/signin/GooglePlayGamesSignInException.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsDataKeys.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/api/SessionExceptions.h"
#include "framework/contracts/GenericErrorPopupId.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/tasks/OperationCanceledException.h"
#include "protocol/common/ClientConfig.pb.h"

namespace Tovak::Application {

using Framework::Log;

// Only stores its arguments; no service is called before Initialize. The initialisers follow the
// order in which the members are declared, which is the order C++ uses, so googleSignIn stands
// ahead of eventStatusService although it is the last parameter.
OverlayService::OverlayService(std::shared_ptr<Framework::IAudioService> audioService,
                               std::shared_ptr<Net::IApplicationApiService> applicationApiService,
                               std::shared_ptr<IShowApiService> showApiService,
                               std::shared_ptr<Framework::IPushNotificationService> pushNotificationService,
                               std::shared_ptr<IOnlineServicesService> onlineServicesService,
                               std::shared_ptr<IStoreService> storeService,
                               std::shared_ptr<ISpecialOfferViewModel> specialOfferViewModel,
                               std::shared_ptr<IRewardViewModel> rewardViewModel,
                               std::shared_ptr<IMomentsViewModel> momentsViewModel,
                               std::shared_ptr<IBingoHallViewModel> bingoHallViewModel,
                               std::shared_ptr<Framework::IImageService> imageService,
                               std::shared_ptr<Framework::IPlayerService> playerService,
                               std::shared_ptr<IShellPopUps> overlayPopUpViewModel,
                               std::shared_ptr<ITutorialViewModel> tutorialViewModel,
                               std::shared_ptr<IDailyBonusService> dailyBonusService,
                               std::shared_ptr<IPostTutorialService> postTutorialService,
                               std::shared_ptr<ICollectionsService> collectionsService,
                               std::shared_ptr<Framework::IUnlockablesService> unlockablesService,
                               std::shared_ptr<Framework::IFacebookService> facebookService,
                               std::shared_ptr<Net::IEventStatusService> eventStatusService,
                               std::shared_ptr<IPlayerViewModel> playerViewModel,
                               std::shared_ptr<Framework::IGoogleSignInService> googleSignIn)
    : _audioService(std::move(audioService)),
      _applicationApiService(std::move(applicationApiService)),
      _showApiService(std::move(showApiService)),
      _pushNotificationService(std::move(pushNotificationService)),
      _onlineServicesService(std::move(onlineServicesService)),
      _storeService(std::move(storeService)),
      _specialOfferViewModel(std::move(specialOfferViewModel)),
      _rewardViewModel(std::move(rewardViewModel)),
      _momentsViewModel(std::move(momentsViewModel)),
      _bingoHallViewModel(std::move(bingoHallViewModel)),
      _imageService(std::move(imageService)),
      _playerService(std::move(playerService)),
      _overlayPopUpViewModel(std::move(overlayPopUpViewModel)),
      _tutorialViewModel(std::move(tutorialViewModel)),
      _dailyBonusService(std::move(dailyBonusService)),
      _postTutorialService(std::move(postTutorialService)),
      _collectionsService(std::move(collectionsService)),
      _unlockablesService(std::move(unlockablesService)),
      _facebookService(std::move(facebookService)),
      _googleSignIn(std::move(googleSignIn)),
      _eventStatusService(std::move(eventStatusService)),
      _playerViewModel(std::move(playerViewModel)) {}

// Ties a subscription to DisposeWithService. The handlers passed to Subscribe in this class hold a
// raw this, so a subscription left out of here could call into a service that is gone.
void OverlayService::Track(Rx::Disposable subscription) {
    DisposeWithService->Add(std::move(subscription));
}

// Starts the loading phase without blocking for it: the outcome arrives later in OnLoadingFinished
// or OnLoadingFailed. The base initialisation comes before the first use of the inherited
// DisposeWithService.
void OverlayService::Initialize() {
    ASceneService::Initialize();
    // Completing both subjects on disposal gives subscribers of LogInProviderLinked and
    // MenuStateChanged an end to their streams instead of silence.
    DisposeWithService->Add(Rx::Disposable::Create([this] {
        _providerLinkedSubject.OnCompleted();
        _menuStateChangedSubject.OnCompleted();
    }));

    // Each load logs its own failure by name, so that the failing one is known.
    const auto load = [](std::string name, Rx::Observable<Rx::Unit> stream) {
        // DoOnError only observes: the error still travels on and fails the whole batch. The name
        // is moved into the handler because the stream outlives this call.
        return stream.DoOnError([name = std::move(name)](std::exception_ptr error) {
            Log::Error("Loading phase: " + name + " failed", error);
        });
    };
    // The place in this list gives no order of completion, so no load may count on the result of
    // another one. The exception to "one failure fails the phase" is the store, whose stream
    // swallows its own errors in PrepareStore.
    std::vector<Rx::Observable<Rx::Unit>> batch{
        load("online services", _onlineServicesService->InitializeOnlineServices()),
        load("store", PrepareStore()),
        load("games list", _showApiService->GetListOfGames()),
        load("rewards", _rewardViewModel->FetchRewards()),
        load("moments status", _momentsViewModel->UpdateMomentsStatus()),
        load("events status", _eventStatusService->UpdateEventStatus()),
        load("item icons", _imageService->LoadItemIcons()),
        load("unlockables", _unlockablesService->LoadUnlockables()),
        load("daily bonus", _dailyBonusService->GetDailyBonusInfo(0)),
        load("push dependencies", _pushNotificationService->LoadDependencies()),
        load("collections", _collectionsService->FetchConfig()),
        load("bingo hall", _bingoHallViewModel->LinkBingoHall()),
    };
    // WhenAll gives its value once all the loads have succeeded, and the first error ends the
    // wait. So exactly one of the two handlers decides how the phase ends, and eleven good loads
    // with one failed one still lead to OnLoadingFailed.
    Track(Rx::Observable<>::WhenAll(std::move(batch))
              .Subscribe([this] { OnLoadingFinished(); },
                         [this](std::exception_ptr error) { OnLoadingFailed(error); }));
}

// Defer puts off the catalogue request until the batch subscribes, and Catch then covers the whole
// chain. A failed store is logged and replaced by a plain value, so the player can still reach the
// lobby without it.
Rx::Observable<Rx::Unit> OverlayService::PrepareStore() {
    return Rx::Observable<>::Defer([this] {
               return _storeService->GetCatalogItems().ContinueWith([this](const Rx::Unit&) {
                   // The platform store is initialised only after the catalogue request has
                   // succeeded, and the offer is set after that; a catalogue error skips both
                   // steps.
                   _storeService->InitializeStore(nullptr);
                   _specialOfferViewModel->SetOffer(std::string(StarterPackOfferId));
                   return Rx::Observable<>::ReturnUnit();
               });
           })
        .Catch([](std::exception_ptr error) {
            Log::Error("Store preparation failed", error);
            return Rx::Observable<>::ReturnUnit();
        });
}

// Runs once the loads are in, so the push dependencies are there before the notifications are
// registered.
void OverlayService::OnLoadingFinished() {
    _pushNotificationService->RegisterNotificationsFromLobby();
    // The skip has to come before the IsTutorialFinished check below, so that its effect is seen
    // in the same pass.
    if (!_postTutorialService->OnboardingFunnelConfig().ftue()) {
        _tutorialViewModel->SkipTutorial();
    }
    if (_tutorialViewModel->IsTutorialFinished()) {
        ApplicationService->FinishLoading();
    } else {
        _tutorialViewModel->PlayTutorial();
        ApplicationService->PlayTutorial();
    }
    // Comes last because it may log the player out and restart the application, even though the
    // lobby or tutorial was just opened.
    ApplyForcedFacebookLogIn();
}

void OverlayService::OnLoadingFailed(std::exception_ptr error) {
    Log::Error("The loading phase failed", error);
    // Without a pop-up view model there is nobody to wait for, so the restart is immediate.
    if (GenericPopUpViewModel == nullptr) {
        Restart();
        return;
    }
    // Restart hangs on the error and completion handlers, not on the value handler. A stream ends
    // in only one of those two ways, so it runs once, whether the pop-up was closed or could not
    // be shown.
    Track(GenericPopUpViewModel
              ->ShowErrorPopUp(Framework::GenericErrorPopupId::ConnectionLost, {std::string("loading_phase")})
              .Subscribe([] {}, [this](std::exception_ptr) { Restart(); }, [this] { Restart(); }));
}

// Forces a new Facebook log-in when the current one lacks the friends permission. All three
// conditions are needed: a Facebook player with sync enabled and no friends permission is logged
// out, while the same player with sync disabled is left alone.
void OverlayService::ApplyForcedFacebookLogIn() {
    const bool loggedIn = IsFacebookLoggedIn();
    const bool hasFriends = _facebookService->HasFriendsPermission();
    Log::Debug(
        "IsFacebookLoggedIn=" + std::string(loggedIn ? "True" : "False") +
        ", Config.IsFacebookSyncEnabled=" + (Framework::Config::IsFacebookSyncEnabled ? "True" : "False") +
        ", _facebookService.HasFriendsPermission=" + (hasFriends ? "True" : "False"));
    if (loggedIn && Framework::Config::IsFacebookSyncEnabled && !hasFriends) {
        Log::Debug("Link Facebook again with additional permissions");
        // The flag must be set before LogOut, because LogOut(true) shows no prompt and so nothing
        // holds back the restart.
        _facebookService->SetForceFacebookLogInScheduled(true);
        LogOut(true);
    }
}

bool OverlayService::IsFacebookLoggedIn() const {
    // LoggedInWith gives an optional, and an empty one never equals a value, so a player with no
    // provider yields false.
    return _applicationApiService->LoggedInWith() == Net::LogInMethod::Facebook;
}

bool OverlayService::IsSignedInWithGoogle() const {
    return _applicationApiService->LoggedInWith() == Net::LogInMethod::Google;
}

bool OverlayService::IsFacebookAvailable() const {
    return _facebookService != nullptr && _facebookService->IsFacebookAvailableOnAPlatform();
}

bool OverlayService::IsGoogleSignInAvailable() const {
    return _googleSignIn != nullptr && _googleSignIn->IsAvailable();
}

std::string OverlayService::GamePlace() const {
    // A missing ApplicationService counts as the lobby, so the analytics call works even without
    // one.
    return ApplicationService != nullptr && ApplicationService->IsAnyGameState() ? "round" : "lobby";
}

// GamePlace is read at the moment of sending, so callers send this before they ask for the switch:
// leaving a game then reports "round", the place being left.
void OverlayService::SendLoadingStart() const {
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::loading_start,
        Framework::AnalyticsData{{std::string(Framework::AnalyticsDataKeys::GamePlace), GamePlace()}});
}

void OverlayService::BackToLobby() {
    LoadingScreenService->SetLoadingScreenActive(true);
    SendLoadingStart();
    ShowTopHud(true);
    ApplicationService->BackToLobby();
}

void OverlayService::PlayGame() {
    LoadingScreenService->SetLoadingScreenActive(true);
    ShowTopHud(true);
    SendLoadingStart();
    // The current room wins. Otherwise the first entry of the games list is taken: with no room
    // and a list of A and B, A is played.
    std::optional<Framework::ShowGameModel> room = ApplicationService->CurrentRoomGame();
    if (!room) {
        const std::vector<Framework::ShowGameModel> games = _showApiService->ShowGames();
        if (games.empty()) {
            // Nothing to play: leave the screen as it was instead of covering it for good.
            Log::Error("PlayGame: there is no current room and the games list is empty");
            LoadingScreenService->SetLoadingScreenActive(false);
            return;
        }
        room = games.front();
    }
    // The room is always set here, since the empty-list case has returned above.
    ApplicationService->PlayGame(*room);
}

// Takes the room from the caller, so there is no fallback, and hides the top bar where PlayGame
// shows it.
void OverlayService::PlayHostGameMode(Framework::ShowGameModel room) {
    LoadingScreenService->SetLoadingScreenActive(true);
    SendLoadingStart();
    ShowTopHud(false);
    ApplicationService->PlayHostGameMode(std::move(room));
}

void OverlayService::ToggleHideGifts(bool hide) {
    _playerService->HideGifts(hide);
}

void OverlayService::LinkFacebook() {
    // Stays up during the provider's dialog and the server call; LinkAccount lowers it on success,
    // OnLinkFailed or Restart on failure.
    TransparentLoadingScreenService->SetLoadingScreenActive(true);
    Track(_applicationApiService->LogIn(Net::LogInMethod::Facebook, "")
              .ContinueWith([this](const Rx::Unit&) { return LinkAccount(Net::LogInMethod::Facebook); })
              .Subscribe([] {}, [this](std::exception_ptr error) { OnLinkFailed(error); }, [] {}));
}

void OverlayService::LinkGoogle(Net::LogInMethod method) {
    TransparentLoadingScreenService->SetLoadingScreenActive(true);
    Track(_applicationApiService->LogIn(method, "")
              .ContinueWith([this, method](const Rx::Unit&) { return LinkAccount(method); })
              .Subscribe([] {}, [this](std::exception_ptr error) { OnLinkFailed(error); }, [] {}));
}

Rx::Observable<Rx::Unit> OverlayService::LinkAccount(Net::LogInMethod method) {
    // The rewards are fetched anew after the log-in, because the steps below ask whether a
    // Facebook reward is available and then show the pending ones.
    return _rewardViewModel->FetchRewards().ContinueWith([this, method](const Rx::Unit&) {
        if (method == Net::LogInMethod::Facebook && _playerViewModel != nullptr &&
            !_playerViewModel->UsedRefCode().empty()) {
            Framework::AnalyticsEvent::Send(
                Framework::AnalyticsHook::referral_invite,
                Framework::AnalyticsData{{std::string(Framework::AnalyticsDataKeys::ReferralCode),
                                          _playerViewModel->UsedRefCode()}},
                std::vector<std::string>{"user_id"});
        }
        // The menu closes and the loading screen goes down before the first pop-up, so neither is
        // in its way. Listeners of LogInProviderLinked hear of the link before the player has
        // closed that pop-up.
        SetMenuActive(false);
        TransparentLoadingScreenService->SetLoadingScreenActive(false);
        _providerLinkedSubject.OnNext(Rx::Unit{});
        // A Facebook link with a reward waiting keeps this ready stream and goes straight to the
        // rewards; other links show their "connected" pop-up first.
        Rx::Observable<Rx::Unit> before = Rx::Observable<>::ReturnUnit();
        if (method != Net::LogInMethod::Facebook) {
            before = _overlayPopUpViewModel->ShowConnectedToGooglePopUp();
        } else if (!_rewardViewModel->IsFacebookRewardAvailable()) {
            before = _overlayPopUpViewModel->ShowConnectedToFacebookPopUp();
        }
        return before.ContinueWith(
            [this](const Rx::Unit&) { return _rewardViewModel->ShowPendingLogInRewards(); });
    });
}

// Rethrows the stored error to sort it by type. A needed restart and a cancellation return early;
// everything else falls through to the common tail, which lowers the screen, logs and shows the
// log-in failure pop-up. The pointer must not be null, as rethrowing a null one is undefined.
void OverlayService::OnLinkFailed(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const Framework::RestartRequiredException&) {
        Restart();
        return;
    } catch (const Tasks::OperationCanceledException&) {
        // The player closed the provider's dialog.
        TransparentLoadingScreenService->SetLoadingScreenActive(false);
        return;
    } catch (const GooglePlayGamesSignInException& failure) {
        if (failure.Status == SignInStatus::Canceled) {
            TransparentLoadingScreenService->SetLoadingScreenActive(false);
            Log::Info("GooglePlayGames login cancelled");
            return;
        }
        Log::Error(Core::Format("GooglePlayGames login error: signInStatus={0}", ToString(failure.Status)));
    } catch (...) {
    }
    TransparentLoadingScreenService->SetLoadingScreenActive(false);
    Log::Error(error);
    if (GenericPopUpViewModel != nullptr) {
        Track(GenericPopUpViewModel->ShowLogInFailPopUp().Subscribe());
    }
}

void OverlayService::LogOut(bool withoutPromptPopUp) {
    _playerService->SetGameSessionState(false);
    // Read before the log-out call, since the choice of prompt below depends on the provider the
    // player had until now.
    const std::optional<Net::LogInMethod> method = _applicationApiService->LoggedInWith();
    _applicationApiService->LogOut();
    Rx::Observable<Rx::Unit> prompt = Rx::Observable<>::ReturnUnit();
    if (!withoutPromptPopUp && method == Net::LogInMethod::Facebook) {
        prompt = _overlayPopUpViewModel->ShowDisconnectedFromFacebookPopUp();
    } else if (!withoutPromptPopUp &&
               (method == Net::LogInMethod::Google || method == Net::LogInMethod::GooglePlayGames)) {
        prompt = _overlayPopUpViewModel->ShowDisconnectedFromGooglePopUp();
    }
    // The log-out has already been requested, so the pop-up only informs and closing it cancels
    // nothing. With no prompt the ready stream leads directly to the restart.
    Track(prompt.Subscribe([] {}, [this](std::exception_ptr) { Restart(); }, [this] { Restart(); }));
}

void OverlayService::Restart() {
    // Sent first, while GamePlace can still tell where the player was.
    SendLoadingStart();
    // A failed link can arrive here with the transparent screen still up, so it is lowered before
    // the main one is raised.
    TransparentLoadingScreenService->SetLoadingScreenActive(false);
    LoadingScreenService->SetLoadingScreenActive(true);
    ApplicationService->RestartApplication();
}

}  // namespace Tovak::Application
