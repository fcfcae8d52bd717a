/*
 * Registers the slot room's API, its room model and the scene's game service with a dependency
 * container. Each binding lists the contracts under which one single instance answers, so code
 * that asks for different interfaces shares the same state. BindSlotService resolves the
 * ISlotApiService and ILiveShowViewModel that BindSlotApi can supply, so with both bound the model
 * listens to that one API object. InstallBindings does not bind the API itself; the container must
 * get it elsewhere.
 */
#include "slots/room/SlotGameMonoInstaller.h"

#include <memory>

#include "collections/contracts/ICollectionsService.h"
#include "economy/contracts/IRewardViewModel.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IHttpApiRequestService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "net/IApplicationApiService.h"
#include "net/ILiveShowViewModel.h"
#include "platform/di/Container.h"
#include "platform/engine/injection/SceneInjection.h"
#include "room/contracts/IShowApiService.h"
#include "room/contracts/IShowViewModel.h"
#include "room/contracts/IVideoBreakViewModel.h"
#include "slots/engine/ABaseSlotGameService.h"
#include "slots/room/ISlotApiService.h"
#include "slots/room/SlotApiService.h"
#include "slots/room/SlotService.h"

namespace Tovak::SlotClient {

void SlotGameMonoInstaller::BindSlotService(Di::Container& container) {
    container.Bind<ISlotViewModel, ISlotLimitService, SlotService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            SlotServiceDependencies dependencies;
            dependencies.SlotApi = from.Resolve<ISlotApiService>();
            dependencies.LiveShow = from.Resolve<Net::ILiveShowViewModel>();
            dependencies.Inventory = from.Resolve<Framework::IInventoryViewModel>();
            dependencies.Show = from.Resolve<Application::IShowViewModel>();
            // The video break is the one optional dependency: the model tests it for null before
            // use, while it calls the API and the inventory unconditionally.
            dependencies.VideoBreak = from.TryResolve<Application::IVideoBreakViewModel>();
            auto service = std::make_shared<SlotService>(std::move(dependencies));
            // make_shared builds the object outside the container, so member injection has to be
            // requested here, before anyone receives the service.
            from.Inject(*service);
            return service;
        })
        .AsSingle();
}

void SlotGameMonoInstaller::BindSlotApi(Di::Container& container) {
    container
        .Bind<SlotApiService, ISlotApiService, Net::IGameApiService, Net::ILiveShowViewModel,
              Net::IChatApiService, Net::IGiftApiService, Net::IEventApiService, Net::IHostApiService,
              Net::IPlayerMessageApiService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            Net::RoomApiServices room{from.Resolve<Framework::IInventoryViewModel>(),
                                      from.Resolve<Framework::IApplicationService>(),
                                      {},
                                      {}};
            // Without a show service the room is still built, and showGames keeps its empty
            // initial value.
            if (std::shared_ptr<Application::IShowApiService> shows =
                    from.TryResolve<Application::IShowApiService>()) {
                room.showGames = [shows] { return shows->ShowGames(); };
            }
            // The callback holds the application service weakly and so adds no owner; once the
            // service is gone, a room change does nothing. The pointer is taken here because room
            // is moved from below.
            std::weak_ptr<Framework::IApplicationService> application = room.applicationService;
            room.silentChangeRoom = [application](const Framework::ShowGameModel& model) {
                if (auto service = application.lock()) {
                    service->SilentChangeRoom(model);
                }
            };
            auto api = std::make_shared<SlotApiService>(std::move(room));
            // Init completes the second stage of construction before the instance is handed out.
            api->Init(from.Resolve<Net::IApplicationApiService>(),
                      from.Resolve<Framework::IHttpApiRequestService>());
            return api;
        })
        .AsSingle();
}

void SlotGameMonoInstaller::InstallBindings(Di::Container& container) {
    if (!_isMockSlotGame) {
        BindSlotService(container);
    }
    // An unset scene reference binds no game service. A set one is bound as the existing
    // component, not as a new object.
    if (ABaseSlotGameService* game = _slotGameService.Get()) {
        container.Bind<ABaseSlotGameService, ISlotGameService, Di::IInitializable, Core::IDisposable>()
            .FromInstance(Engine::Shared(game));
    }
}

}  // namespace Tovak::SlotClient
