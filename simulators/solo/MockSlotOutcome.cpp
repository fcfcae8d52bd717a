/*
 * Copies one outcome of a protobuf spin response into a MockSlotOutcome, field by field and cell
 * by cell.
 */
#include "simulators/solo/MockSlotOutcome.h"

#include "protocol/common/SlotOutcome.pb.h"

namespace Tovak::Slots {

MockSlotOutcome MockSlotOutcome::FromWire(const Api::SlotOutcome& outcome) {
    MockSlotOutcome made;
    made.multiplier = outcome.multiplier();
    made.paylineIndex = outcome.payline().index();
    // An unset payline reads as an empty default message in protobuf, so the cell count decides
    // whether there is one; the index is copied either way.
    if (outcome.payline().coordinates_size() > 0) {
        made.payline.emplace();
        for (const Api::SlotOutcomeSymbol& cell : outcome.payline().coordinates()) {
            made.payline->push_back({cell.reel_index(), cell.reel_position()});
        }
    }
    for (const Api::SlotOutcomeSymbol& cell : outcome.combination()) {
        made.combination.push_back({cell.reel_index(), cell.reel_position()});
    }
    made.freeSpins = outcome.free_spins();
    // The number is carried over as it is, so both enums must number their types alike.
    made.type = static_cast<Slots::SlotOutcomeType>(outcome.type());
    return made;
}

}  // namespace Tovak::Slots
