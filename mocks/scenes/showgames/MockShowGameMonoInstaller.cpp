#include "mocks/scenes/showgames/MockShowGameMonoInstaller.h"

#include "bingo/contracts/NullBingoStatisticsViewModel.h"
#include "economy/contracts/NullEconomyServices.h"
#include "framework/contracts/NullMiniGameContainerService.h"
#include "mocks/MockTutorialService.h"
#include "mocks/scenes/common/MockImageLoader.h"
#include "mocks/scenes/common/MockSceneRows.h"
#include "mocks/scenes/showgames/MockTriviaGameApiService.h"
#include "mocks/scenes/showgames/MockWheelGameApiService.h"
#include "onboarding/contracts/NullOnboardingServices.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "room/contracts/NullRoomServices.h"
#include "room/views/showgames/ShowGameMonoInstaller.h"
#include "room/views/showgames/ShowGameService.h"

namespace Tovak::Mock {

MockShowGameMonoInstaller::MockShowGameMonoInstaller(Engine::Scene& scene,
                                                     std::shared_ptr<Core::Random> random)
    : scene_(scene), random_(std::move(random)) {}

void MockShowGameMonoInstaller::InstallBindings(Di::Container& container) {
    using namespace Application;
    using MockSceneRows::BindNull;
    // Until the chat, mini-game, onboarding and statistics mocks: their contracts' null objects.
    BindNull<NullChatViewModel, IChatService, IChatViewModel>(container);
    container.BindInterfacesTo<MockImageLoader>().AsSingle().NonLazy();
    BindNull<Framework::NullMiniGameContainerService, Framework::IMiniGameContainerService>(container);
    container.BindInterfacesTo<MockTutorialService>().AsSingle();
    BindNull<NullPostTutorialService, IPostTutorialService>(container);
    BindNull<NullFeaturesUnlockService, IFeaturesUnlockService>(container);
    BindNull<NullWaitingFlowsService, IWaitingFlowsService>(container);
    BindNull<BingoClient::NullBingoStatisticsViewModel, BingoClient::IBingoStatisticsViewModel>(container);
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
