/*
 * Fills the container of a room scene with its services, in one of three shapes: a bingo room, a
 * bingo room in host game mode, or a slot room. InstallBindings checks the settings, then binds
 * the room API, the booster decorator over it, the features and the game service. Features come as
 * rows, functions that bind into the container; where a row is missing, a null service, a closed
 * mini game or nothing takes its place. The factories resolve what they need from the container
 * when they run, so a service they require has to be bound by then, here or by a row.
 */
#include "bingo/GameMonoInstaller.h"

#include <stdexcept>

#include "app/contracts/IDeepLinkService.h"
#include "app/contracts/IHostLoadingScreenService.h"
#include "app/contracts/IPlayerViewModel.h"
#include "bingo/BadBingoPreventionService.h"
#include "bingo/ClientBoostersBingoApiDecorator.h"
#include "bingo/ClosedMiniGame.h"
#include "bingo/GameService.h"
#include "collections/contracts/ICollectionsService.h"
#include "economy/contracts/IRewardViewModel.h"
#include "economy/contracts/IStoreViewModel.h"
#include "framework/Config.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IHttpApiRequestService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/IMiniGameContainerService.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/storage/JsonSerializer.h"
#include "framework/utils/Utils.h"
#include "liveops/contracts/IEventService.h"
#include "net/BingoApiService.h"
#include "platform/core/Random.h"
#include "platform/di/Lifetime.h"
#include "platform/engine/device/Device.h"
#include "room/contracts/IShowApiService.h"
#include "room/contracts/NullRoomServices.h"

namespace Tovak::BingoClient {

namespace {

// Makes a fallback row: one shared Null object answers all the given contracts, so services that
// require them still resolve in a scene without the feature.
template <class Null, class... Contracts>
SceneRow BindNull() {
    return [](Di::Container& container) { container.Bind<Contracts...>().template To<Null>().AsSingle(); };
}

// The bingo room's API over the session; its bingo face is bound under UndecoratedBingoApiId for the
// decorator.
void BindBingoApi(Di::Container& container) {
    // One BingoApiService stands behind all these contracts. IBingoApiService is left out on
    // purpose of the list: without an id that contract belongs to the decorator, and a second
    // plain binding would compete with it.
    container
        .Bind<Net::BingoApiService, Net::IGameApiService, Net::ILiveShowViewModel, Net::IChatApiService,
              Net::IGiftApiService, Net::IEventApiService, Net::IHostApiService,
              Net::IPlayerMessageApiService, Net::IStreamApiService, Net::IShowGameApiService,
              Net::IMiniGameApiService, Net::IBingoSlotApiService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            Net::RoomApiServices room{from.Resolve<Framework::IInventoryViewModel>(),
                                      from.Resolve<Framework::IApplicationService>(),
                                      {},
                                      {}};
            // The callback is set only when there is a show service; otherwise showGames stays
            // empty.
            if (std::shared_ptr<Application::IShowApiService> shows =
                    from.Resolve<Application::IShowApiService>()) {
                room.showGames = [shows] { return shows->ShowGames(); };
            }
            // The weak pointers here and below are taken while room still holds its services,
            // before it is moved into the API. A room change asked for after the application
            // service is gone does nothing.
            std::weak_ptr<Framework::IApplicationService> application = room.applicationService;
            room.silentChangeRoom = [application](const Framework::ShowGameModel& model) {
                if (auto service = application.lock()) {
                    service->SilentChangeRoom(model);
                }
            };
            std::weak_ptr<Framework::IInventoryViewModel> inventory = room.inventory;
            Net::BingoApiServices bingo{{},
                                        std::make_shared<Framework::JsonSerializer>(),
                                        std::make_shared<Core::Random>(),
                                        [inventory] {
                                            auto service = inventory.lock();
                                            // With the inventory gone the refresh counts as done
                                            // at once, so a stream waiting for it goes on instead
                                            // of hanging.
                                            return service ? service->UpdateInventory(false)
                                                           : Rx::Observable<>::ReturnUnit();
                                        }};
            // As with the show games, trackPlayerEvent stays empty when there is no event service.
            if (std::shared_ptr<Application::IEventService> events =
                    from.Resolve<Application::IEventService>()) {
                bingo.trackPlayerEvent = [events](Api::PlayerEvent playerEvent) {
                    events->TrackPlayerEvent(playerEvent);
                };
            }
            auto api = std::make_shared<Net::BingoApiService>(std::move(room), std::move(bingo));
            // Init runs inside the factory, so whoever resolves the API gets it already connected
            // to the session's services.
            api->Init(from.Resolve<Net::IApplicationApiService>(),
                      from.Resolve<Framework::IHttpApiRequestService>());
            return api;
        })
        .AsSingle();
    // Hands out the same object as the binding above, not a second API. The id keeps it apart from
    // the decorator's plain binding; without it the decorator would ask for its own contract while
    // being built.
    container.Bind<Net::IBingoApiService>()
        .FromMethod([](const Di::InjectContext& request) {
            return std::static_pointer_cast<Net::IBingoApiService>(
                request.container->Resolve<Net::BingoApiService>());
        })
        .AsSingle()
        .WithId(std::string(GameMonoInstaller::UndecoratedBingoApiId));
}

// Ends the decorator with the scene.
class DecoratorLifetime final : public Core::IDisposable {
public:
    // The decorator is not bound as a disposable itself, so this holder takes that place among the
    // scene's disposables and passes the call on. Holding it strongly keeps the decorator alive
    // until then.
    explicit DecoratorLifetime(std::shared_ptr<ClientBoostersBingoApiDecorator> decorator)
        : decorator_(std::move(decorator)) {}
    void Dispose() override { decorator_->Dispose(); }

private:
    std::shared_ptr<ClientBoostersBingoApiDecorator> decorator_;
};

}  // namespace

// Every service of the scene that asks for the bingo API gets the client boosters over the room's own.
void GameMonoInstaller::BindDecoratedBingoApi(
    Di::Container& container, const std::function<std::shared_ptr<const IBoosterPlacement>()>& aimed) {
    // Both contracts give the same decorator: room services ask for the plain API, while the
    // holder below needs the concrete type to reach its Dispose.
    container.Bind<Net::IBingoApiService, ClientBoostersBingoApiDecorator>()
        .FromMethod([aimed](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            std::shared_ptr<const IBoosterPlacement> placement;
            // The aimed placement needs both a factory in the settings and a development
            // environment. Otherwise the pointer stays null and the decorator places at random.
            if (aimed && Framework::Config::IsDevelopmentEnvironment()) {
                placement = aimed();
            }
            return std::make_shared<ClientBoostersBingoApiDecorator>(
                from.Resolve<Net::IBingoApiService>(GameMonoInstaller::UndecoratedBingoApiId),
                from.Resolve<Framework::IInventoryViewModel>(), from.Resolve<Framework::IKeyValueStorage>(),
                from.Resolve<Application::ICollectionsService>(),
                from.Resolve<Framework::IApplicationService>(), std::move(placement));
        })
        .AsSingle();
    // No other service asks for this holder. NonLazy has it created with the scene; left lazy, it
    // might never exist and the decorator would not be disposed.
    container.Bind<Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            return std::make_shared<DecoratorLifetime>(
                request.container->Resolve<ClientBoostersBingoApiDecorator>());
        })
        .AsSingle()
        .NonLazy();
}

void GameMonoInstaller::BindBadBingoPrevention(Di::Container& container) {
    container.Bind<IBadBingoPreventionService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            auto service = std::make_shared<BadBingoPreventionService>(
                from.Resolve<Net::IApplicationApiService>(), from.Resolve<Framework::IKeyValueStorage>(),
                from.Resolve<Framework::IGenericPopUpViewModel>());
            // The service is built by hand rather than by the container, so its injection has to
            // be started here, before anyone gets the object.
            from.Inject(*service);
            return service;
        })
        .AsSingle();
}

// Nothing resolves the closed mini game by name; it works through the subscription made in its
// constructor, which is why it must be created without being asked for.
void GameMonoInstaller::BindClosedMiniGame(Di::Container& container) {
    container.Bind<Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            // TryResolve, because a scene may have no mini-game container; the null it then gives
            // leaves the object idle.
            return std::make_shared<ClosedMiniGame>(
                request.container->TryResolve<Framework::IMiniGameContainerService>());
        })
        .AsSingle()
        .NonLazy();
}

namespace {

void BindGameService(Di::Container& container, const GameMonoInstallerSettings& settings) {
    // Copied out of the settings, so that the factory keeps no reference to an installer that may
    // be gone when it runs.
    auto subscribeToPause = settings.subscribeToApplicationPause;
    container
        .Bind<IGameViewModel, IContainerViewModel, Framework::IClosable, GameService, Di::IInitializable,
              Core::IDisposable>()
        .FromMethod([subscribeToPause](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            GameServiceDependencies dependencies;
            dependencies.HostLoadingScreen = from.Resolve<Application::IHostLoadingScreenService>();
            dependencies.Video = from.Resolve<Application::IVideoViewModel>();
            dependencies.GameApi = from.Resolve<Net::IGameApiService>();
            dependencies.ShowApi = from.Resolve<Application::IShowApiService>();
            dependencies.Audio = from.Resolve<Framework::IAudioService>();
            dependencies.Show = from.Resolve<Application::IShowViewModel>();
            dependencies.LiveShow = from.Resolve<Net::ILiveShowViewModel>();
            dependencies.Player = from.Resolve<Framework::IPlayerService>();
            dependencies.PlayerViewModel = from.Resolve<Application::IPlayerViewModel>();
            dependencies.HostFollows = from.Resolve<Application::IHostFollowViewModel>();
            dependencies.DeepLinks = from.Resolve<Application::IDeepLinkService>();
            dependencies.Rewards = from.Resolve<Application::IRewardViewModel>();
            // A scene without the store (a test scene) has nothing in progress.
            dependencies.Store = from.TryResolve<Application::IStoreViewModel>();
            dependencies.ApplicationApi = from.Resolve<Net::IApplicationApiService>();
            dependencies.SubscribeToApplicationPause = subscribeToPause;
            std::shared_ptr<Engine::Device> device = from.TryResolve<Engine::Device>();
            // A scene without a device object counts as online, so a missing device does not block
            // what depends on the connection.
            dependencies.IsInternetReachable = [device] {
                return device == nullptr || Framework::Utils::IsInternetReachable(*device);
            };
            auto service = std::make_shared<GameService>(std::move(dependencies));
            // Runs after construction, as for the bad-bingo service: the constructor takes the
            // dependencies above, and the container injects the rest.
            from.Inject(*service);
            return service;
        })
        .AsSingle()
        .NonLazy()
        // The back-key manager takes the controller's own handle, never the controller.
        .When([](const Di::InjectContext& request) {
            // False only for a request by the IClosable contract; requests by the other contracts
            // listed above reach the service.
            return request.contract != Di::TypeOf<Framework::IClosable>();
        });
}

}  // namespace

GameMonoInstaller::GameMonoInstaller(GameMonoInstallerSettings settings) : settings_(std::move(settings)) {}

// The row from the settings wins over the fallback. With neither, nothing is bound and no error is
// raised, so services that use a feature installed with an empty fallback must cope with its
// absence.
void GameMonoInstaller::InstallFeature(Di::Container& container, RoomFeature feature,
                                       const SceneRow& fallback) const {
    const auto found = settings_.features.find(feature);
    // A feature listed with an empty function counts as missing and gets the fallback; calling the
    // empty function would throw.
    if (found != settings_.features.end() && found->second) {
        found->second(container);
    } else if (fallback) {
        fallback(container);
    }
}

void GameMonoInstaller::InstallBindings(Di::Container& container) {
    const bool hostMode = settings_.hostGameMode;
    // This check and the slot-room check below come before the first binding, so wrong settings
    // throw while the container is still untouched.
    if (hostMode && !settings_.hostMode) {
        throw std::logic_error("GameMonoInstaller: the host game mode's scene needs its host-mode row");
    }
    const bool slotRoom = settings_.isSlotGame;
    // A slot room's API comes with its feature: the bingo API and its boosters are not bound.
    if (slotRoom && !settings_.roomApi) {
        throw std::logic_error("GameMonoInstaller: a slot room's scene needs its room API");
    }
    InstallFeature(container, RoomFeature::TouchInput, {});
    // A room API row replaces BindBingoApi entirely. In a room that is not a slot room it must
    // therefore also bind the bingo API under UndecoratedBingoApiId, since the decorator bound
    // next resolves it by that id.
    if (settings_.roomApi) {
        settings_.roomApi(container);
    } else {
        BindBingoApi(container);
    }
    if (!slotRoom) {
        BindDecoratedBingoApi(container, settings_.developmentBoosterPlacement);
    }
    InstallFeature(container, RoomFeature::Chat, {});
    InstallFeature(
        container, RoomFeature::Gifts,
        BindNull<Application::NullGiftService, Application::IGiftService, Application::IGiftViewModel>());
    // The host-mode row replaces the whole other branch: rows given for Video, VideoBreak and
    // HostFollow are not looked at, and neither the null services nor the bad-bingo prevention are
    // bound. What the game service requires of them, the video and host-follow view models, has to
    // come from that row or from elsewhere in the container.
    if (hostMode) {
        settings_.hostMode(container);
    } else {
        InstallFeature(container, RoomFeature::Video,
                       BindNull<Application::NullVideoViewModel, Application::IVideoViewModel>());
        InstallFeature(container, RoomFeature::VideoBreak,
                       BindNull<Application::NullVideoBreakViewModel, Application::IVideoBreakViewModel>());
        if (!slotRoom) {
            BindBadBingoPrevention(container);
        }
        InstallFeature(container, RoomFeature::HostFollow,
                       BindNull<Application::NullHostFollowViewModel, Application::IHostFollowViewModel>());
    }
    BindGameService(container, settings_);
    InstallFeature(container, RoomFeature::EventGame, {});
    InstallFeature(container, RoomFeature::PlayerMessageGame, {});
    // The mini game between rounds and the show games are a bingo room's.
    if (slotRoom) {
        // A slot room leaves here, so rows given for MiniGame or ShowGames have no effect in it;
        // the mini game is closed in any case.
        BindClosedMiniGame(container);
        return;
    }
    // Without a mini-game row a bingo room gets the same closed mini game as a slot room, so the
    // round's end is still answered.
    InstallFeature(container, RoomFeature::MiniGame, BindClosedMiniGame);
    InstallFeature(container, RoomFeature::ShowGames, {});
}

// Installs this same installer with slot settings. The host mode, the pause subscription and the
// aimed placement keep their defaults. An empty slotRoomApi ends in the logic_error that
// InstallBindings throws for a slot room without its API.
void GameMonoInstaller::InstallSlotRoom(const std::map<RoomFeature, SceneRow>& features,
                                        Di::Container& container, SceneRow slotRoomApi) {
    GameMonoInstallerSettings settings;
    settings.isSlotGame = true;
    settings.roomApi = std::move(slotRoomApi);
    settings.features = features;
    container.Install<GameMonoInstaller>(std::move(settings));
}

}  // namespace Tovak::BingoClient
