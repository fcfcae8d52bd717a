#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// One animal's pictures in its collection's art.
struct CollectionSpriteImageData {
    std::string CollectionItemId;
    // The animal as a card cell shows it.
    std::shared_ptr<Engine::Sprite> CardImage;
};

// The art of one collection, found by the server's collection id; its pictures by the server's item ids.
class CollectionSpriteCollectionItemData {
public:
    std::string _collectionId;
    // One entry per animal, in display order.
    std::vector<CollectionSpriteImageData> _images;

    const std::string& CollectionId() const { return _collectionId; }
    // The card picture of the first entry of the item; null without one.
    std::shared_ptr<Engine::Sprite> GetCardImageById(const std::string& itemId) const;
};

}  // namespace Tovak::Application
