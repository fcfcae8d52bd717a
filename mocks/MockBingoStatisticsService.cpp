/*
 * Reported purchases and wins are logged but not stored, so both queries still answer false
 * afterwards.
 */
#include "mocks/MockBingoStatisticsService.h"

#include "framework/logging/Log.h"

namespace Tovak::Mock {

void MockBingoStatisticsService::CardsBought(const std::string&) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockBingoStatisticsService::BingoWon(const std::string&) {
    Framework::Log::WhoCalledMe(CallerClass);
}

}  // namespace Tovak::Mock
