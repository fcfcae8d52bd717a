/*
 * Fills a collection item from three random draws, the last of which RarityOf turns into a rarity.
 */
#include "simulators/games/ZodiacItemDraw.h"

#include <string>

#include "platform/core/Random.h"
#include "protocol/common/SlotRoomCollectionItem.pb.h"

namespace Tovak::SlotClient {

int ZodiacItemDraw::RarityOf(double draw) {
    // Both comparisons are strict, so a draw of exactly 0.7 falls through to silver and one of
    // exactly 0.3 to plain.
    if (draw > 0.7) {
        return Api::rarity_gold;
    }
    return draw > 0.3 ? Api::rarity_silver : Api::rarity_plain;
}

void ZodiacItemDraw::Draw(Core::Random& random, Api::SlotRoomCollectionItem& item) {
    item.set_collection_id(std::string(CollectionId));
    item.set_collection_item_id(std::string(CollectionItemIds[static_cast<std::size_t>(
        random.Next(static_cast<int>(CollectionItemIds.size())))]));
    item.set_position(random.Next(15));
    item.set_collection_item_rarity(static_cast<Api::CollectionItemRarity>(RarityOf(random.NextDouble())));
}

}  // namespace Tovak::SlotClient
