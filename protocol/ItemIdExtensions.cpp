/*
 * Sorts item ids into kinds and converts between ids and their names. The kind tests compare
 * numbers, either against a range or against single ids, and the wider kinds are built from the
 * narrower ones. The conversions and the list of all ids read one table that is included at build
 * time, so they agree on which items exist.
 */
#include "protocol/ItemIdExtensions.h"

#include <vector>

#include "protocol/common.pb.h"

namespace Tovak::Api {
namespace {

struct NamedItem {
    int number;
    std::string_view name;
};
// Table order matters: a lookup by number stops at the first matching entry, and the list of all
// ids keeps this order.
constexpr NamedItem NamedItems[] = {
#include "protocol/ItemIdNames.inc"
};

// Compares plain numbers, so ids without an enumerator can be tested too; both bounds belong to
// the range.
bool InRange(ItemId item, int first, int last) {
    const int id = static_cast<int>(item);
    return id >= first && id <= last;
}

}  // namespace

bool ItemIdExtensions::IsCurrency(ItemId item) {
    return item == Coins || item == BingoCredits || item == DiveVoded || item == LuckyCoins;
}

// The bounds are the lowest and highest booster ids, so renumbering either one changes which items
// count.
bool ItemIdExtensions::IsBooster(ItemId item) {
    return InRange(item, CoinBooster, TripleDaubBooster);
}

bool ItemIdExtensions::IsDaubBooster(ItemId item) {
    return item == DoubleDaubBooster || item == SingleDaubBooster || item == TripleDaubBooster;
}

bool ItemIdExtensions::IsInstantWinBooster(ItemId item) {
    return item == InstantWinBooster;
}

// The same three items are listed in GetAutoDaubHours; a new auto-daub item has to be added in
// both places, or its hours read as 0.
bool ItemIdExtensions::IsAutoDaub(ItemId item) {
    return item == AutoDaubBooster || item == AutoDaubBooster24 || item == AutoDaubBooster168;
}

bool ItemIdExtensions::IsGift(ItemId item) {
    return InRange(item, 100, 999);
}

bool ItemIdExtensions::IsJackpotGift(ItemId item) {
    return item == JackpotGift;
}

bool ItemIdExtensions::IsAvatarFrame(ItemId item) {
    return InRange(item, 1001, 1099);
}

bool ItemIdExtensions::IsChatNameplate(ItemId item) {
    return InRange(item, 1101, 1199);
}

bool ItemIdExtensions::IsUnlockableFrame(ItemId item) {
    return item == Frame;
}

bool ItemIdExtensions::IsUnlockableItem(ItemId item) {
    return IsGift(item) || IsAvatarFrame(item) || IsChatNameplate(item) || IsUnlockableFrame(item);
}

bool ItemIdExtensions::IsMomentsPack(ItemId item) {
    return InRange(item, MomentsPackCommon, MomentsPackGold);
}

// EggExtensions::GetRarity relies on these ids being three consecutive numbers in rarity order.
bool ItemIdExtensions::IsEggsPack(ItemId item) {
    return InRange(item, EggsPlain, EggsGold);
}

bool ItemIdExtensions::IsWildEgg(ItemId item) {
    return InRange(item, EggsPlainWild, EggsGoldWild);
}

bool ItemIdExtensions::IsPrehatchedEgg(ItemId item) {
    return InRange(item, EggsPlainPrehatched, EggsGoldPrehatched);
}

bool ItemIdExtensions::IsAnyEgg(ItemId item) {
    return IsEggsPack(item) || IsWildEgg(item) || IsPrehatchedEgg(item);
}

bool ItemIdExtensions::IsCollectableItem(ItemId item) {
    return item == EventItem || item == GoldenBall;
}

bool ItemIdExtensions::IsEventTokens(ItemId item) {
    return item == PartnersTokens || item == GoldenBallTokens;
}

int ItemIdExtensions::GetAutoDaubHours(ItemId item) {
    switch (static_cast<int>(item)) {
        case AutoDaubBooster:
            return 1;
        case AutoDaubBooster24:
            return 24;
        case AutoDaubBooster168:
            return 168;
        default:
            return 0;
    }
}

// Compares names only, so the number that ToText writes for an unnamed id does not parse back.
std::optional<ItemId> ItemIdExtensions::TryParse(std::string_view name) {
    for (const NamedItem& named : NamedItems) {
        if (named.name == name) {
            return static_cast<ItemId>(named.number);
        }
    }
    return std::nullopt;
}

std::string ItemIdExtensions::Name(ItemId item) {
    for (const NamedItem& named : NamedItems) {
        if (named.number == static_cast<int>(item)) {
            return std::string(named.name);
        }
    }
    // The empty result is what ToText takes as the sign of an unnamed id.
    return {};
}

std::string ItemIdExtensions::ToText(ItemId item) {
    std::string name = Name(item);
    return name.empty() ? std::to_string(static_cast<int>(item)) : name;
}

std::span<const ItemId> ItemIdExtensions::All() {
    // Built on the first call and never changed afterwards, so the returned span stays valid;
    // initialisation of a local static is thread-safe.
    static const std::vector<ItemId> all = [] {
        std::vector<ItemId> items;
        for (const NamedItem& named : NamedItems) {
            items.push_back(static_cast<ItemId>(named.number));
        }
        return items;
    }();
    return all;
}

}  // namespace Tovak::Api
