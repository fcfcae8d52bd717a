/*
 * Picks a fixed colour by a switch on the rarity; the default branch takes plain and unlisted
 * values alike, so a caller gets a colour for every input.
 */
#include "collections/views/CollectionRarityLook.h"

#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views::CollectionRarityLook {

Engine::Color ColorOf(Api::CollectionItemRarity rarity) {
    switch (rarity) {
        case Api::rarity_silver:
            return Engine::Color::FromBytes(0xB0, 0xBE, 0xC5);
        case Api::rarity_gold:
            return Engine::Color::FromBytes(0xFF, 0xC1, 0x07);
        default:
            return Engine::Color::FromBytes(0x26, 0xA6, 0x9A);
    }
}

}  // namespace Tovak::Application::Views::CollectionRarityLook
