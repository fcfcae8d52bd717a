/*
 * Registers a bingo room's round with the container, from the card geometry to the services the
 * card views read. InstallBindings sets the geometry first, through static calls, and only then
 * adds bindings. The round service comes from a factory lambda that collects its dependencies from
 * the requesting container, passes them to the caller's make function and injects the finished
 * object. The mini-game binding and the card-view binding resolve that same round instead of
 * building their own. Required services are fetched with Resolve, while features that may be
 * absent fall back to null objects or to a null pointer.
 */
#include "bingo/BingoMonoInstaller.h"

#include "app/contracts/IPlayerViewModel.h"
#include "bingo/Bingo75Utils.h"
#include "bingo/BingoBuddyService.h"
#include "bingo/BingoService.h"
#include "bingo/BingoStatisticsService.h"
#include "bingo/CardViewRound.h"
#include "bingo/CardsPanelServices.h"
#include "bingo/contracts/IAutoDaubViewModel.h"
#include "bingo/contracts/IBadBingoPreventionService.h"
#include "bingo/contracts/IBingoPopUpViewModel.h"
#include "bingo/contracts/IBingoStatisticsViewModel.h"
#include "bingo/contracts/IContainerViewModel.h"
#include "bingo/contracts/ILuckyDaubService.h"
#include "bingo/contracts/IMultiplierCardsService.h"
#include "bingo/contracts/NullBingoPopUpViewModel.h"
#include "collections/contracts/ICellTransformRequester.h"
#include "collections/contracts/ICollectionsService.h"
#include "collections/contracts/NullCollectionsServices.h"
#include "economy/contracts/ICrmViewModel.h"
#include "economy/contracts/IRewardViewModel.h"
#include "economy/contracts/ISpecialOfferViewModel.h"
#include "economy/contracts/NullEconomyServices.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/IPushNotificationService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/storage/IFileStorage.h"
#include "framework/utils/Utils.h"
#include "liveops/contracts/IEventService.h"
#include "liveops/contracts/NullLiveOpsServices.h"
#include "net/IBingoApiService.h"
#include "net/ILiveShowViewModel.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "onboarding/contracts/NullOnboardingServices.h"
#include "platform/di/Lifetime.h"
#include "platform/engine/device/Device.h"
#include "protocol/api/ApplyBoosterRequest.pb.h"
#include "protocol/api/ApplyBoosterResponse.pb.h"
#include "protocol/api/ApplyLuckyRocketRequest.pb.h"
#include "protocol/api/ApplyLuckyRocketResponse.pb.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/BingoCallNotification.pb.h"
#include "protocol/api/BingoCallRequest.pb.h"
#include "protocol/api/BingoCallResponse.pb.h"
#include "protocol/api/BingoHallCodeResponse.pb.h"
#include "protocol/api/BingoHallProgressResponse.pb.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/api/CollectRewardsResponse.pb.h"
#include "protocol/api/DaubCellRequest.pb.h"
#include "protocol/api/Egg.pb.h"
#include "protocol/api/EggFeatureConfig.pb.h"
#include "protocol/api/GetNextBoosterResponse.pb.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/api/MomentsAlbumResponse.pb.h"
#include "protocol/api/MomentsAlbumsResponse.pb.h"
#include "protocol/api/MomentsCardsHistoryResponse.pb.h"
#include "protocol/api/PurchaseCardRequest.pb.h"
#include "protocol/api/PurchaseCardResponse.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/api/RoundStartTimeChanged.pb.h"
#include "protocol/api/VideoRoundBreakListChangedNotification.pb.h"
#include "protocol/api/VideoRoundBreakScheduledNotification.pb.h"
#include "protocol/api/VideoRoundBreakStartNotification.pb.h"
#include "protocol/api/VideoRoundBreakStopNotification.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/Collection.pb.h"
#include "protocol/common/EventCompletedNotification.pb.h"
#include "protocol/common/FTUE.pb.h"
#include "protocol/common/GoldenBallBumper.pb.h"
#include "protocol/common/GoldenBallMilestone.pb.h"
#include "protocol/common/HostsConfig.pb.h"
#include "protocol/common/MultiplierConfigItem.pb.h"
#include "protocol/common/OnboardingFunnelConfig.pb.h"
#include "protocol/common/PlayerState.pb.h"
#include "protocol/common/PopupChainOffer.pb.h"
#include "protocol/common/RoundState.pb.h"
#include "protocol/common/ShowScheduleConfig.pb.h"
#include "protocol/common/StoreItem.pb.h"
#include "protocol/common/StoreTimedLimit.pb.h"
#include "protocol/common/TovakEvent.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"
#include "room/contracts/IGiftService.h"
#include "room/contracts/IShowApiService.h"
#include "room/contracts/IShowViewModel.h"
#include "room/contracts/IVideoBreakViewModel.h"

namespace Tovak::BingoClient {

namespace {

// The contracts of features still to come are bound by their features when they land; until then the round
// runs without them.
template <class Null, class Contract>
std::shared_ptr<Contract> ResolveOrNull(Di::Container& from) {
    // A null result here means that nothing is bound for the contract, which is a normal case and
    // not an error.
    std::shared_ptr<Contract> found = from.TryResolve<Contract>();
    // Each call that finds nothing makes a new Null, so callers don't share one: the round and the
    // cards panel would each hold their own NullGoldenBallDropViewModel. A null object must
    // therefore not be relied on to carry state between them. Null has to derive from Contract, or
    // the two branches have no common pointer type and the template does not compile.
    return found != nullptr ? found : std::make_shared<Null>();
}

}  // namespace

// Registers one service under five types. The concrete BingoService is among them because the
// mini-game binding below needs the round itself to reach MiniGame(), which it could not get
// through a view-model interface.
void BingoMonoInstaller::BindRoundService(Di::Container& container, std::function<bool()> isBadBingoDenied,
                                          RoundServiceFactory make) {
    // The lambda captures isBadBingoDenied and make by value, since it can run after this method
    // has returned and its parameters are gone.
    container.Bind<IBingoViewModel, IBoostersViewModel, BingoService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([isBadBingoDenied, make](const Di::InjectContext& request) {
            // Lookups go through the container of the request. The container parameter is not
            // captured, so the lambda holds no reference that could dangle.
            Di::Container& from = *request.container;
            BingoServiceDependencies dependencies;
            // Everything fetched with Resolve from here on is treated as present: no null check
            // follows, and BingoService dereferences several of these pointers in Initialize and
            // Stop. A service that may be missing belongs with ResolveOrNull or TryResolve
            // instead.
            dependencies.BingoApi = from.Resolve<Net::IBingoApiService>();
            dependencies.ShowGameApi = from.Resolve<Application::IShowApiService>();
            dependencies.BingoPopUps = from.Resolve<IBingoPopUpViewModel>();
            dependencies.VideoBreak = from.Resolve<Application::IVideoBreakViewModel>();
            dependencies.Inventory = from.Resolve<Framework::IInventoryViewModel>();
            dependencies.AutoDaub = from.Resolve<BingoClient::IAutoDaubViewModel>();
            dependencies.FileStorage = from.Resolve<Framework::IFileStorage>();
            dependencies.Audio = from.Resolve<Framework::IAudioService>();
            dependencies.Container = from.Resolve<IContainerViewModel>();
            dependencies.Show = from.Resolve<Application::IShowViewModel>();
            dependencies.WaitingFlows = from.Resolve<Application::IWaitingFlowsService>();
            dependencies.PostTutorial = from.Resolve<Application::IPostTutorialService>();
            dependencies.Crm = from.Resolve<Application::ICrmViewModel>();
            dependencies.Multipliers = from.Resolve<BingoClient::IMultiplierCardsService>();
            dependencies.Collections = from.Resolve<Application::ICollectionsService>();
            dependencies.CellTransforms = from.Resolve<Application::ICellTransformRequester>();
            dependencies.Gifts = from.Resolve<Application::IGiftService>();
            dependencies.Application = from.Resolve<Framework::IApplicationService>();
            dependencies.GenericPopUps = from.Resolve<Framework::IGenericPopUpViewModel>();
            dependencies.BadBingoPrevention = from.Resolve<IBadBingoPreventionService>();
            dependencies.Statistics = from.Resolve<IBingoStatisticsViewModel>();
            dependencies.Events = from.Resolve<Application::IEventService>();
            dependencies.LuckyDaub = from.Resolve<BingoClient::ILuckyDaubService>();
            dependencies.SpecialOffers = from.Resolve<Application::ISpecialOfferViewModel>();
            dependencies.Rewards = from.Resolve<Application::IRewardViewModel>();
            dependencies.PushNotifications = from.Resolve<Framework::IPushNotificationService>();
            dependencies.LiveShow = from.Resolve<Net::ILiveShowViewModel>();
            // This and the next three features may have no binding yet. The null object keeps the
            // pointer non-null, so the round can call it without a check.
            dependencies.GoldenBallDrop = ResolveOrNull<Application::NullGoldenBallDropViewModel,
                                                        Application::IGoldenBallDropViewModel>(from);
            dependencies.PullTabParty =
                ResolveOrNull<Application::NullPullTabPartyViewModel, Application::IPullTabPartyViewModel>(
                    from);
            dependencies.Moments =
                ResolveOrNull<Application::NullMomentsViewModel, Application::IMomentsViewModel>(from);
            dependencies.EmailCollection = ResolveOrNull<Application::NullEmailCollectionViewModel,
                                                         Application::IEmailCollectionViewModel>(from);
            // The current room's live host, as its schedule names it.
            dependencies.LiveHostId = [application = from.Resolve<Framework::IApplicationService>()] {
                // The room is looked up at each call and not once at binding time, so the answer
                // follows a change of room. With no current room, or a room without a schedule,
                // the result is an empty string.
                const std::optional<Framework::ShowGameModel> room = application->CurrentRoomGame();
                return room && room->ShowScheduleConfig ? room->ShowScheduleConfig->live_host_id()
                                                        : std::string();
            };
            // Unlike the features above, storage has no null object here, so Preferences can be a
            // null pointer and its users have to check it.
            dependencies.Preferences = from.TryResolve<Framework::IKeyValueStorage>();
            dependencies.Player = from.Resolve<Application::IPlayerViewModel>();
            dependencies.TransparentLoadingScreen =
                from.Resolve<Framework::ITransparentLoadingScreenViewModel>();
            // A function given by the caller wins. The player view model is asked only when the
            // std::function is empty.
            dependencies.IsBadBingoDenied = isBadBingoDenied;
            if (!dependencies.IsBadBingoDenied) {
                // The closure holds the player model weakly, so it does not keep the model alive
                // by itself. Player must already be set at this point, because the weak pointer is
                // taken from it.
                std::weak_ptr<Application::IPlayerViewModel> player = dependencies.Player;
                dependencies.IsBadBingoDenied = [player] {
                    // Locking for the length of the call keeps the model alive while it is asked.
                    // If it is already gone the answer is false, meaning that a bad bingo is not
                    // denied.
                    auto model = player.lock();
                    return model != nullptr && model->IsBadBingoDenied();
                };
            }
            // The device is optional. The closure below keeps a shared copy and asks for the
            // reachability at each call; without a device it returns an empty string.
            std::shared_ptr<Engine::Device> device = from.TryResolve<Engine::Device>();
            dependencies.InternetReachability = [device] {
                return device ? Framework::Utils::InternetReachability(*device) : std::string();
            };
            // The dependencies are moved away here, so every field has to be filled in above this
            // line and none may be read after it.
            std::shared_ptr<BingoService> service = make(std::move(dependencies));
            // Injection runs on the finished object, before anyone receives it. The constructor
            // must not count on anything that Inject supplies.
            from.Inject(*service);
            return service;
        })
        .AsSingle();
    // The room's mini game talks to the round's mini-game part; the pointer shares the round's ownership, so
    // a holder keeps the whole round as it did when it held the round.
    container.Bind<Framework::IMiniGameContainerService, Framework::IControlMinigame>()
        .FromMethod([](const Di::InjectContext& request) {
            // Resolving the concrete type gives the round bound above, so the mini game and the
            // view models work on the same state.
            std::shared_ptr<BingoService> round = request.container->Resolve<BingoService>();
            // This is the aliasing constructor of shared_ptr: the pointer refers to the
            // RoundMiniGame part, but the reference count is that of the round. A shared_ptr made
            // from the part's address alone would try to delete a member of the round.
            return std::shared_ptr<RoundMiniGame>(round, &round->MiniGame());
        })
        .AsSingle();
}

// Only registers: the lookups sit in the factory lambdas. The round that the first binding asks
// for as IBingoViewModel is bound by BindRoundService, so a scene that calls this method needs
// that binding too.
void BingoMonoInstaller::BindCardsRound(Di::Container& container) {
    container.Bind<ICardViewRound>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            // The cast to the contract makes the lambda return the interface pointer and not a
            // pointer to CardViewRound.
            return std::static_pointer_cast<ICardViewRound>(std::make_shared<CardViewRound>(
                from.Resolve<IBingoViewModel>(), from.Resolve<BingoClient::IAutoDaubViewModel>()));
        })
        .AsSingle();
    // Gathers the services around the round that the cards panel uses, so the panel takes one
    // object instead of six separate contracts.
    container.Bind<ICardsPanelServices>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            CardsPanelServicesDependencies services;
            services.LuckyDaub = from.Resolve<BingoClient::ILuckyDaubService>();
            services.Collections = from.Resolve<Application::ICollectionsService>();
            services.CellTransforms = from.Resolve<Application::ICellTransformRequester>();
            services.Events = from.Resolve<Application::IEventService>();
            // Falls back in the same way as the round's own lookup, so the panel also works in a
            // room without this feature.
            services.GoldenBallDrop = ResolveOrNull<Application::NullGoldenBallDropViewModel,
                                                    Application::IGoldenBallDropViewModel>(from);
            services.Multipliers = from.Resolve<BingoClient::IMultiplierCardsService>();
            return std::static_pointer_cast<ICardsPanelServices>(
                std::make_shared<CardsPanelServices>(std::move(services)));
        })
        .AsSingle();
}

BingoMonoInstaller::BingoMonoInstaller(BingoMonoInstallerSettings settings)
    : settings_(std::move(settings)) {}

void BingoMonoInstaller::InstallBindings(Di::Container& container) {
    // Both branches set the geometry explicitly because the setting is shared by the whole
    // process. If the ordinary branch did nothing, a normal room opened after a speed room would
    // still have the 3x3 cards.
    if (settings_.isSpeedBingoMode) {
        BingoClient::Bingo75Utils::SetupSpeedBingo();
    } else {
        BingoClient::Bingo75Utils::SetupDefaultBingo();
    }
    // Passes the setting on even when it is empty, as BindRoundService then supplies the player
    // model's answer. The factory here makes the plain BingoService.
    BindRoundService(container, settings_.isBadBingoDenied, [](BingoServiceDependencies dependencies) {
        return std::make_shared<BingoService>(std::move(dependencies));
    });
    // The round's factory resolves IBingoStatisticsViewModel, so this binding has to be there by
    // the time the round is built, though not before BindRoundService is called.
    container.Bind<IBingoStatisticsViewModel, BingoStatisticsService, Di::IInitializable, Core::IDisposable>()
        .To<BingoStatisticsService>()
        .AsSingle();
    // The buddy takes the round through IBingoViewModel and IBoostersViewModel, which
    // BindRoundService binds to one and the same object.
    container.BindInterfacesTo<BingoBuddy::BingoBuddyService>().AsSingle();
    BindCardsRound(container);
    // With views given, this installer binds no pop-up service, so the nested installer has to
    // bind IBingoPopUpViewModel itself: the round's factory resolves it as a required service.
    if (settings_.bingoViews) {
        container.Install(*settings_.bingoViews);
    } else {
        // Satisfies the same lookup for a scene without a round screen.
        container.Bind<IBingoPopUpViewModel>().To<NullBingoPopUpViewModel>().AsSingle();
    }
}

}  // namespace Tovak::BingoClient
