#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Tovak::Api {

enum ItemId : int;

// Kinds of items by their id. Ranges include both ends and are tested on the number, so an id that
// a later schema adds inside a range is of that range's kind.
class ItemIdExtensions {
public:
    // Coins, BingoCredits, DiveVoded, LuckyCoins.
    static bool IsCurrency(ItemId item);
    // The round boosters, 6 to 10; the auto-daub items are not boosters here.
    static bool IsBooster(ItemId item);
    // DoubleDaubBooster, SingleDaubBooster, TripleDaubBooster.
    static bool IsDaubBooster(ItemId item);
    static bool IsInstantWinBooster(ItemId item);
    // AutoDaubBooster, AutoDaubBooster24, AutoDaubBooster168.
    static bool IsAutoDaub(ItemId item);
    // 100 to 999; `Gift` (99) is the gift kind as a whole, not a gift.
    static bool IsGift(ItemId item);
    static bool IsJackpotGift(ItemId item);
    // 1001 to 1099; `PlayerFrame` (1000) is the kind as a whole.
    static bool IsAvatarFrame(ItemId item);
    // 1101 to 1199; `PlayerNameplate` (1100) is the kind as a whole.
    static bool IsChatNameplate(ItemId item);
    // `Frame` (1500) only.
    static bool IsUnlockableFrame(ItemId item);
    // A gift, an avatar frame, a chat nameplate or the unlockable frame.
    static bool IsUnlockableItem(ItemId item);
    static bool IsMomentsPack(ItemId item);
    static bool IsEggsPack(ItemId item);
    static bool IsWildEgg(ItemId item);
    static bool IsPrehatchedEgg(ItemId item);
    // An eggs pack, a wild egg or a pre-hatched egg.
    static bool IsAnyEgg(ItemId item);
    // EventItem and GoldenBall, the items that lie on card cells; not AnimalQuestItem.
    static bool IsCollectableItem(ItemId item);
    // PartnersTokens, GoldenBallTokens.
    static bool IsEventTokens(ItemId item);

    // Hours of automatic daubing in one unit of the item: 1, 24 or 168 for the three auto-daub
    // items, 0 for every other item.
    static int GetAutoDaubHours(ItemId item);

    // The names come from a table written from the schema at build time (the first name of a number, as
    // the schema's descriptors give it); none of these builds the schema's descriptors.
    // The item that a text names by its value name, matched exactly (letter case included).
    static std::optional<ItemId> TryParse(std::string_view name);
    // The item's value name; empty for an id that the schema does not name.
    static std::string Name(ItemId item);
    // The item as text: its value name, or its number for an id that the schema does not name.
    static std::string ToText(ItemId item);
    // Every value of the schema's item ids in the schema's order (a number named twice, twice).
    static std::span<const ItemId> All();
};

}  // namespace Tovak::Api
