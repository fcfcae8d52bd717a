/*
 * Switches the shop's three card images to the picture set for a number of cards. ChangeSprite
 * looks the set up by amount, takes the first filled set when that one is empty or unknown, and
 * puts its pictures on the cards. With no set filled, the cards keep what they show.
 */
#include "liveops/views/pulltab/PullTabShopCardsSpriteController.h"

#include <fmt/format.h>

#include "framework/logging/Log.h"

namespace Tovak::Views {

void PullTabShopCardsSpriteController::ChangeSprite(int amount) {
    ApplySpriteSet(GetSpritesForAmount(amount));
}

const PullTabShopCardsSpriteController::Sprites* PullTabShopCardsSpriteController::GetSpritesForAmount(
    int amount) const {
    const Sprites* sprites = nullptr;
    switch (amount) {
        case 1:
            sprites = &_1xSprites;
            break;
        case 5:
            sprites = &_5xSprites;
            break;
        case 25:
            sprites = &_25xSprites;
            break;
        default:
            break;
    }
    // An amount of 10 matches no case and a known amount may have an empty set; both log an error
    // and end in the fallback.
    if (sprites == nullptr || sprites->empty()) {
        return GetFallbackSprites(amount);
    }
    return sprites;
}

void PullTabShopCardsSpriteController::ApplySpriteSet(const Sprites* sprites) {
    if (sprites == nullptr || sprites->size() <= 2) {
        return;
    }
    // Must keep the order of the pictures in a set. A card whose reference is unset is skipped and
    // the others still change.
    const Engine::Ref<Engine::Image>* images[] = {&_goldCard, &_purpleCard, &_silverCard};
    for (std::size_t index = 0; index < 3; ++index) {
        if (*images[index]) {
            (*images[index])->SetSprite((*sprites)[index]);
        }
    }
}

const PullTabShopCardsSpriteController::Sprites* PullTabShopCardsSpriteController::GetFallbackSprites(
    int requestedAmount) const {
    Framework::Log::Error(
        fmt::format("[PullTab Party] Missing sprites for amount {0}, falling back to available sprites",
                    requestedAmount));
    for (const Sprites* sprites : {&_1xSprites, &_5xSprites, &_25xSprites}) {
        if (!sprites->empty()) {
            return sprites;
        }
    }
    return nullptr;
}

}  // namespace Tovak::Views
