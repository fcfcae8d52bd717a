#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

// The winner pop-up in the round screen's frame: up to five winner rows under the title and "COLLECT".
std::shared_ptr<Engine::SceneTemplate> BuildWinnerPopUp();
// One row: place label (gold, silver, bronze, then the common one), avatar in its frame, reward badge.
std::shared_ptr<Engine::SceneTemplate> BuildWinnerItem();

}  // namespace Tovak::BingoClient
