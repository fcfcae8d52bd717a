#pragma once

#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Views {
class GoldenBallDropProgressView;
}  // namespace Tovak::Views

namespace Tovak::Views::GoldenBallDropProgressTemplate {

// The milestone track in a column of the parent (its top centre at `at`): the last milestone's prize at
// the top, the bar with its four markers under it, the collected count at the bottom, the next-reward
// bubble beside the bar and the rewards-to-win bubble beside the prize.
GoldenBallDropProgressView& Build(Engine::SceneObject& parent, Engine::Vector2 at, Engine::Vector2 size);

}  // namespace Tovak::Views::GoldenBallDropProgressTemplate
