/*
 * Assembles one art object in code, filling its sprite, material and template fields directly.
 * Each rarity gets a material of its own, while the pet template is built once and shared, so a
 * change to it shows on all three rarities.
 */
#include "bingo/views/CardViewCollectionsArt.h"

#include <string>

#include "bingo/views/CardCellPetTemplate.h"
#include "bingo/views/RoundScreenSprites.h"
#include "collections/contracts/CollectionSpriteCollectionsData.h"
#include "platform/engine/graphics/Material.h"

namespace Tovak::BingoClient {

namespace {

// Takes only the shader's name from the default sprite material and makes a new material on each
// call, so the tint set here does not reach the default one or another rarity's.
std::shared_ptr<Engine::Material> RarityMaterial(const std::string& rarity, Engine::Color color) {
    auto material = std::make_shared<Engine::Material>(Engine::Material::DefaultSprite()->ShaderName(),
                                                       "CollectionCard_" + rarity);
    material->SetColor("_Color", color);
    return material;
}

}  // namespace

std::shared_ptr<Application::CollectionSpriteCollectionsData> BuildCardViewCollectionsArt() {
    auto art = std::make_shared<Application::CollectionSpriteCollectionsData>();
    art->_unknownCardSprite = RoundScreenSprites::Load("Items/Pet");
    art->_sprite_plainMaterial = RarityMaterial("Plain", Engine::Color::White());
    art->_sprite_silverMaterial = RarityMaterial("Silver", Engine::Color::FromBytes(0x90, 0xA4, 0xAE));
    art->_sprite_goldenMaterial = RarityMaterial("Golden", Engine::Color::FromBytes(0xFF, 0xC1, 0x07));
    const std::shared_ptr<Engine::SceneTemplate> pet = BuildCardCellPetTemplate();
    art->_plainCardPetPrefab = pet;
    art->_silverCardPetPrefab = pet;
    art->_goldCardPetPrefab = pet;
    return art;
}

}  // namespace Tovak::BingoClient
