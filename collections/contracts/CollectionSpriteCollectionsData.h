#pragma once

#include <memory>

namespace Tovak::Api {
enum CollectionItemRarity : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Material;
class SceneTemplate;
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// The collections' art that belongs to no one collection: the placeholders, the rarity looks, the animal
// templates per rarity and use, and the rarity icons. Whoever loads or draws the art fills the fields.
class CollectionSpriteCollectionsData {
public:
    using SpritePtr = std::shared_ptr<Engine::Sprite>;
    using TemplatePtr = std::shared_ptr<Engine::SceneTemplate>;
    using MaterialPtr = std::shared_ptr<Engine::Material>;

    SpritePtr _unknownPetSprite;
    SpritePtr _unknownCardSprite;
    TemplatePtr _unknownCompleteCollection;
    TemplatePtr _unknownCollectionSet;
    TemplatePtr _unknownCollectionSet10Items;
    TemplatePtr _unknownCollectionSet12Items;
    MaterialPtr _plainMaterial;
    MaterialPtr _silverMaterial;
    MaterialPtr _goldenMaterial;
    MaterialPtr _sprite_plainMaterial;
    MaterialPtr _sprite_silverMaterial;
    MaterialPtr _sprite_goldenMaterial;
    TemplatePtr _plainPetPrefab;
    TemplatePtr _silverPetPrefab;
    TemplatePtr _goldPetPrefab;
    TemplatePtr _plainLargePetPrefab;
    TemplatePtr _silverLargePetPrefab;
    TemplatePtr _goldLargePetPrefab;
    TemplatePtr _plainCardPetPrefab;
    TemplatePtr _silverCardPetPrefab;
    TemplatePtr _goldCardPetPrefab;
    TemplatePtr _plainSlotPetPrefab;
    TemplatePtr _silverSlotPetPrefab;
    TemplatePtr _goldSlotPetPrefab;
    TemplatePtr _plainTopHudPetPrefab;
    TemplatePtr _silverTopHudPetPrefab;
    TemplatePtr _goldTopHudPetPrefab;
    SpritePtr _plainPetIcon;
    SpritePtr _silverPetIcon;
    SpritePtr _goldPetIcon;

    const SpritePtr& UnknownItemSprite() const { return _unknownPetSprite; }
    const SpritePtr& UnknownCardSprite() const { return _unknownCardSprite; }
    const TemplatePtr& UnknownCompleteCollection() const { return _unknownCompleteCollection; }

    // The plain icon for any rarity but silver and gold.
    SpritePtr GetPetIcon(Api::CollectionItemRarity rarity) const;
    // The small layout up to 5 items, the ten-item one up to 10, the twelve-item one above.
    TemplatePtr GetUnknownCollectionSet(int itemsAmount) const;
    // The rest are null for a rarity other than plain, silver and gold.
    MaterialPtr GetMaterialForRarity(Api::CollectionItemRarity rarity) const;
    MaterialPtr GetMaterialForRaritySprite(Api::CollectionItemRarity rarity) const;
    TemplatePtr GetPetPrefab(Api::CollectionItemRarity rarity) const;
    TemplatePtr GetLargePetPrefab(Api::CollectionItemRarity rarity) const;
    TemplatePtr GetCardPetPrefab(Api::CollectionItemRarity rarity) const;
    TemplatePtr GetSlotPetPrefab(Api::CollectionItemRarity rarity) const;
    TemplatePtr GetTopHudPetPrefab(Api::CollectionItemRarity rarity) const;
};

}  // namespace Tovak::Application
