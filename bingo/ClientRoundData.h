#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "framework/storage/JsonConversion.h"

namespace Tovak::BingoClient {

// What the client keeps of one card of a round between sessions. The masks hold bit k for cell k.
struct ClientCard {
    std::string CardId;
    int BinaryDaubs = 0;
    int ConsumedBinaryDaubs = 0;
    int HintedBinaryDaubs = 0;
    // The server's end of the card's bad-bingo lock ("yyyy-MM-ddTHH:mm:ss.fffZ"); none or empty when the
    // card is not locked.
    std::optional<std::string> BadBingoTimeout;

    static constexpr auto JsonMembers() {
        using Framework::Member;
        return std::tuple{Member("CardId", &ClientCard::CardId),
                          Member("BinaryDaubs", &ClientCard::BinaryDaubs),
                          Member("ConsumedBinaryDaubs", &ClientCard::ConsumedBinaryDaubs),
                          Member("HintedBinaryDaubs", &ClientCard::HintedBinaryDaubs),
                          Member("BadBingoTimeout", &ClientCard::BadBingoTimeout)};
    }
};

// What the client keeps of one round of one player: one entry of the stored list.
struct ClientRoundData {
    std::string UserId;
    std::string RoundId;
    // The last save plus an hour: a UTC date in the round-trip form ("2024-01-01T01:00:00.0000000Z").
    std::string ExpireTime;
    std::vector<ClientCard> ClientCards;
    int DaubsDoneForBooster = 0;
    // "yyyy-MM-ddTHH:mm:ss.fffZ"; "0001-01-01T00:00:00.000Z" for no cooldown.
    std::string BoosterCoolDownEndTime;

    static constexpr auto JsonMembers() {
        using Framework::Member;
        return std::tuple{Member("UserId", &ClientRoundData::UserId),
                          Member("RoundId", &ClientRoundData::RoundId),
                          Member("ExpireTime", &ClientRoundData::ExpireTime),
                          Member("ClientCards", &ClientRoundData::ClientCards),
                          Member("DaubsDoneForBooster", &ClientRoundData::DaubsDoneForBooster),
                          Member("BoosterCoolDownEndTime", &ClientRoundData::BoosterCoolDownEndTime)};
    }
};

}  // namespace Tovak::BingoClient
