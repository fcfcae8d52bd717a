#include "collections/contracts/CollectionSpriteCollectionsData.h"

#include "protocol/common.pb.h"

namespace Tovak::Application {

namespace {

template <class T>
std::shared_ptr<T> ByRarity(Api::CollectionItemRarity rarity, const std::shared_ptr<T>& plain,
                            const std::shared_ptr<T>& silver, const std::shared_ptr<T>& gold) {
    switch (rarity) {
        case Api::rarity_plain:
            return plain;
        case Api::rarity_silver:
            return silver;
        case Api::rarity_gold:
            return gold;
        default:
            return nullptr;
    }
}

}  // namespace

std::shared_ptr<Engine::Material> CollectionSpriteCollectionsData::GetMaterialForRaritySprite(
    Api::CollectionItemRarity rarity) const {
    return ByRarity(rarity, _sprite_plainMaterial, _sprite_silverMaterial, _sprite_goldenMaterial);
}

std::shared_ptr<Engine::SceneTemplate> CollectionSpriteCollectionsData::GetCardPetPrefab(
    Api::CollectionItemRarity rarity) const {
    return ByRarity(rarity, _plainCardPetPrefab, _silverCardPetPrefab, _goldCardPetPrefab);
}

}  // namespace Tovak::Application
