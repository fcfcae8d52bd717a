/*
 * Fills a dependency container with the services of the hosts' program. The constructor refuses an
 * incomplete composition, and InstallBindings then checks the stores, closes the crash reporter
 * and registers the bindings group by group. Most of the work sits in factory lambdas that resolve
 * their dependencies from the requesting container when a service is built, so a row may name a
 * contract that a later row binds. The session service of row 15 and the room service of row 17
 * are shared by many rows, and the monitor of row 23 ties them together.
 */
#include "apps/vandrel-host/HostApplicationMonoInstaller.h"

#include <set>
#include <stdexcept>
#include <string>

#include "app/contracts/IHostLoadingScreenService.h"
#include "app/contracts/IPlayerViewModel.h"
#include "app/player/PlayerService.h"
#include "bingo/contracts/IBingoViewModel.h"
#include "collections/CellTransformRequester.h"
#include "collections/HostAppCollectionService.h"
#include "collections/contracts/ICollectionsHostService.h"
#include "collections/contracts/ICollectionsService.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IHttpApiRequestService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/IMiniGameContainerService.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/contracts/IUnlockablesService.h"
#include "framework/images/IImageService.h"
#include "framework/images/IImageViewModel.h"
#include "framework/storage/JsonSerializer.h"
#include "framework/storage/PreferencesKeyValueStorage.h"
#include "host/CollectionsHostService.h"
#include "host/HostApiService.h"
#include "host/HostGiftService.h"
#include "host/contracts/IHostApplicationViewModel.h"
#include "lobby/contracts/popups/NullLobbyPopUps.h"
#include "mocks/HostApplicationRows.h"
#include "net/BingoApiService.h"
#include "net/IApplicationApiService.h"
#include "net/ICollectionApiService.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "platform/core/Random.h"
#include "platform/crash/IErrorReporter.h"
#include "platform/di/BindUnlessBound.h"
#include "platform/di/Container.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "room/chat/ChatService.h"
#include "room/contracts/IChatViewModel.h"
#include "room/contracts/IGiftService.h"
#include "room/contracts/IGiftViewModel.h"
#include "room/contracts/IShowApiService.h"
#include "room/gifts/GiftService.h"
#include "room/show/ShowApiService.h"
#include "room/show/ShowService.h"

namespace Tovak::HostApplication {

HostApplicationMonoInstaller::HostApplicationMonoInstaller(HostApplicationComposition composition)
    : composition_(std::move(composition)) {
    // The checks read the member, because the parameter has already been moved from. The session
    // settings and the environment are taken as they come.
    if (composition_.clock == nullptr || composition_.loop == nullptr ||
        composition_.credentialsStore == nullptr || composition_.keystore == nullptr) {
        // Throwing here means the factories below can dereference the clock and the loop without
        // testing them again.
        throw std::invalid_argument(
            "The host composition needs a clock, a frame loop, a credentials store and a keystore");
    }
}

void HostApplicationMonoInstaller::InstallBindings(Di::Container& container) {
    // One file for both would make the sealed token look like a plain copy to move (and seal it twice).
    if (container.TryResolve<Engine::PreferencesStore>() == composition_.credentialsStore) {
        // Thrown before the reporter is closed and before any row is bound. The constructor has
        // ruled out a null credentials store, so a container that yields no app-wide store cannot
        // match by both sides being null.
        throw std::invalid_argument("The host credentials need a preferences file of their own");
    }
    // The crash-reporting client is shut down before anything is bound: the hosts' program sends no reports.
    if (const std::shared_ptr<Crash::IErrorReporter> reporter =
            container.TryResolve<Crash::IErrorReporter>()) {
        // The reporter is optional: a container without one simply skips this step.
        reporter->Close();
    }
    // Rows 1 to 11: the player's services the host has no use for.
    Mock::HostApplicationRows::BindPlayerStandIns(container);
    // The shows are bound ahead of the session they use. That works because their factories run on
    // a later resolve, not during this call; resolving row 12 at this point would ask for
    // IApplicationApiService, which row 15 has not bound yet.
    BindShows(container);
    BindSession(container);
    // Row 16: the timed events, without an events server.
    Mock::HostApplicationRows::BindEvents(container);
    BindRoom(container);
    BindMonitor(container);
}

void HostApplicationMonoInstaller::BindShows(Di::Container& container) {
    // Row 12: the games list, over the host session.
    container
        .Bind<Application::IShowApiService, Application::IShowApiViewModel, Application::ShowApiService,
              Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            auto service =
                std::make_shared<Application::ShowApiService>(from.Resolve<Framework::IApplicationService>());
            // Init runs before the service is handed out, so whoever resolves it gets one that
            // already has its session and its HTTP requests.
            service->Init(from.Resolve<Net::IApplicationApiService>(),
                          from.Resolve<Framework::IHttpApiRequestService>());
            return service;
        })
        .AsSingle();
    // Row 13: the rooms and hosts for the screens. The hosts have no lobby to ask whether to change rooms.
    Di::BindUnlessBound<Application::NullLobbyPopUps, Application::ILobbyPopUps>(container);
    container
        .Bind<Application::IShowService, Application::IShowViewModel, Application::ShowService,
              Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            // Filled field by field, so each dependency is matched by name and not by position.
            // All six are required and use Resolve, unlike the optional ones that other rows fetch
            // with TryResolve.
            Application::ShowServiceDependencies dependencies;
            // Row 12's single instance, the same one whose games list the room service reads in
            // row 17.
            dependencies.ShowApi = from.Resolve<Application::IShowApiService>();
            dependencies.Images = from.Resolve<Framework::IImageViewModel>();
            dependencies.WaitingIndicator = from.Resolve<Framework::ITransparentLoadingScreenViewModel>();
            dependencies.LobbyPopUps = from.Resolve<Application::ILobbyPopUps>();
            dependencies.Application = from.Resolve<Framework::IApplicationService>();
            dependencies.HostLoadingScreen = from.Resolve<Application::IHostLoadingScreenService>();
            return std::make_shared<Application::ShowService>(std::move(dependencies));
        })
        .AsSingle();
}

void HostApplicationMonoInstaller::BindSession(Di::Container& container) {
    // Row 14: the host's player record.
    container
        .Bind<Framework::IPlayerService, Application::IPlayerViewModel, Di::IInitializable,
              Core::IDisposable>()
        .FromMethod([c = composition_](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            // The lambda owns a copy of the composition, but the loop and the clock in it are
            // plain pointers. Both objects must therefore outlive the player service, not merely
            // this installer.
            return std::make_shared<Application::PlayerService>(from.Resolve<Framework::IKeyValueStorage>(),
                                                                from.Resolve<Framework::IImageViewModel>(),
                                                                *c.loop, *c.clock);
        })
        .AsSingle();
    // Row 15: the session: credentials sealed in their own file, the app-wide storage as the plain
    // preferences.
    container
        .Bind<Net::IApplicationApiService, Net::ICollectionApiService, HostApiService, Di::IInitializable,
              Core::IDisposable>()
        .FromMethod([c = composition_](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            // This storage is made here and never bound, so nobody can get it from the container:
            // IKeyValueStorage goes on meaning the app-wide storage. The set names the two keys to
            // be sealed; a new secret kept in this file has to be added to it.
            auto credentials = std::make_shared<Framework::PreferencesKeyValueStorage>(
                c.credentialsStore, c.keystore,
                std::set<std::string, std::less<>>{std::string(HostApiService::TokenKey),
                                                   std::string(HostApiService::DeviceSecretKey)});
            // The HTTP service is required, while the plain storage and the player record are
            // looked up with TryResolve and may be missing. The two storages stand next to each
            // other in the argument list, credentials first and plain preferences second, so
            // swapping them would put the secrets in the wrong file. Row 14's factory asks for
            // nothing from this row, so the player lookup does not lead straight back here.
            return std::make_shared<HostApiService>(
                from.Resolve<Framework::IHttpApiRequestService>(), std::move(credentials),
                from.TryResolve<Framework::IKeyValueStorage>(), from.TryResolve<Framework::IPlayerService>(),
                c.sessionSettings, *c.clock);
        })
        .AsSingle();
}

void HostApplicationMonoInstaller::BindRoom(Di::Container& container) {
    // Row 17: the room's socket and its REST calls, without the client boosters' decorator.
    container
        .Bind<Net::BingoApiService, Net::IBingoApiService, Net::IGameApiService, Net::ILiveShowViewModel,
              Net::IChatApiService, Net::IGiftApiService, Net::IEventApiService, Net::IHostApiService,
              Net::IPlayerMessageApiService, Net::IStreamApiService, Net::IShowGameApiService,
              Net::IMiniGameApiService, Net::IBingoSlotApiService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            // The values go in by position: inventory, application, then two members left empty.
            // The games callback is assigned by name below.
            Net::RoomApiServices room{from.Resolve<Framework::IInventoryViewModel>(),
                                      from.Resolve<Framework::IApplicationService>(),
                                      {},
                                      {}};
            // Held weakly so that the callback stored in the room service does not prolong the
            // show service's life.
            std::weak_ptr<Application::IShowApiService> shows = from.Resolve<Application::IShowApiService>();
            room.showGames = [shows] {
                // The lock keeps the show service alive for the length of the call. Once it has
                // been destroyed, the room gets an empty games list instead of a dangling pointer.
                auto service = shows.lock();
                return service ? service->ShowGames() : std::vector<Framework::ShowGameModel>{};
            };
            // The serializer and the random source are created for this service alone and are not
            // taken from the container.
            Net::BingoApiServices bingo{
                {}, std::make_shared<Framework::JsonSerializer>(), std::make_shared<Core::Random>(), {}};
            // The callback has to be set before this line, since the move hands the whole struct
            // over.
            auto api = std::make_shared<Net::BingoApiService>(std::move(room), std::move(bingo));
            // The same two contracts as in row 12, and each is bound as a single, so the show
            // requests and the room requests share one host session.
            api->Init(from.Resolve<Net::IApplicationApiService>(),
                      from.Resolve<Framework::IHttpApiRequestService>());
            return api;
        })
        .AsSingle();
    // Row 18: the collections over the host session's collections request.
    container.BindInterfacesTo<Application::HostAppCollectionService>().AsSingle();
    // Row 19: the round's collection items for the host's screens.
    container
        .Bind<Application::ICollectionsHostService, BingoClient::CollectionsHostService, Di::IInitializable,
              Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            // IBingoApiService leads to row 17's single object, so the items follow the same room
            // connection that the chat, the gifts and the monitor use.
            return std::make_shared<BingoClient::CollectionsHostService>(
                from.Resolve<Net::IBingoApiService>(), from.Resolve<Application::ICollectionsService>());
        })
        .AsSingle();
    // Row 20: the card cells the collections' animals land on.
    container.BindInterfacesTo<Application::CellTransformRequester>().AsSingle();
    // Row 21: the room's chat, keeping the host application's longer history.
    container
        .Bind<Application::ChatService, Application::IChatService, Application::IChatViewModel,
              Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            // Filled by position, so the order must follow the struct's. The waiting flows are
            // optional and may be null. The PreferencesStore is the container's own, never the
            // credentials file, which is not bound.
            Application::ChatServiceDependencies services{
                from.Resolve<Net::IChatApiService>(),
                from.Resolve<Application::IShowApiService>(),
                from.Resolve<Net::IApplicationApiService>(),
                from.Resolve<Framework::IApplicationService>(),
                from.Resolve<Framework::IInventoryViewModel>(),
                from.TryResolve<Application::IWaitingFlowsService>(),
                from.Resolve<Framework::IKeyValueStorage>(),
                from.Resolve<Engine::PreferencesStore>()};
            // The second argument replaces the service's usual save limit with the host
            // application's.
            auto service = std::make_shared<Application::ChatService>(
                std::move(services), Application::ChatService::HostApplicationSaveLimit);
            // The pop-ups come in after construction and may be null, as TryResolve does not
            // insist on a binding.
            service->Inject(from.TryResolve<Framework::IGenericPopUpViewModel>());
            return service;
        })
        .AsSingle();
    // Row 22: the gifts: the room's gift service (started before and ended after the host's) under the
    // host's, whose catalogue follows each authorization.
    container.Bind<Application::GiftService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            // This service is bound under its concrete type and the two lifetime interfaces only.
            // Adding IGiftService here would give that contract two bindings, this one and the
            // host's below.
            return std::make_shared<Application::GiftService>(from.Resolve<Net::IGiftApiService>(),
                                                              from.Resolve<Framework::IInventoryViewModel>());
        })
        .AsSingle();
    container
        .Bind<Application::IGiftService, Application::IGiftViewModel, HostGiftService, Di::IInitializable,
              Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            // Asked for by concrete type on purpose: IGiftService is bound to the host's service,
            // so resolving it here would ask for the very object this factory is building.
            std::shared_ptr<Application::GiftService> room = from.Resolve<Application::GiftService>();
            // One room gift service fills both of the first two parameters, so the host's service
            // works on a single state through either of them.
            return std::make_shared<HostGiftService>(room, room, from.Resolve<Net::IApplicationApiService>());
        })
        .AsSingle();
}

void HostApplicationMonoInstaller::BindMonitor(Di::Container& container) {
    // Row 23: the room monitor.
    container
        .Bind<IHostApplicationViewModel, BingoClient::IBingoViewModel, Framework::IMiniGameContainerService,
              HostApplicationService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([c = composition_](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            // Resolved once by concrete type, because the one object has to serve several
            // contracts below.
            std::shared_ptr<Net::BingoApiService> room = from.Resolve<Net::BingoApiService>();
            // Filled by position. The room service takes the second, third, fourth and eighth
            // places, so those four roles share one socket and one state; the show, session and
            // application services stand between them.
            HostApplicationService::Services services{from.Resolve<Framework::IImageService>(),
                                                      room,
                                                      room,
                                                      room,
                                                      from.Resolve<Application::IShowApiService>(),
                                                      from.Resolve<Net::IApplicationApiService>(),
                                                      from.Resolve<Framework::IApplicationService>(),
                                                      room,
                                                      from.Resolve<Framework::IUnlockablesService>()};
            // The environment is copied from the lambda's composition, while the loop is passed by
            // reference and must outlive the monitor. Being NonLazy, the monitor is built without
            // waiting for a request, and the resolves above bring rows 12, 15 and 17 to life with
            // it.
            return std::make_shared<HostApplicationService>(std::move(services), c.environment, *c.loop);
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace Tovak::HostApplication
