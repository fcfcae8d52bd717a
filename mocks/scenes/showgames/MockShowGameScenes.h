#pragma once

#include <string_view>

#include "platform/engine/scenes/SceneDefinition.h"

namespace Tovak::Mock {

// The show-game test scenes, by address: the trivia show and the prize-wheel show.
inline constexpr std::string_view MockShowTriviaSceneName = "MockShowTrivia";
inline constexpr std::string_view MockShowWheelSceneName = "MockShowWheel";

// A live show's studio (the host's video, the show's title) with the room's show-game service and its
// views over it, composed by MockShowGameMonoInstaller on the trivia or the wheel back end.
Engine::SceneDefinition MockShowTriviaScene();
Engine::SceneDefinition MockShowWheelScene();

}  // namespace Tovak::Mock
