/*
 * Copies one spin outcome out of its protobuf message into plain numbers and cells, so the adapter
 * stays valid after the message is gone.
 */
#include "slots/room/SlotOutcomeAdapter.h"

#include "protocol/common/SlotRoomOutcome.pb.h"

namespace Tovak::SlotClient {

namespace {

std::vector<SlotCell> Cells(const google::protobuf::RepeatedPtrField<Api::SlotRoomOutcomeSymbol>& symbols) {
    std::vector<SlotCell> cells;
    cells.reserve(static_cast<std::size_t>(symbols.size()));
    for (const Api::SlotRoomOutcomeSymbol& symbol : symbols) {
        cells.push_back(SlotCell{symbol.reel(), symbol.row()});
    }
    return cells;
}

}  // namespace

SlotOutcomeAdapter::SlotOutcomeAdapter(const Api::SlotRoomOutcome& outcome)
    : multiplier_(outcome.multiplier()),
      combination_(Cells(outcome.combination())),
      freeSpins_(outcome.free_spins()),
      type_(static_cast<SlotClient::SlotOutcomeType>(outcome.type())) {
    // An index of 0 can also come from a real payline, so test Payline() for a value to tell the
    // cases apart.
    if (outcome.has_payline()) {
        paylineIndex_ = outcome.payline().index();
        payline_ = Cells(outcome.payline().coordinates());
    }
}

}  // namespace Tovak::SlotClient
