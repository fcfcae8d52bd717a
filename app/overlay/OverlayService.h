/*
 * Serves the top bar and the side menu from one object, so that both act on the same session.
 * Requests come in as plain calls, while changes go out through one event for the top bar and two
 * streams, for the menu state and for a newly linked provider. The container builds the object
 * from Dependencies, and nothing is loaded until Initialize is called. The log-in queries ask the
 * API service each time and keep no copy here, so they follow a log-in or log-out by themselves.
 */
#pragma once

#include <memory>
#include <string_view>

#include "app/contracts/ASceneService.h"
#include "app/contracts/IMenuViewModel.h"
#include "app/contracts/IOnlineServicesService.h"
#include "app/contracts/IPlayerViewModel.h"
#include "app/contracts/ITopHudViewModel.h"
#include "app/contracts/popups/IShellPopUps.h"
#include "collections/contracts/ICollectionsService.h"
#include "collections/contracts/IMomentsViewModel.h"
#include "economy/contracts/IDailyBonusService.h"
#include "economy/contracts/IRewardViewModel.h"
#include "economy/contracts/ISpecialOfferViewModel.h"
#include "economy/contracts/IStoreService.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IFacebookService.h"
#include "framework/contracts/IGoogleSignInService.h"
#include "framework/contracts/IHttpApiRequestService.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/contracts/IPushNotificationService.h"
#include "framework/contracts/IUnlockablesService.h"
#include "framework/images/IImageService.h"
#include "liveops/contracts/IBingoHallViewModel.h"
#include "net/IApplicationApiService.h"
#include "net/IEventStatusService.h"
#include "net/LogInMethod.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/ITutorialViewModel.h"
#include "platform/core/CallerName.h"
#include "platform/rx/Subject.h"
#include "room/contracts/IShowApiService.h"

namespace Tovak::Application {

// The overlay scene's main service. Its initialisation runs the loading phase (the data every screen needs,
// fetched before the lobby opens), then opens the lobby or the tutorial; afterwards it serves the side menu
// and the top bar. A load of the phase that fails is logged, the connection-lost pop-up is shown and the
// application restarts when it closes, so the phase never hangs.
class OverlayService final : public ASceneService, public ITopHudViewModel, public IMenuViewModel {
public:
    static constexpr Core::ClassTag CallerClass{"OverlayService"};
    // PrepareStore hands this id to the special offer view model once the catalogue has been
    // fetched.
    static constexpr std::string_view StarterPackOfferId = "com.tovak.starterpack.1";

    using Interfaces = Di::Interfaces<ITopHudViewModel, IMenuViewModel>;
    using Dependencies =
        Di::Dependencies<Framework::IAudioService, Net::IApplicationApiService, IShowApiService,
                         Framework::IPushNotificationService, IOnlineServicesService, IStoreService,
                         ISpecialOfferViewModel, IRewardViewModel, IMomentsViewModel, IBingoHallViewModel,
                         Framework::IImageService, Framework::IPlayerService, IShellPopUps,
                         ITutorialViewModel, IDailyBonusService, IPostTutorialService, ICollectionsService,
                         Framework::IUnlockablesService, Framework::IFacebookService,
                         Net::IEventStatusService, IPlayerViewModel,
                         Di::Optional<Framework::IGoogleSignInService>>;

    // The parameters match Dependencies position by position, so a service added to one has to be
    // added at the same place in the other. The Google service stands last because it is optional
    // and has a default of null.
    OverlayService(std::shared_ptr<Framework::IAudioService> audioService,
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
                   std::shared_ptr<Framework::IGoogleSignInService> googleSignIn = nullptr);

    // Call it once: each call would start the loads again and add another set of subscriptions.
    void Initialize() override;

    // ITopHudViewModel
    Core::Event<bool>& TopHudSetActive() override { return topHudSetActive_; }
    // A plain subject does not replay, so a subscriber that comes later learns only of later
    // changes, not of the present state.
    void SetMenuActive(bool active) override { _menuStateChangedSubject.OnNext(active); }
    // Only raises the event; the bar's visibility is not stored here, so there is nothing to query
    // afterwards.
    void ShowTopHud(bool show) override { topHudSetActive_.Raise(show); }

    // IMenuViewModel
    bool IsFacebookLoggedIn() const override;
    // True for the Google method alone; a log-in through GooglePlayGames is a separate method and
    // gives false.
    bool IsSignedInWithGoogle() const override;
    bool IsFacebookAvailable() const override;
    // False when the container had no Google service to give, so the menu can ask without a check
    // of its own.
    bool IsGoogleSignInAvailable() const override;
    // Shows the top bar again, which undoes the hiding done by PlayHostGameMode.
    void BackToLobby() override;
    // With neither a current room nor a listed game it logs an error, lowers the loading screen
    // and stays where it is.
    void PlayGame() override;
    // The room is taken by value and moved on to ApplicationService.
    void PlayHostGameMode(Framework::ShowGameModel room) override;
    void ToggleVoice(bool on) override { _audioService->EnableVoice(on); }
    void ToggleMusic(bool on) override { _audioService->EnableMusic(on); }
    void ToggleSound(bool on) override { _audioService->EnableSound(on); }
    void ToggleHideGifts(bool hide) override;
    void LinkFacebook() override;
    void SignInWithApple() override {}
    // Both Google entries share LinkGoogle; the method passed decides which log-in the server call
    // uses and stays with the link to its end.
    void LogInWithGooglePlayGames() override { LinkGoogle(Net::LogInMethod::GooglePlayGames); }
    void LogInWithGoogle() override { LinkGoogle(Net::LogInMethod::Google); }
    // Ends in a restart of the application in every case. False first shows the "disconnected"
    // pop-up for a Facebook, Google or GooglePlayGames log-in and restarts when it closes; true
    // skips it.
    void LogOut(bool withoutPromptPopUp) override;
    // AsObservable gives callers a view they can subscribe to but not push into, so new values
    // come only from SetMenuActive.
    Rx::Observable<bool> MenuStateChanged() override { return _menuStateChangedSubject.AsObservable(); }
    Rx::Observable<Rx::Unit> LogInProviderLinked() override { return _providerLinkedSubject.AsObservable(); }

private:
    // The store chain: the catalogue, then the platform store, then the starter offer.
    Rx::Observable<Rx::Unit> PrepareStore();
    // Chooses between lobby and tutorial, then checks whether Facebook has to be linked again.
    void OnLoadingFinished();
    // Shows the connection-lost pop-up when it can and restarts in either case.
    void OnLoadingFailed(std::exception_ptr error);
    void ApplyForcedFacebookLogIn();
    void LinkGoogle(Net::LogInMethod method);
    // The link's steps after the server log-in, up to the pending log-in rewards.
    Rx::Observable<Rx::Unit> LinkAccount(Net::LogInMethod method);
    // Treats a cancelled dialog as the player's choice: the loading screen goes down and no
    // failure pop-up appears.
    void OnLinkFailed(std::exception_ptr error);
    // "round" in a game, else "lobby".
    std::string GamePlace() const;
    void SendLoadingStart() const;
    // Swaps the transparent loading screen for the main one before it asks for the restart.
    void Restart();
    // Keeps a subscription for as long as the service lives; use it for handlers that capture
    // this.
    void Track(Rx::Disposable subscription);

    std::shared_ptr<Framework::IAudioService> _audioService;
    std::shared_ptr<Net::IApplicationApiService> _applicationApiService;
    std::shared_ptr<IShowApiService> _showApiService;
    std::shared_ptr<Framework::IPushNotificationService> _pushNotificationService;
    std::shared_ptr<IOnlineServicesService> _onlineServicesService;
    std::shared_ptr<IStoreService> _storeService;
    std::shared_ptr<ISpecialOfferViewModel> _specialOfferViewModel;
    std::shared_ptr<IRewardViewModel> _rewardViewModel;
    std::shared_ptr<IMomentsViewModel> _momentsViewModel;
    std::shared_ptr<IBingoHallViewModel> _bingoHallViewModel;
    std::shared_ptr<Framework::IImageService> _imageService;
    std::shared_ptr<Framework::IPlayerService> _playerService;
    std::shared_ptr<IShellPopUps> _overlayPopUpViewModel;
    std::shared_ptr<ITutorialViewModel> _tutorialViewModel;
    std::shared_ptr<IDailyBonusService> _dailyBonusService;
    std::shared_ptr<IPostTutorialService> _postTutorialService;
    std::shared_ptr<ICollectionsService> _collectionsService;
    std::shared_ptr<Framework::IUnlockablesService> _unlockablesService;
    std::shared_ptr<Framework::IFacebookService> _facebookService;
    // Null when no Google service is bound, hence the check in IsGoogleSignInAvailable.
    std::shared_ptr<Framework::IGoogleSignInService> _googleSignIn;
    std::shared_ptr<Net::IEventStatusService> _eventStatusService;
    std::shared_ptr<IPlayerViewModel> _playerViewModel;

    // Raised by ShowTopHud, with true to show the bar and false to hide it.
    Core::Event<bool> topHudSetActive_;
    // Fires once per successful link, after the rewards have been fetched; completed when the
    // service is disposed.
    Rx::Subject<Rx::Unit> _providerLinkedSubject;
    // Carries true for an open menu and false for a closed one; a successful link sends false.
    Rx::Subject<bool> _menuStateChangedSubject;
};

}  // namespace Tovak::Application
