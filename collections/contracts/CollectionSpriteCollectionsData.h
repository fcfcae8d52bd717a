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

// The collections' art that belongs to no one collection: the placeholder animal of a card cell, the
// rarity looks of flat animal sprites and the animal that sits on a card cell, per rarity (plain, silver,
// gold). Whoever loads or draws the art fills the fields.
class CollectionSpriteCollectionsData {
public:
    std::shared_ptr<Engine::Sprite> _unknownCardSprite;
    std::shared_ptr<Engine::Material> _sprite_plainMaterial;
    std::shared_ptr<Engine::Material> _sprite_silverMaterial;
    std::shared_ptr<Engine::Material> _sprite_goldenMaterial;
    std::shared_ptr<Engine::SceneTemplate> _plainCardPetPrefab;
    std::shared_ptr<Engine::SceneTemplate> _silverCardPetPrefab;
    std::shared_ptr<Engine::SceneTemplate> _goldCardPetPrefab;

    const std::shared_ptr<Engine::Sprite>& UnknownCardSprite() const { return _unknownCardSprite; }
    // Null for a rarity other than plain, silver and gold.
    std::shared_ptr<Engine::Material> GetMaterialForRaritySprite(Api::CollectionItemRarity rarity) const;
    std::shared_ptr<Engine::SceneTemplate> GetCardPetPrefab(Api::CollectionItemRarity rarity) const;
};

}  // namespace Tovak::Application
