#pragma once

#include <map>
#include <string>

#include "bingo/contracts/IBingoStatisticsViewModel.h"
#include "framework/AService.h"

namespace Tovak::BingoClient {

// What the player did in each round seen in the bingo scene: cards bought, a bingo won. Records are only
// added and set while the scene lives; nothing is stored on the device.
class BingoStatisticsService final : public Framework::AService, public IBingoStatisticsViewModel {
public:
    struct RoundStatistics {
        bool AreCardsPurchased = false;
        bool IsBingoWon = false;
    };

    void Initialize() override;

    bool AreCardsPurchased(const std::string& roundId) const override;
    bool IsBingoWon(const std::string& roundId) const override;
    void CardsBought(const std::string& roundId) override { statistics_[roundId].AreCardsPurchased = true; }
    void BingoWon(const std::string& roundId) override { statistics_[roundId].IsBingoWon = true; }

private:
    std::map<std::string, RoundStatistics> statistics_;
};

}  // namespace Tovak::BingoClient
