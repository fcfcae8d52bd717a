#pragma once

#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

class BingoRulesView;

// The rules buttons on the object (world units): the shapes button with its small card, the speed-bingo
// button, and the two cards that fly onto them, shown at cardOffset from the buttons. All start hidden.
BingoRulesView& BuildBingoRulesView(Engine::SceneObject& object, Engine::Vector2 cardOffset);

}  // namespace Tovak::BingoClient
