#pragma once

namespace Tovak::Engine {
class RectTransform;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

class CollectionTutorialController;

// The collection tutorial's four hints filling the rectangle, each a dimmed screen with a speech panel over
// the cards; all start hidden.
CollectionTutorialController& BuildCollectionTutorial(Engine::RectTransform& rect);

}  // namespace Tovak::BingoClient
