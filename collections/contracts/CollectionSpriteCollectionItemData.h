#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/math/Vector3.h"

namespace Tovak::Engine {
class SceneTemplate;
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// A vector picture as the program keeps it: the sprite it displays, drawn at its size.
struct CollectionVectorImage {
    std::shared_ptr<Engine::Sprite> Sprite;
};

// One animal's pictures in its collection's art.
struct CollectionSpriteImageData {
    // Shown with the secret never-seen look until seen.
    bool isSecretItem = false;
    std::string CollectionItemId;
    // The animal as card cells, slot symbols and host icons show it.
    std::shared_ptr<Engine::Sprite> CardImage;
    std::shared_ptr<CollectionVectorImage> SVG_CollectedImage;
    std::shared_ptr<Engine::Sprite> PNG_CollectedImage;
    // The silhouette.
    std::shared_ptr<CollectionVectorImage> SVG_HiddenImage;
    std::shared_ptr<Engine::Sprite> PNG_HiddenImage;

    // An entry with only its card picture.
    static CollectionSpriteImageData WithCardImage(std::string itemId, std::shared_ptr<Engine::Sprite> card) {
        CollectionSpriteImageData image;
        image.CollectionItemId = std::move(itemId);
        image.CardImage = std::move(card);
        return image;
    }
};

// The raw art one collection's asset is built from.
struct CollectionRawData {
    std::string AnimalID;
    std::shared_ptr<Engine::Sprite> CardImage;
    std::shared_ptr<Engine::Sprite> MainImage;
    std::shared_ptr<CollectionVectorImage> Silhouette;
};

// The art of one collection, found by the server's collection id; its pictures by the server's item ids
// (the first entry of an id answers).
class CollectionSpriteCollectionItemData {
public:
    std::string _collectionId;
    std::shared_ptr<Engine::SceneTemplate> _fullCollectionSprite;
    std::shared_ptr<Engine::SceneTemplate> _setView;
    std::shared_ptr<Engine::Sprite> _collectionHeader;
    Engine::Vector3 _svgOutlineOffset;
    // One entry per animal, in display order.
    std::vector<CollectionSpriteImageData> _images;
    std::shared_ptr<Engine::Sprite> _lookupImage;

    const std::string& CollectionId() const { return _collectionId; }
    const std::shared_ptr<Engine::SceneTemplate>& FullCollectionSprite() const {
        return _fullCollectionSprite;
    }
    const std::shared_ptr<Engine::SceneTemplate>& SetView() const { return _setView; }
    Engine::Vector3 SvgOutlineOffset() const { return _svgOutlineOffset; }
    const std::shared_ptr<Engine::Sprite>& LookupImage() const { return _lookupImage; }

    // Null (false) without an entry for the item.
    std::shared_ptr<Engine::Sprite> GetCardImageById(const std::string& itemId) const;
    // The flat picture of the caught animal.
    std::shared_ptr<Engine::Sprite> GetCollectedSVGImageById(const std::string& itemId) const;
    // The sprite the silhouette's vector picture displays.
    std::shared_ptr<Engine::Sprite> GetHiddenSVGImageById(const std::string& itemId) const;
    std::shared_ptr<Engine::Sprite> GetHiddenPNGImageById(const std::string& itemId) const;
    bool GetSecretItemById(const std::string& itemId) const;
    // The items' ids in display order.
    std::vector<std::string> GetItemsOrdered() const;
    const std::shared_ptr<Engine::Sprite>& GetCollectionHeader() const { return _collectionHeader; }

    // Fills the asset from raw art: the templates, the header and one entry per record (card, caught and
    // silhouette pictures); the outline offset is (0, 0.1, 0) and the look-up picture stays unset.
    void InitializeSO(const std::string& collectionId, std::shared_ptr<Engine::Sprite> header,
                      const std::vector<CollectionRawData>& rawData,
                      std::shared_ptr<Engine::SceneTemplate> completeCollection,
                      std::shared_ptr<Engine::SceneTemplate> setTemplate);

private:
    const CollectionSpriteImageData* Find(const std::string& itemId) const;
};

}  // namespace Tovak::Application
