/*
 * Binds the scene's slot and mini game objects into the DI container, on one of two paths picked
 * by SlotsEnabled and by whether _slotContainerService is set. Both paths bind
 * IMiniGameContainerService under MiniGameService::ContainerId, so the mini game asks for the same
 * id whichever object answers. The mini game service itself is bound after the branch, on either
 * path, when the scene has one.
 */
#include "slots/minigame/SlotContainerMonoInstaller.h"

#include "framework/Config.h"
#include "platform/di/Container.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/SlotsConfig.pb.h"
#include "slots/minigame/MiniGameService.h"
#include "slots/minigame/SlotContainerService.h"
#include "slots/solo/SymbolViewPool.h"

namespace Tovak::Application {

// A configuration that has not arrived counts as disabled, so InstallBindings then takes the
// fallback path.
bool SlotContainerMonoInstaller::SlotsEnabled() {
    const Api::SlotsConfig* config = Framework::Config::SlotsConfig();
    return config != nullptr && config->enabled();
}

void SlotContainerMonoInstaller::InstallBindings(Di::Container& container) const {
    if (SlotsEnabled() && _slotContainerService != nullptr) {
        if (_miniGameControlsObject != nullptr) {
            _miniGameControlsObject->SetActive(false);
        }
        container
            .Bind<ISlotContainerViewModel, SlotClient::ISlotLimitService, SlotContainerService,
                  Di::IInitializable, Core::IDisposable>()
            .FromInstance(Engine::Shared(_slotContainerService));
        container.Bind<Framework::IMiniGameContainerService>()
            .WithId(MiniGame::MiniGameService::ContainerId)
            .FromInstance(Engine::Shared(_slotContainerService));
        // What a loaded solo game asks of its host: the container, and the pools of its symbol views.
        container.Bind<Slots::ISlotGameContainerService>().FromInstance(
            Engine::Shared(_slotContainerService));
        // Built through a method because the factory needs the Instantiator, which is resolved
        // from the requesting container and not while the bindings are being written.
        container.Bind<Slots::ISymbolViewPoolFactory>()
            .FromMethod(
                [](const Di::InjectContext& request) -> std::shared_ptr<Slots::ISymbolViewPoolFactory> {
                    return std::make_shared<Slots::SymbolViewPoolFactory>(
                        request.container->Resolve<Di::Instantiator>());
                })
            .AsSingle();
    } else {
        if (_slotContainerService != nullptr) {
            _slotContainerService->DisableSlotsFeature();
        }
        if (_miniGameControlsObject != nullptr) {
            _miniGameControlsObject->SetActive(true);
        }
        // Forwards the id-qualified request to the binding without an id. The slot container is
        // not bound on this path, so the lookup has to find another implementation.
        container.Bind<Framework::IMiniGameContainerService>()
            .WithId(MiniGame::MiniGameService::ContainerId)
            .FromMethod([](const Di::InjectContext& request) {
                return request.container->Resolve<Framework::IMiniGameContainerService>();
            });
    }
    if (_miniGameService != nullptr) {
        container.Bind<MiniGame::MiniGameService, Di::IInitializable, Core::IDisposable>().FromInstance(
            Engine::Shared(_miniGameService));
    }
}

}  // namespace Tovak::Application
