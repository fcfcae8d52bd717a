/*
 * Composes the host-mode test scene from three groups: the services that host mode needs in its
 * own right, the companions shared with the mock game scene, and the host-mode round over the
 * scene's objects. One random source serves the round engine, the scripted room and the
 * companions. The round installer goes in last, when the services bound here are already in the
 * container.
 */
#include "mocks/scenes/game/MockHostModeMonoInstaller.h"

#include <utility>

#include "bingo/Bingo75Utils.h"
#include "bingo/HostModeBingoMonoInstaller.h"
#include "bingo/views/BingoViewsInstaller.h"
#include "bingo/views/RoundScreenComposition.h"
#include "host/HostModeFeature.h"
#include "mocks/HostModeMocks.h"
#include "mocks/HostModeRows.h"
#include "mocks/MockApplicationService.h"
#include "mocks/MockBingoStatisticsService.h"
#include "mocks/MockVideoBreakService.h"
#include "mocks/MockVideoService.h"
#include "mocks/scenes/api/MockApplicationApiService.h"
#include "mocks/scenes/common/MockSceneRows.h"
#include "mocks/scenes/game/MockGameMonoInstaller.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"

namespace Tovak::Mock {

MockHostModeMonoInstaller::MockHostModeMonoInstaller(Engine::Scene& scene,
                                                     std::shared_ptr<Core::Random> random)
    : scene_(scene), random_(std::move(random)) {}

void MockHostModeMonoInstaller::InstallBindings(Di::Container& container) {
    BingoClient::Bingo75Utils::SetRandom(*random_);
    container.BindInterfacesTo<MockVideoService>().AsSingle();
    container.BindInterfacesTo<MockVideoBreakService>().AsSingle();
    MockGameMonoInstaller::BindScriptedRoom(container, random_);
    HostModeRows::BindStream(container);
    container.BindInterfacesTo<MockApplicationApiService>().AsSingle();
    container.BindInterfacesTo<MockApplicationService>().AsSingle();
    BingoClient::HostModeRows::BindHostModeService(container);
    MockSceneRows::BindShowApi(container);

    // This call leaves out exactly the rows bound above that the game scene also has: video, video
    // breaks, room, application API, application service and show API. Moving a row between the
    // two lists means changing both.
    MockGameMonoInstaller::BindRoundCompanions(container, scene_, random_);
    container.BindInterfacesTo<MockBingoStatisticsService>().AsSingle();
    container.BindInterfacesTo<MockAutoBuyService>().AsSingle();
    BingoClient::BingoViewsObjects objects = BingoClient::RoundScreenComposition::ObjectsOf(scene_);
    // The flag is cleared before the objects are moved into the views installer; afterwards this
    // local no longer holds them.
    objects.autoBuy = false;
    BingoClient::HostModeBingoMonoInstallerSettings round;
    round.bingoViews = std::make_shared<BingoClient::BingoViewsInstaller>(std::move(objects));
    round.collectionsHost = &BingoClient::HostModeRows::BindCollectionsHost;
    container.Install<BingoClient::HostModeBingoMonoInstaller>(std::move(round));
}

}  // namespace Tovak::Mock
