/*
 * Fills the scene's container with the mocks and the simulator set in the scene. The simulator is
 * checked before the first binding, so the container gets either the whole set or nothing.
 */
#include "simulators/room/MockSlotGameContainerMonoInstaller.h"

#include "collections/contracts/ICollectionsService.h"
#include "framework/contracts/IAudioService.h"
#include "platform/di/Container.h"
#include "platform/engine/injection/SceneInjection.h"
#include "simulators/room/MockApplicationService.h"
#include "simulators/room/MockChatService.h"
#include "simulators/room/MockCollectionsService.h"
#include "simulators/room/MockFlyingTokenService.h"
#include "simulators/room/MockImageService.h"
#include "simulators/room/MockOverlayService.h"
#include "simulators/room/MockRewardService.h"

namespace Tovak::SlotClient {

void MockSlotGameContainerMonoInstaller::InstallBindings(Di::Container& container) {
    AMockSlotGameContainerService* simulator = _slotGameContainerService.Get();
    if (simulator == nullptr) {
        return;
    }
    container.BindInterfacesTo<MockImageService>().AsSingle();
    container.BindInterfacesTo<MockOverlayService>().AsSingle();
    container.BindInterfacesTo<MockRewardService>().AsSingle();
    container.BindInterfacesTo<MockChatService>().AsSingle();
    container.BindInterfacesTo<MockApplicationService>().AsSingle();
    container.BindInterfacesTo<MockCollectionsService>().AsSingle();
    container.BindInterfacesTo<MockFlyingTokenService>().AsSingle();
    // The simulator is already a component of the scene, so that instance is bound and no new one
    // is made. Binding goes by the abstract host's type, so another game's host can be set in the
    // scene without a change here.
    container.BindInterfacesTo<AMockSlotGameContainerService>().FromInstance(Engine::Shared(simulator));
}

}  // namespace Tovak::SlotClient
