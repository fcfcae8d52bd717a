#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::CollectionSetTemplates {

// A set's layout (CollectionSetView at its root): `places` places in rows of `columns`, each a disc that
// holds the animal's figure in the shown rarity; a silver and a gold glow behind the rows.
std::shared_ptr<Engine::SceneTemplate> Build(int places, int columns);

}  // namespace Tovak::Application::Views::CollectionSetTemplates
