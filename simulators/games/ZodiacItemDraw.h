#pragma once

#include <array>
#include <string_view>

namespace Tovak::Api {
class SlotRoomCollectionItem;
}  // namespace Tovak::Api

namespace Tovak::Core {
class Random;
}  // namespace Tovak::Core

namespace Tovak::SlotClient {

// The collection item a simulated slot-room spin carries: one of the "zodiac" collection's six items, on a
// window cell drawn from 0 to 14, with a rarity from one draw v: gold above 0.7, silver above 0.3, else
// plain.
struct ZodiacItemDraw {
    static constexpr std::string_view CollectionId = "zodiac";
    static constexpr std::array<std::string_view, 6> CollectionItemIds{
        "zodiac_aries", "zodiac_gemini", "zodiac_cancer", "zodiac_leo", "zodiac_virgo", "zodiac_taurus"};

    // A CollectionItemRarity value.
    static int RarityOf(double draw);
    // Draws the item, then the cell, then the rarity.
    static void Draw(Core::Random& random, Api::SlotRoomCollectionItem& item);
};

}  // namespace Tovak::SlotClient
