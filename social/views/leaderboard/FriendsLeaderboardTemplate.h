#pragma once

#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class FriendsLeaderboardView;

// The friends pop-up's leaderboard tab, built in code under the parent at `at` (its top middle); hidden until
// its tab is chosen.
namespace FriendsLeaderboardTemplate {

FriendsLeaderboardView& Build(Engine::SceneObject& parent, Engine::Vector2 at, Engine::Vector2 size);

}  // namespace FriendsLeaderboardTemplate
}  // namespace Tovak::Application::Views
