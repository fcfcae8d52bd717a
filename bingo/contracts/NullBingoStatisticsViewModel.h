#pragma once

#include "bingo/contracts/IBingoStatisticsViewModel.h"

namespace Tovak::BingoClient {

// A composition that keeps no round statistics: no round had cards bought or a bingo won, and nothing is
// recorded.
class NullBingoStatisticsViewModel final : public IBingoStatisticsViewModel {
public:
    bool AreCardsPurchased(const std::string&) const override { return false; }
    bool IsBingoWon(const std::string&) const override { return false; }
    void CardsBought(const std::string&) override {}
    void BingoWon(const std::string&) override {}
};

}  // namespace Tovak::BingoClient
