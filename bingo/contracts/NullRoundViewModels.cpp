#include "bingo/contracts/NullRoundViewModels.h"

#include "protocol/api.pb.h"
#include "protocol/common.pb.h"

namespace Tovak::BingoClient {

std::optional<std::vector<Api::CardPackage>> NullBingoViewModel::GetCardPackages() const {
    return std::nullopt;
}

void NullBingoViewModel::CallLuckyBingo(const std::vector<Api::LuckyRocketCallResult>&) {}

}  // namespace Tovak::BingoClient
