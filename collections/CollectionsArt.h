#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tovak::Engine {
class AssetCatalog;
}  // namespace Tovak::Engine

namespace Tovak::Application {

class CollectionSpriteCollectionItemData;
class CollectionSpriteCollectionsData;

// The collections' art, drawn by the program and kept in the local catalogue only: the general asset at
// "Collections/GeneralData" and one asset per collection the game knows at "Collections/<id>" (each animal
// its drawn figure on a disc of the collection's colour, its silhouette the figure's outline in grey; the
// collection's emblem its first animal).
namespace CollectionsArt {

inline constexpr const char* GeneralDataAddress = "Collections/GeneralData";

// The general art over what the round screen draws of it (the card cell's pet and the rarity looks).
using BaseArt = std::function<std::shared_ptr<CollectionSpriteCollectionsData>()>;
std::shared_ptr<CollectionSpriteCollectionsData> BuildGeneralData(const BaseArt& base);
// The ids of the collections the game has art for, in the album's order.
std::vector<std::string> CollectionIds();
// Null for an id the game has no art for.
std::shared_ptr<CollectionSpriteCollectionItemData> BuildCollectionData(const std::string& collectionId);
// Registers the general art and every collection's.
void AddTo(Engine::AssetCatalog& catalog, BaseArt base);

}  // namespace CollectionsArt

}  // namespace Tovak::Application
