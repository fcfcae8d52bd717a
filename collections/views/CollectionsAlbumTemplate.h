#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::CollectionsAlbumTemplate {

// The album: the counts of the shown rarity, its three tabs, the recycled set rows (each its name, its set,
// the completed mark, the set reward and the look-up button), the incubator's panel with its egg places
// and the wild-egg panel in its place, the lock over the list and the close cross.
std::shared_ptr<Engine::SceneTemplate> Build();

}  // namespace Tovak::Application::Views::CollectionsAlbumTemplate
