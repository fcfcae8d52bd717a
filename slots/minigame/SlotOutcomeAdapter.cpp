/*
 * Copies what the engine needs out of the wire message at construction, so the adapter keeps no
 * reference to the message.
 */
#include "slots/minigame/SlotOutcomeAdapter.h"

#include "protocol/common/SlotOutcome.pb.h"
#include "protocol/common/SlotOutcomeSymbol.pb.h"
#include "protocol/common/SlotPayline.pb.h"

namespace Tovak::Application {

namespace {

template <class TSymbols>
std::vector<Slots::SlotCell> Cells(const TSymbols& symbols) {
    std::vector<Slots::SlotCell> cells;
    cells.reserve(static_cast<std::size_t>(symbols.size()));
    for (const Api::SlotOutcomeSymbol& symbol : symbols) {
        cells.push_back(Slots::SlotCell{symbol.reel_index(), symbol.reel_position()});
    }
    return cells;
}

}  // namespace

SlotOutcomeAdapter::SlotOutcomeAdapter(const Api::SlotOutcome& outcome)
    : multiplier_(outcome.multiplier()),
      combination_(Cells(outcome.combination())),
      freeSpins_(outcome.free_spins()),
      type_(static_cast<Slots::SlotOutcomeType>(outcome.type())) {
    // Without a payline payline_ stays empty as an optional; a payline that carries no coordinates
    // gives a present but empty vector, so readers must tell the two apart.
    if (outcome.has_payline()) {
        paylineIndex_ = outcome.payline().index();
        payline_ = Cells(outcome.payline().coordinates());
    }
}

}  // namespace Tovak::Application
