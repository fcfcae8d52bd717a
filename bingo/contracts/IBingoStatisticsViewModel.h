#pragma once

#include <string>

namespace Tovak::BingoClient {

// What the player did in each round of the session: cards bought, a bingo won.
class IBingoStatisticsViewModel {
public:
    virtual ~IBingoStatisticsViewModel() = default;

    virtual bool AreCardsPurchased(const std::string& roundId) const = 0;
    virtual bool IsBingoWon(const std::string& roundId) const = 0;
    virtual void CardsBought(const std::string& roundId) = 0;
    virtual void BingoWon(const std::string& roundId) = 0;
};

}  // namespace Tovak::BingoClient
