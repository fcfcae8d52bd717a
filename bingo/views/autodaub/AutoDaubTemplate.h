#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

class AutoDaubView;

// The auto-daub badge on the object given: a pill with the auto-daub mark, the time left, the buy prompt, the
// buy button and the free-till-level hint, one look per state of its animator.
AutoDaubView& BuildAutoDaubView(Engine::SceneObject& object);

}  // namespace Tovak::BingoClient
