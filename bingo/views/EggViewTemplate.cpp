/*
 * Builds a child group holding an EggBingoView and three differently coloured copies of one egg
 * sprite, and gives the view a reference to each copy.
 */
#include "bingo/views/EggViewTemplate.h"

#include "bingo/views/WorldShapes.h"
#include "bingo/views/cells/EggBingoView.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::BingoClient {

EggBingoView& BuildEggView(Engine::SceneObject& parent, Engine::Vector2 position) {
    using Engine::Color;
    Engine::SceneObject& group = parent.CreateChild("Egg");
    group.Transform().SetLocalPosition({position.x, position.y, 0});
    auto& egg = group.AddComponent<EggBingoView>();
    // The three arrays are read with the same index: index 1 pairs the second colour with
    // IMG_EggSilver and _eggSilverObject, so a reorder must change all three.
    const Color colors[] = {Color::FromBytes(0xFF, 0xF3, 0xE0), Color::FromBytes(0xCF, 0xD8, 0xDC),
                            Color::FromBytes(0xFF, 0xCA, 0x28)};
    const char* names[] = {"IMG_EggPlain", "IMG_EggSilver", "IMG_EggGold"};
    // Addresses of the view's own fields, so that the loop below can fill them.
    Engine::Ref<Engine::SceneObject>* fields[] = {&egg._eggPlainObject, &egg._eggSilverObject,
                                                  &egg._eggGoldObject};
    for (int index = 0; index < 3; ++index) {
        auto& shell = WorldShapes::AddSprite(group, names[index], "Items/Egg", colors[index], {0, 0}, 3);
        shell.GetTransform().SetLocalScale({0.62f, 0.78f, 1});
        shell.Object().SetActive(false);
        *fields[index] = &shell.Object();
    }
    return egg;
}

}  // namespace Tovak::BingoClient
