/*
 * Wires the partners test scene: it binds a partners service that needs no server, its tutorial
 * decorator, the scene's pop-ups and flying tokens, and mocks for the player, store, inventory and
 * API. The partners service is made by a factory that takes its image service and storage from the
 * container. The contract nulls are bound last, after the mocks.
 */
#include "mocks/scenes/partners/MockPartnersMonoInstaller.h"

#include <memory>

#include "app/composition/ContractNulls.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/images/IImageService.h"
#include "mocks/MockApplicationService.h"
#include "mocks/MockInventoryService.h"
#include "mocks/MockStoreService.h"
#include "mocks/scenes/api/MockApplicationApiService.h"
#include "mocks/scenes/common/MockSceneRows.h"
#include "mocks/scenes/economy/MockRewardService.h"
#include "mocks/scenes/game/MockScenes.h"
#include "mocks/scenes/lobby/MockEventStatusService.h"
#include "mocks/scenes/moments/MockMomentsServices.h"
#include "mocks/scenes/noops/MockFriendInviteService.h"
#include "mocks/scenes/player/MockPlayerService.h"
#include "partners/PartnersTutorialService.h"
#include "partners/contracts/popups/PartnersPopUpService.h"
#include "partners/simulation/ServerlessPartnersService.h"
#include "platform/di/Container.h"

namespace Tovak::Mock {

void MockPartnersMonoInstaller::InstallBindings(Di::Container& container) {
    using namespace Application;
    // Both contracts lead to the same single instance, so the service and its view model cannot
    // disagree.
    container.Bind<IFriendInviteService, IFriendInviteViewModel>().To<MockFriendInviteService>().AsSingle();
    container.BindInterfacesTo<MockEventStatusService>().AsSingle();
    // The event on the scenes' seed, so that the scene opens alike each time.
    container.Bind<ServerlessPartnersService, IPartnersViewModel, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            // Runs when the service is first asked for, not during installation, so the image
            // service and the storage may be bound later than this line but must be resolvable by
            // then.
            Di::Container& from = *request.container;
            return std::make_shared<ServerlessPartnersService>(from.Resolve<Framework::IImageService>(),
                                                               from.Resolve<Framework::IKeyValueStorage>(),
                                                               MockScenesSeed);
        })
        .AsSingle();
    // Only IPartnersViewModel is wrapped: its users go through the tutorial service, while code
    // that asks for ServerlessPartnersService by its own type gets it without the tutorial.
    container.Decorate<IPartnersViewModel>().With<PartnersTutorialService>();
    // The scene's gatekeeper with the feature pop-ups' openers, the partners' among them, and flying tokens
    // that fly nowhere.
    MockSceneRows::BindMockFlyingTokens(container, scene_);
    // Takes the same scene_ as the flying tokens above, so both sets of bindings belong to one
    // scene.
    MockSceneRows::BindOverlayPopUps(container, scene_);
    container.BindInterfacesTo<PartnersPopUpService>().AsSingle();
    container.BindInterfacesTo<MockInventoryService>().AsSingle();
    container.BindInterfacesTo<MockPlayerService>().AsSingle();
    container.BindInterfacesTo<MockStoreService>().AsSingle();
    container.BindInterfacesTo<MockApplicationService>().AsSingle();
    container.BindInterfacesTo<MockApplicationApiService>().AsSingle();
    container.BindInterfacesTo<MockRewardService>().AsSingle();
    // What else the overlay's objects ask of the session and no mock answers here.
    container.BindInterfacesTo<MockMomentsShadowModeService>().AsSingle();
    BindContractNullsOfSession(container);
}

}  // namespace Tovak::Mock
