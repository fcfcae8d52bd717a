/*
 * Builds the template of a pet on a cell: a sprite in a corner group, plus an animation whose two
 * clips are shared with the pet's component. The clips find the sprite by the path
 * GRP_Corner/IMG_Pet, so both names must match those in CardClips.
 */
#include "bingo/views/CardCellPetTemplate.h"

#include "bingo/views/CardClips.h"
#include "bingo/views/WorldShapes.h"
#include "bingo/views/cells/CardCellPetAnimation.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace Tovak::BingoClient {

std::shared_ptr<Engine::SceneTemplate> BuildCardCellPetTemplate() {
    return Engine::SceneTemplate::Build("CardCellPet", [](Engine::SceneObject& root) {
        auto& pet = root.AddComponent<CardCellPetAnimation>();
        // In the cell's upper left corner, clear of the number.
        Engine::SceneObject& corner = root.CreateChild("GRP_Corner");
        // The clips move and scale IMG_Pet itself, so the corner's offset and size live on this
        // parent, where no clip overwrites them.
        corner.Transform().SetLocalPosition({-0.27f, 0.27f, 0});
        corner.Transform().SetLocalScale({0.45f, 0.45f, 1});
        pet._imgPet =
            &WorldShapes::AddSprite(corner, "IMG_Pet", "Items/Pet", Engine::Color::White(), {0, 0}, 3);
        auto& animation = root.AddComponent<Engine::Animation>();
        animation.SetPlayAutomatically(false);
        pet._collectionsLandAnimationClip = CardClips::PetLand();
        pet._collectionsCollectAnimationClip = CardClips::PetCollect();
        animation.AddClip(pet._collectionsLandAnimationClip);
        animation.AddClip(pet._collectionsCollectAnimationClip);
        pet._animation = &animation;
    });
}

}  // namespace Tovak::BingoClient
