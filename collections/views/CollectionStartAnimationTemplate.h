#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

// The hot round's start show (CollectionStartAnimationView) over the round screen's canvas: a dark band
// across the cards with the player's animals large in its middle (one, or two side by side with the double
// caption), the first animal's name under them, the buddy's animal smaller at the band's lower right with
// its name, and a fiery ring behind the animals while they fly. Its eight clips (each part and its double
// variant) scale the parts in and out and call the flights and the buddy's exit at fixed times.
namespace Tovak::Application::Views::CollectionStartAnimationTemplate {

// The clips' times, in seconds: when the flights start and when the buddy's animal leaves.
inline constexpr float FullFlyAt = 1.8f;
inline constexpr float Part2FlyAt = 1.0f;
inline constexpr float FullBuddyHideAt = 1.6f;
inline constexpr float Part2BuddyHideAt = 0.9f;

std::shared_ptr<Engine::SceneTemplate> Build();

}  // namespace Tovak::Application::Views::CollectionStartAnimationTemplate
