#pragma once

#include <memory>

namespace Tovak::Application {
class CollectionSpriteCollectionsData;
}  // namespace Tovak::Application

namespace Tovak::BingoClient {

// The collections' general art that a card view uses, drawn until the collections' own art arrives: the
// placeholder animal ("Items/Pet"), the drawn pet of a card cell for every rarity and a flat material per
// rarity.
std::shared_ptr<Application::CollectionSpriteCollectionsData> BuildCardViewCollectionsArt();

}  // namespace Tovak::BingoClient
