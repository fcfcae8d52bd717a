#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Tovak::Net {
class IBingoApiService;
class ILiveShowViewModel;
}  // namespace Tovak::Net

namespace Tovak::Framework {
class IApplicationService;
class IAudioService;
class IFileStorage;
class IGenericPopUpViewModel;
class IInventoryViewModel;
class IKeyValueStorage;
class IPushNotificationService;
class ITransparentLoadingScreenViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Application {
class ICellTransformRequester;
class ICollectionsService;
class ICrmViewModel;
class IEmailCollectionViewModel;
class IEventService;
class IGiftService;
class IGoldenBallDropViewModel;
class IMomentsViewModel;
class IPlayerViewModel;
class IPullTabPartyViewModel;
class IRewardViewModel;
class IPostTutorialService;
class IShowApiService;
class IShowViewModel;
class ISpecialOfferViewModel;
class IVideoBreakViewModel;
class IWaitingFlowsService;
}  // namespace Tovak::Application

namespace Tovak::BingoClient {

class IAutoDaubViewModel;
class IBadBingoPreventionService;
class IBingoPopUpViewModel;
class IBingoStatisticsViewModel;
class IContainerViewModel;
class ILuckyDaubService;
class IMultiplierCardsService;

// The services the round service works with, all through their interfaces. None may be null.
struct BingoServiceDependencies {
    std::shared_ptr<Net::IBingoApiService> BingoApi;
    std::shared_ptr<Application::IShowApiService> ShowGameApi;
    std::shared_ptr<IBingoPopUpViewModel> BingoPopUps;
    std::shared_ptr<Application::IVideoBreakViewModel> VideoBreak;
    std::shared_ptr<Framework::IInventoryViewModel> Inventory;
    std::shared_ptr<IAutoDaubViewModel> AutoDaub;
    std::shared_ptr<Framework::IFileStorage> FileStorage;
    std::shared_ptr<Framework::IAudioService> Audio;
    std::shared_ptr<IContainerViewModel> Container;
    std::shared_ptr<Application::IShowViewModel> Show;
    std::shared_ptr<Application::IWaitingFlowsService> WaitingFlows;
    std::shared_ptr<Application::IPostTutorialService> PostTutorial;
    std::shared_ptr<Application::ICrmViewModel> Crm;
    std::shared_ptr<IMultiplierCardsService> Multipliers;
    std::shared_ptr<Application::ICollectionsService> Collections;
    std::shared_ptr<Application::ICellTransformRequester> CellTransforms;
    std::shared_ptr<Application::IGiftService> Gifts;
    std::shared_ptr<Framework::IApplicationService> Application;
    std::shared_ptr<Framework::IGenericPopUpViewModel> GenericPopUps;
    std::shared_ptr<IBadBingoPreventionService> BadBingoPrevention;
    std::shared_ptr<IBingoStatisticsViewModel> Statistics;
    std::shared_ptr<Application::IEventService> Events;
    std::shared_ptr<Application::IGoldenBallDropViewModel> GoldenBallDrop;
    // The round's end: its rewards, prompts and pop-ups.
    std::shared_ptr<Application::IRewardViewModel> Rewards;
    std::shared_ptr<Application::IPlayerViewModel> Player;
    std::shared_ptr<Framework::IPushNotificationService> PushNotifications;
    std::shared_ptr<Application::ISpecialOfferViewModel> SpecialOffers;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> TransparentLoadingScreen;
    std::shared_ptr<Application::IMomentsViewModel> Moments;
    std::shared_ptr<Application::IPullTabPartyViewModel> PullTabParty;
    std::shared_ptr<Application::IEmailCollectionViewModel> EmailCollection;
    std::shared_ptr<ILuckyDaubService> LuckyDaub;
    // The room's live-show status.
    std::shared_ptr<Net::ILiveShowViewModel> LiveShow;
    // Whether the player is still too new for a bad bingo: fewer rounds played than the first-time
    // configuration's no_bad_bingo_for_number_of_rounds.
    std::function<bool()> IsBadBingoDenied;
    // The device's network reachability as analytics name it ("ReachableViaLocalAreaNetwork").
    std::function<std::string()> InternetReachability;
    // The current room's scheduled live host (its show schedule's live_host_id), empty when none.
    std::function<std::string()> LiveHostId;
    // The device's preferences; may be null (nothing kept).
    std::shared_ptr<Framework::IKeyValueStorage> Preferences;
};

}  // namespace Tovak::BingoClient
