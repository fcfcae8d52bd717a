/*
 * Answers per-round questions from a map keyed by round id, where a round without a record reads
 * as false and gains no entry; Initialize empties the map.
 */
#include "bingo/BingoStatisticsService.h"

namespace Tovak::BingoClient {

void BingoStatisticsService::Initialize() {
    AService::Initialize();
    statistics_.clear();
}

bool BingoStatisticsService::AreCardsPurchased(const std::string& roundId) const {
    const auto found = statistics_.find(roundId);
    return found != statistics_.end() && found->second.AreCardsPurchased;
}

bool BingoStatisticsService::IsBingoWon(const std::string& roundId) const {
    const auto found = statistics_.find(roundId);
    return found != statistics_.end() && found->second.IsBingoWon;
}

}  // namespace Tovak::BingoClient
