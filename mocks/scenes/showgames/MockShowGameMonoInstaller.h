#pragma once

#include <memory>

#include "platform/di/IInstaller.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Core {
class Random;
}  // namespace Tovak::Core

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Mock {

// The show-game test scene's composition: the scene's other services on mocks (null objects where the
// mock is still to come), the scripted show-game back end chosen by `_showGameId`, then the room's
// show-game service found in the scene, with its views.
class MockShowGameMonoInstaller final : public Di::IInstaller {
public:
    // trivia: MockTriviaGameApiService; show_game_wheel: MockWheelGameApiService; any other: no back end.
    Api::ShowGameId _showGameId = Api::no_show_game;

    // The random source makes the back end's winners, names and wheels: one seed gives the same show.
    MockShowGameMonoInstaller(Engine::Scene& scene, std::shared_ptr<Core::Random> random);

    void InstallBindings(Di::Container& container) override;

private:
    Engine::Scene& scene_;
    std::shared_ptr<Core::Random> random_;
};

}  // namespace Tovak::Mock
