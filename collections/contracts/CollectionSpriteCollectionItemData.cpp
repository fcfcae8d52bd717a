/*
 * Answers picture queries for one collection by item id, from a list that InitializeSO builds out
 * of raw art. Each lookup by id goes through Find, and the getters turn a missing entry into null
 * or false, so callers need no check that the id exists. List order matters twice: GetItemsOrdered
 * returns it as it stands, and it decides which of two entries with the same id answers.
 */
#include "collections/contracts/CollectionSpriteCollectionItemData.h"

namespace Tovak::Application {

// The result points into _images, so it holds only until that vector changes; the getters use it
// at once and hand out shared pointers instead.
const CollectionSpriteImageData* CollectionSpriteCollectionItemData::Find(const std::string& itemId) const {
    for (const CollectionSpriteImageData& image : _images) {
        if (image.CollectionItemId == itemId) {
            return &image;
        }
    }
    return nullptr;
}

std::shared_ptr<Engine::Sprite> CollectionSpriteCollectionItemData::GetCardImageById(
    const std::string& itemId) const {
    const CollectionSpriteImageData* image = Find(itemId);
    return image ? image->CardImage : nullptr;
}

// Reads the PNG picture, which InitializeSO fills from MainImage; SVG_CollectedImage plays no part
// in the answer.
std::shared_ptr<Engine::Sprite> CollectionSpriteCollectionItemData::GetCollectedSVGImageById(
    const std::string& itemId) const {
    const CollectionSpriteImageData* image = Find(itemId);
    return image ? image->PNG_CollectedImage : nullptr;
}

std::shared_ptr<Engine::Sprite> CollectionSpriteCollectionItemData::GetHiddenSVGImageById(
    const std::string& itemId) const {
    const CollectionSpriteImageData* image = Find(itemId);
    // An entry can exist without a silhouette, so both the entry and its vector picture are
    // checked before the sprite is read.
    return image && image->SVG_HiddenImage ? image->SVG_HiddenImage->Sprite : nullptr;
}

std::shared_ptr<Engine::Sprite> CollectionSpriteCollectionItemData::GetHiddenPNGImageById(
    const std::string& itemId) const {
    const CollectionSpriteImageData* image = Find(itemId);
    return image ? image->PNG_HiddenImage : nullptr;
}

bool CollectionSpriteCollectionItemData::GetSecretItemById(const std::string& itemId) const {
    const CollectionSpriteImageData* image = Find(itemId);
    return image != nullptr && image->isSecretItem;
}

std::vector<std::string> CollectionSpriteCollectionItemData::GetItemsOrdered() const {
    std::vector<std::string> ids;
    ids.reserve(_images.size());
    for (const CollectionSpriteImageData& image : _images) {
        ids.push_back(image.CollectionItemId);
    }
    return ids;
}

void CollectionSpriteCollectionItemData::InitializeSO(
    const std::string& collectionId, std::shared_ptr<Engine::Sprite> header,
    const std::vector<CollectionRawData>& rawData, std::shared_ptr<Engine::SceneTemplate> completeCollection,
    std::shared_ptr<Engine::SceneTemplate> setTemplate) {
    _fullCollectionSprite = std::move(completeCollection);
    _setView = std::move(setTemplate);
    // Emptied before refilling, so a second call replaces the earlier entries rather than adding
    // to them.
    _images.clear();
    _collectionId = collectionId;
    _collectionHeader = std::move(header);
    _svgOutlineOffset = Engine::Vector3{0.0f, 0.1f, 0.0f};
    // Records keep their order and repeated ids are not merged. Fields with no raw counterpart
    // keep their defaults: isSecretItem is false and PNG_HiddenImage is null.
    for (const CollectionRawData& raw : rawData) {
        CollectionSpriteImageData image;
        image.CollectionItemId = raw.AnimalID;
        image.CardImage = raw.CardImage;
        image.PNG_CollectedImage = raw.MainImage;
        image.SVG_HiddenImage = raw.Silhouette;
        _images.push_back(std::move(image));
    }
}

}  // namespace Tovak::Application
