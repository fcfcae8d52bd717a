/*
 * Null answers defined out of line, where the protocol types that the contract only
 * forward-declares are complete.
 */
#include "bingo/contracts/NullRoundViewModels.h"

#include "protocol/common/BingoCall.pb.h"
#include "protocol/common/Booster.pb.h"
#include "protocol/common/LuckyRocketCallResult.pb.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient {

std::optional<std::vector<Api::CardPackage>> NullBingoViewModel::GetCardPackages() const {
    // None, unlike an empty list, says the packages' round itself is absent.
    return std::nullopt;
}

void NullBingoViewModel::CallLuckyBingo(const std::vector<Api::LuckyRocketCallResult>&) {}

}  // namespace Tovak::BingoClient
