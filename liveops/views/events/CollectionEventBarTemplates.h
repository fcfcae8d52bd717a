#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::CollectionEventBarTemplates {

inline constexpr float BarWidth = 1000;
inline constexpr float BarHeight = 180;

// A collection event's bar across the round screen: the event's picture on a gold disc (with the event's
// item over its foot for the item bar), the countdown and the stage's progress in the middle, and the
// stage's reward at the right (one item, its unlockable, or a gift box). Tapping it opens the pop-up.
std::shared_ptr<Engine::SceneTemplate> BuildAnimalQuestBar();
std::shared_ptr<Engine::SceneTemplate> BuildItemCollectionBar();
// Both bars, the animal quest's left of the item collection's, 20 units apart, centred in their holder.
std::shared_ptr<Engine::SceneTemplate> BuildBars();

}  // namespace Tovak::Application::Views::CollectionEventBarTemplates
