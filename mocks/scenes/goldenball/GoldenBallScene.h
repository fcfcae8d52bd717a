#pragma once

#include <string_view>

#include "platform/engine/scenes/SceneDefinition.h"

namespace Tovak::Mock {

inline constexpr std::string_view GoldenBallSceneName = "MockGoldenBall";
inline constexpr std::string_view GoldenBallSimulationSceneName = "MockGoldenBallSimulation";

// The golden ball drop without a server: the overlay's objects and the tester, which opens the drop pop-up
// at the event's first load; on the canned event, or on the statistics simulation when `isSimulation` is set.
// Composed by MockGoldenBallDropMonoInstaller.
Engine::SceneDefinition GoldenBallScene(bool isSimulation);

}  // namespace Tovak::Mock
