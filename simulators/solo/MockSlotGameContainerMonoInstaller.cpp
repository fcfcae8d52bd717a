/*
 * Registers the scene's simulator under its base type, so the simulator of any solo game is bound
 * the same way without naming its class.
 */
#include "simulators/solo/MockSlotGameContainerMonoInstaller.h"

#include "platform/di/Container.h"
#include "platform/engine/injection/SceneInjection.h"

namespace Tovak::Slots {

void MockSlotGameContainerMonoInstaller::InstallBindings(Di::Container& container) {
    if (AMockSlotGameContainerService* simulator = _slotGameContainerService.Get()) {
        container.BindInterfacesTo<AMockSlotGameContainerService>().FromInstance(Engine::Shared(simulator));
    }
}

}  // namespace Tovak::Slots
