/*
 * Picks the shared art for a rarity or an item count out of the fields of the data object. The
 * material and template getters pass their plain, silver and gold fields to ByRarity, while the
 * icon and the unknown-set layout have selection rules of their own. Nothing is loaded here, so a
 * field that was never filled comes back as null.
 */
#include "collections/contracts/CollectionSpriteCollectionsData.h"

#include "protocol/common/enums.pb.h"

namespace Tovak::Application {

namespace {

// The three candidates have the same type, so a call with silver and gold swapped still compiles;
// keep the order plain, silver, gold.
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
        // The enum is backed by an int and can hold a value outside the three cases, which ends
        // here as null.
        default:
            return nullptr;
    }
}

}  // namespace

// Unlike ByRarity, an unexpected rarity falls back to the plain icon, so null comes back only when
// the chosen field is unset.
CollectionSpriteCollectionsData::SpritePtr CollectionSpriteCollectionsData::GetPetIcon(
    Api::CollectionItemRarity rarity) const {
    switch (rarity) {
        case Api::rarity_gold:
            return _goldPetIcon;
        case Api::rarity_silver:
            return _silverPetIcon;
        default:
            return _plainPetIcon;
    }
}

// The bounds are inclusive: 5 items take the small layout, 6 and 10 the ten-item one, 11 the
// twelve-item one. Zero or a negative amount also gets the small layout, and there is no upper
// limit, so 13 still gets the twelve-item one.
CollectionSpriteCollectionsData::TemplatePtr CollectionSpriteCollectionsData::GetUnknownCollectionSet(
    int itemsAmount) const {
    if (itemsAmount <= 5) {
        return _unknownCollectionSet;
    }
    return itemsAmount <= 10 ? _unknownCollectionSet10Items : _unknownCollectionSet12Items;
}

CollectionSpriteCollectionsData::MaterialPtr CollectionSpriteCollectionsData::GetMaterialForRarity(
    Api::CollectionItemRarity rarity) const {
    return ByRarity(rarity, _plainMaterial, _silverMaterial, _goldenMaterial);
}

// Draws on the separate _sprite_ materials, so a change to the set behind GetMaterialForRarity
// does not carry over to this one.
CollectionSpriteCollectionsData::MaterialPtr CollectionSpriteCollectionsData::GetMaterialForRaritySprite(
    Api::CollectionItemRarity rarity) const {
    return ByRarity(rarity, _sprite_plainMaterial, _sprite_silverMaterial, _sprite_goldenMaterial);
}

CollectionSpriteCollectionsData::TemplatePtr CollectionSpriteCollectionsData::GetPetPrefab(
    Api::CollectionItemRarity rarity) const {
    return ByRarity(rarity, _plainPetPrefab, _silverPetPrefab, _goldPetPrefab);
}

CollectionSpriteCollectionsData::TemplatePtr CollectionSpriteCollectionsData::GetLargePetPrefab(
    Api::CollectionItemRarity rarity) const {
    return ByRarity(rarity, _plainLargePetPrefab, _silverLargePetPrefab, _goldLargePetPrefab);
}

CollectionSpriteCollectionsData::TemplatePtr CollectionSpriteCollectionsData::GetCardPetPrefab(
    Api::CollectionItemRarity rarity) const {
    return ByRarity(rarity, _plainCardPetPrefab, _silverCardPetPrefab, _goldCardPetPrefab);
}

CollectionSpriteCollectionsData::TemplatePtr CollectionSpriteCollectionsData::GetSlotPetPrefab(
    Api::CollectionItemRarity rarity) const {
    return ByRarity(rarity, _plainSlotPetPrefab, _silverSlotPetPrefab, _goldSlotPetPrefab);
}

CollectionSpriteCollectionsData::TemplatePtr CollectionSpriteCollectionsData::GetTopHudPetPrefab(
    Api::CollectionItemRarity rarity) const {
    return ByRarity(rarity, _plainTopHudPetPrefab, _silverTopHudPetPrefab, _goldTopHudPetPrefab);
}

}  // namespace Tovak::Application
