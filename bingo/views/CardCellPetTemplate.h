#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

// A collection pet that lands on a cell: a drawn pet face with its land and collect clips, until the
// collections' own pets arrive.
std::shared_ptr<Engine::SceneTemplate> BuildCardCellPetTemplate();

}  // namespace Tovak::BingoClient
