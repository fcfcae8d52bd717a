#pragma once

#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

class EggBingoView;

// An egg mark at a local position of the parent: plain, silver and gold shells, all hidden.
EggBingoView& BuildEggView(Engine::SceneObject& parent, Engine::Vector2 position);

}  // namespace Tovak::BingoClient
