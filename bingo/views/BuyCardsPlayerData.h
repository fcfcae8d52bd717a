#pragma once

#include <nlohmann/json.hpp>

namespace Tovak::BingoClient {

// The purchase panel's stored package choice: the position of the package last bought in a regular and in
// a speed-bingo room, -1 for none. Kept under "BuyCardsDataStorageKey"; the field names are the stored
// JSON's.
struct BuyCardsPlayerData {
    static constexpr const char* StorageKey = "BuyCardsDataStorageKey";

    int LastDefaltBoughtIndex = -1;
    int LastSpeedBingoBoughtIndex = -1;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(BuyCardsPlayerData, LastDefaltBoughtIndex,
                                                LastSpeedBingoBoughtIndex)
};

}  // namespace Tovak::BingoClient
