#include "slots/room/SlotGameMonoInstaller.h"

#include <memory>

#include "collections/contracts/ICollectionsService.h"
#include "economy/contracts/IRewardViewModel.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "net/ILiveShowViewModel.h"
#include "platform/di/Container.h"
#include "platform/engine/injection/SceneInjection.h"
#include "room/contracts/IShowViewModel.h"
#include "room/contracts/IVideoBreakViewModel.h"
#include "slots/engine/ABaseSlotGameService.h"
#include "slots/room/ISlotApiService.h"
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
            dependencies.VideoBreak = from.TryResolve<Application::IVideoBreakViewModel>();
            auto service = std::make_shared<SlotService>(std::move(dependencies));
            from.Inject(*service);
            return service;
        })
        .AsSingle();
}

void SlotGameMonoInstaller::InstallBindings(Di::Container& container) {
    if (!_isMockSlotGame) {
        BindSlotService(container);
    }
    if (ABaseSlotGameService* game = _slotGameService.Get()) {
        container.Bind<ABaseSlotGameService, ISlotGameService, Di::IInitializable, Core::IDisposable>()
            .FromInstance(Engine::Shared(game));
    }
}

}  // namespace Tovak::SlotClient
