/*
 * Binds the pool factory for symbol views and, when the scene refers to one, the game service
 * itself.
 */
#include "slots/solo/SlotGameMonoInstaller.h"

#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "platform/di/Container.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/injection/SceneInjection.h"
#include "slots/contracts/ISlotLimitService.h"
#include "slots/contracts/solo/ISlotGameContainerService.h"
#include "slots/solo/ABaseSlotGameService.h"
#include "slots/solo/SymbolViewPool.h"

namespace Tovak::Slots {

void SlotGameMonoInstaller::InstallBindings(Di::Container& container) {
    // The game's symbol views are copied through this container, so that they are injected.
    container.Bind<ISymbolViewPoolFactory>()
        .FromMethod([](const Di::InjectContext& request) -> std::shared_ptr<ISymbolViewPoolFactory> {
            // The instantiator is taken from the container that makes the request, when the
            // factory is first needed, not at install time.
            return std::make_shared<SymbolViewPoolFactory>(request.container->Resolve<Di::Instantiator>());
        })
        .AsSingle();
    if (ABaseSlotGameService* game = _slotGameService.Get()) {
        // FromInstance uses the component already in the scene, so all four contracts resolve to
        // that same object.
        container.Bind<ABaseSlotGameService, ISlotGameService, Di::IInitializable, Core::IDisposable>()
            .FromInstance(Engine::Shared(game));
    }
}

}  // namespace Tovak::Slots
