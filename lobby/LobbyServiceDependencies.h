#pragma once

#include <functional>
#include <memory>

#include "platform/core/Event.h"

namespace Tovak::Core {
class IClock;
}  // namespace Tovak::Core
namespace Tovak::Framework {
class IApplicationService;
class IGenericPopUpViewModel;
class IInventoryViewModel;
class IKeyValueStorage;
class ILoadingScreenService;
class IOverlayPopUpViewModel;
class IPlayerService;
class ITransparentLoadingScreenService;
}  // namespace Tovak::Framework
namespace Tovak::Net {
class IApplicationApiService;
class IEventStatusService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class ICrmViewModel;
class IDailyBonusService;
class IDeepLinkService;
class IEconomyPopUps;
class IEggsViewModel;
class IEventService;
class IFriendInviteViewModel;
class IGoldenBallDropViewModel;
class IHostLoadingScreenService;
class ILobbyPopUps;
class IMomentsViewModel;
class IPartnersPopUps;
class IPlayerViewModel;
class IPostTutorialService;
class IPullTabPartyViewModel;
class IRewardViewModel;
class IShowApiService;
class IShowService;
class IShowViewModel;
class ISocialPopUps;
class ISpecialOfferViewModel;
class IStoreViewModel;
class ITokenLobbyService;
class ITopHudViewModel;
class ITutorialViewModel;

// What the lobby's service stands on, in the order the lobby names them, then the engine's facts. The
// room entry and the reward sequence keep a shared copy, so they may run on after the service is gone.
struct LobbyServiceDependencies {
    std::shared_ptr<Framework::ILoadingScreenService> LoadingScreen;
    std::shared_ptr<IHostLoadingScreenService> HostLoadingScreen;
    std::shared_ptr<IShowApiService> ShowApi;
    std::shared_ptr<IDailyBonusService> DailyBonus;
    std::shared_ptr<IShowService> Show;
    std::shared_ptr<IShowViewModel> ShowViewModel;
    std::shared_ptr<IStoreViewModel> Store;
    std::shared_ptr<ITutorialViewModel> Tutorial;
    std::shared_ptr<IRewardViewModel> Rewards;
    std::shared_ptr<IPlayerViewModel> PlayerViewModel;
    std::shared_ptr<Framework::IOverlayPopUpViewModel> OverlayPopUps;
    // The pop-ups it opens, by owner: the room code; the welcome bonus; the friend's invitation; the
    // partners' tutorial.
    std::shared_ptr<ILobbyPopUps> LobbyPopUps;
    std::shared_ptr<IEconomyPopUps> EconomyPopUps;
    std::shared_ptr<ISocialPopUps> SocialPopUps;
    std::shared_ptr<IPartnersPopUps> PartnersPopUps;
    std::shared_ptr<ISpecialOfferViewModel> SpecialOffers;
    std::shared_ptr<ICrmViewModel> Crm;
    std::shared_ptr<IDeepLinkService> DeepLinks;
    std::shared_ptr<IEventService> Events;
    std::shared_ptr<IPostTutorialService> PostTutorial;
    std::shared_ptr<ITokenLobbyService> TokenLobby;
    std::shared_ptr<IMomentsViewModel> Moments;
    std::shared_ptr<Framework::IPlayerService> Player;
    std::shared_ptr<Framework::IInventoryViewModel> Inventory;
    std::shared_ptr<ITopHudViewModel> TopHud;
    std::shared_ptr<Framework::IApplicationService> Application;
    std::shared_ptr<IEggsViewModel> Eggs;
    std::shared_ptr<IFriendInviteViewModel> FriendInvites;
    std::shared_ptr<Net::IEventStatusService> EventStatus;
    std::shared_ptr<IGoldenBallDropViewModel> GoldenBall;
    std::shared_ptr<IPullTabPartyViewModel> PullTab;
    std::shared_ptr<Net::IApplicationApiService> ApplicationApi;
    // What the lobby keeps on this device between runs (the introductions it has offered); none keeps
    // nothing.
    std::shared_ptr<Framework::IKeyValueStorage> Preferences;

    // True when the app goes to the background, false when it comes back.
    std::function<Core::EventConnection(std::function<void(bool)>)> SubscribeToApplicationPause;
    std::function<bool()> IsInternetReachable;
    // Quits the program (the exit pop-up's confirmation).
    std::function<void()> ExitApplication;
    // Outlives the service.
    const Core::IClock* Clock = nullptr;
};

// The lobby's collaborators with the scene services of its base, as the chains that outlive it hold them.
struct LobbyChainParts {
    std::shared_ptr<const LobbyServiceDependencies> Dependencies;
    std::shared_ptr<Framework::IGenericPopUpViewModel> GenericPopUps;
    std::shared_ptr<Framework::ITransparentLoadingScreenService> TransparentLoadingScreen;
};

}  // namespace Tovak::Application
