/*
 * Writes each command with its arguments to the log; of the commands here, ChangeMultiplier
 * changes no state, while the other two also store their argument.
 */
#include "bingo/contracts/testing/FakeMultiplierCardsService.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "protocol/common/MultiplierConfigItem.pb.h"

namespace Tovak::BingoClient {

FakeMultiplierCardsService::FakeMultiplierCardsService()
    : currentMultiplier(std::make_unique<Api::MultiplierConfigItem>()) {
    currentMultiplier->set_multiplier(1);
    currentMultiplier->set_name("x1");
    currentMultiplier->set_daub_xp(2);
}

FakeMultiplierCardsService::~FakeMultiplierCardsService() = default;

void FakeMultiplierCardsService::SetDisabledMultipliers(std::vector<int> multipliers) {
    // Must come before the move below, which gives the list away. {2, 3} is logged as
    // "SetDisabledMultipliers(2,3)" and an empty list as "SetDisabledMultipliers()".
    calls->push_back(fmt::format("SetDisabledMultipliers({})", fmt::join(multipliers, ",")));
    disabledMultipliers = std::move(multipliers);
}

void FakeMultiplierCardsService::ChangeMultiplier(bool toUp) {
    // The current entry and its index stay as they are; a test that needs the step to take effect
    // sets them.
    calls->push_back(fmt::format("ChangeMultiplier({})", toUp));
}

void FakeMultiplierCardsService::MultiplierHardSet(int multiplier) {
    calls->push_back(fmt::format("MultiplierHardSet({})", multiplier));
    // Only the number changes: after MultiplierHardSet(5) the entry made by the constructor is
    // still named "x1" with a daub XP of 2.
    currentMultiplier->set_multiplier(multiplier);
}

}  // namespace Tovak::BingoClient
