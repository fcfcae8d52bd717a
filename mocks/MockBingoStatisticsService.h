#pragma once

#include <string>

#include "bingo/contracts/IBingoStatisticsViewModel.h"
#include "framework/AService.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// The round statistics of a viewer who never buys cards and never wins (the hosts' application, a player
// streaming in host mode): no cards bought and no bingo won in any round; what is reported only logs.
class MockBingoStatisticsService final : public Framework::AService,
                                         public BingoClient::IBingoStatisticsViewModel {
public:
    static constexpr Core::ClassTag CallerClass{"MockBingoStatisticsService"};
    using Interfaces = Di::Interfaces<BingoClient::IBingoStatisticsViewModel>;

    bool AreCardsPurchased(const std::string&) const override { return false; }
    bool IsBingoWon(const std::string&) const override { return false; }
    void CardsBought(const std::string& roundId) override;
    void BingoWon(const std::string& roundId) override;
};

}  // namespace Tovak::Mock
