#include "mocks/scenes/showgames/MockShowGameMonoInstaller.h"

#include "economy/contracts/NullEconomyServices.h"
#include "mocks/MockBingoStatisticsService.h"
#include "mocks/scenes/common/MockSceneRows.h"
#include "mocks/scenes/minigame/MockMiniGameApiService.h"
#include "mocks/scenes/showgames/MockTriviaGameApiService.h"
#include "mocks/scenes/showgames/MockWheelGameApiService.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "room/views/showgames/ShowGameMonoInstaller.h"
#include "room/views/showgames/ShowGameService.h"

namespace Tovak::Mock {

MockShowGameMonoInstaller::MockShowGameMonoInstaller(Engine::Scene& scene,
                                                     std::shared_ptr<Core::Random> random)
    : scene_(scene), random_(std::move(random)) {}

void MockShowGameMonoInstaller::InstallBindings(Di::Container& container) {
    using namespace Application;
    using MockSceneRows::BindNull;
    // The chat, the image loader, the finished tutorial, the guide, the unlocks and the prompts; the mini game's
    // mock round; until the statistics mock, its contract's null object.
    MockSceneRows::BindShowGameSceneRows(container, random_);
    container.BindInterfacesTo<MockMiniGameApiService>().AsSingle().NonLazy();
    container.BindInterfacesTo<MockBingoStatisticsService>().AsSingle();
    container.Bind<Core::Random>().FromInstance(random_);
    if (_showGameId == Api::trivia) {
        container.BindInterfacesTo<ShowGames::Mock::MockTriviaGameApiService>().AsSingle().NonLazy();
    } else if (_showGameId == Api::show_game_wheel) {
        container.BindInterfacesTo<ShowGames::Mock::MockWheelGameApiService>().AsSingle().NonLazy();
    }

    // What the room's show-game service asks of the session besides: the player (for the winners) and
    // the rewards it fetches when the player is among them.
    MockSceneRows::BindPlayer(container);
    BindNull<NullRewardViewModel, IRewardViewModel>(container);
    for (Engine::SceneObject* root : scene_.Roots()) {
        if (auto* service = root->GetComponentInChildren<Views::ShowGameService>(true)) {
            container.Install<Views::ShowGameMonoInstaller>(Engine::Ref<Views::ShowGameService>(service));
            break;
        }
    }
}

}  // namespace Tovak::Mock
