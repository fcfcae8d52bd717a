#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

class BingoCallsRegularView;

// The stream of later bingos on the object: markers 3.2 units either side, items with the place on a pill
// and the name beside it floating up and fading (gold for the player's own).
BingoCallsRegularView& BuildBingoCallsRegular(Engine::SceneObject& object);

}  // namespace Tovak::BingoClient
