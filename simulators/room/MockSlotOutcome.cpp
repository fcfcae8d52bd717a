/*
 * Copies a wire outcome field by field into the record the slot game reads, so the result doesn't
 * depend on the message's life.
 */
#include "simulators/room/MockSlotOutcome.h"

#include "protocol/common/SlotRoomOutcome.pb.h"

namespace Tovak::SlotClient {

MockSlotOutcome MockSlotOutcomeFromWire(const Api::SlotRoomOutcome& outcome) {
    MockSlotOutcome made;
    made.multiplier = outcome.multiplier();
    // A payline sent without cells still gives a present, empty list; only a missing payline
    // leaves it unset.
    if (outcome.has_payline()) {
        made.paylineIndex = outcome.payline().index();
        made.payline.emplace();
        for (const Api::SlotRoomOutcomeSymbol& cell : outcome.payline().coordinates()) {
            made.payline->push_back({cell.reel(), cell.row()});
        }
    }
    for (const Api::SlotRoomOutcomeSymbol& cell : outcome.combination()) {
        made.combination.push_back({cell.reel(), cell.row()});
    }
    made.freeSpins = outcome.free_spins();
    // Cast by number, so both enums must keep the same values.
    made.type = static_cast<SlotClient::SlotOutcomeType>(outcome.type());
    return made;
}

}  // namespace Tovak::SlotClient
