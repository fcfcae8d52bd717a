#include "collections/contracts/CollectionSpriteCollectionItemData.h"

namespace Tovak::Application {

std::shared_ptr<Engine::Sprite> CollectionSpriteCollectionItemData::GetCardImageById(
    const std::string& itemId) const {
    for (const CollectionSpriteImageData& image : _images) {
        if (image.CollectionItemId == itemId) {
            return image.CardImage;
        }
    }
    return nullptr;
}

}  // namespace Tovak::Application
