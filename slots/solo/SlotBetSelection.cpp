/*
 * Keeps the index of the chosen bet in memory and mirrors it to key-value storage under the game's
 * id. Increase, Decrease and SetMax all go through Select, which checks the range before storing,
 * and callers pass the current bets each time.
 */
#include "slots/solo/SlotBetSelection.h"

#include <algorithm>
#include <optional>

#include "framework/contracts/IKeyValueStorage.h"

namespace Tovak::Slots {

SlotBetSelection::SlotBetSelection(std::shared_ptr<Framework::IKeyValueStorage> storage,
                                   std::string slotGameId)
    : _storage(std::move(storage)), _slotGameId(std::move(slotGameId)) {}

void SlotBetSelection::Load(const std::vector<int>& betsPerLine) {
    _clientData = _storage->Load<SlotClient::SlotGameClientData>(_slotGameId)
                      .value_or(SlotClient::SlotGameClientData{});
    const int count = static_cast<int>(betsPerLine.size());
    // With 3 bets a kept index of 4 becomes 2; with no bets max(-1, 0) gives 0.
    if (_clientData.BetPerLineIndex >= count) {
        _clientData.BetPerLineIndex = std::max(count - 1, 0);
        Store();
    }
}

int SlotBetSelection::BetPerLine(const std::vector<int>& betsPerLine) const {
    const int index = Index();
    // Checked again here because the list passed in may be shorter than the one Load saw.
    return index >= 0 && index < static_cast<int>(betsPerLine.size())
               ? betsPerLine[static_cast<std::size_t>(index)]
               : 0;
}

void SlotBetSelection::Select(int index, const std::vector<int>& betsPerLine) {
    if (index < 0 || index >= static_cast<int>(betsPerLine.size())) {
        return;
    }
    _clientData.BetPerLineIndex = index;
    Store();
}

void SlotBetSelection::Store() {
    _storage->Store(_slotGameId, std::optional<SlotClient::SlotGameClientData>(_clientData));
}

}  // namespace Tovak::Slots
