/*
 * Registers the scenes opened by hand for testing as addressable ones, each under the name
 * constant that belongs to it.
 */
#include "mocks/scenes/manual/ManualTestScenes.h"

#include <string>

#include "mocks/scenes/boostertokens/BoosterTokensScene.h"
#include "mocks/scenes/flyingtokens/FlyingTokenScene.h"
#include "mocks/scenes/goldenball/GoldenBallScene.h"
#include "mocks/scenes/partners/PartnersScene.h"
#include "mocks/scenes/showgames/MockShowGameScenes.h"
#include "mocks/scenes/testviews/TestViewsScene.h"
#include "platform/engine/scenes/SceneRegistry.h"

namespace Tovak::Mock {

// The scene expressions are evaluated here, during registration, not when a scene is first opened.
// A new manual scene needs its own name and a line in this function.
void AddManualTestScenes(Engine::SceneRegistry& registry) {
    registry.AddAddressable(std::string(MockShowTriviaSceneName), MockShowTriviaScene());
    registry.AddAddressable(std::string(MockShowWheelSceneName), MockShowWheelScene());
    registry.AddAddressable(std::string(TestViewsSceneName), TestViewsScene());
    registry.AddAddressable(std::string(FlyingTokenSceneName), FlyingTokenScene());
    registry.AddAddressable(std::string(BoosterTokensSceneName), BoosterTokensScene());
    registry.AddAddressable(std::string(PartnersSceneName), PartnersScene());
    // The golden ball scene is registered twice from one function; the flag separates the plain
    // scene from the simulation.
    registry.AddAddressable(std::string(GoldenBallSceneName), GoldenBallScene(false));
    registry.AddAddressable(std::string(GoldenBallSimulationSceneName), GoldenBallScene(true));
}

}  // namespace Tovak::Mock
