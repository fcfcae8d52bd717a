#pragma once

#include <memory>
#include <string>
#include <vector>

#include "slots/contracts/SlotGameClientData.h"

namespace Tovak::Framework {
class IKeyValueStorage;
}  // namespace Tovak::Framework

namespace Tovak::Slots {

// The bet per line a solo game plays at: the index into the host's bets the player last chose, kept on the
// device under the game's id ({"BetPerLineIndex":2}) and stored at every change.
class SlotBetSelection {
public:
    SlotBetSelection(std::shared_ptr<Framework::IKeyValueStorage> storage, std::string slotGameId);

    // Reads the kept index (none reads 0); one not below the bets' count becomes the last index (0 without
    // bets) and is stored at once.
    void Load(const std::vector<int>& betsPerLine);
    int Index() const { return _clientData.BetPerLineIndex; }
    // The bet at the kept index; 0 when the index is outside the bets.
    int BetPerLine(const std::vector<int>& betsPerLine) const;
    // The index plus 1, minus 1, or the last one; an index outside the bets is ignored.
    void Increase(const std::vector<int>& betsPerLine) { Select(Index() + 1, betsPerLine); }
    void Decrease(const std::vector<int>& betsPerLine) { Select(Index() - 1, betsPerLine); }
    void SetMax(const std::vector<int>& betsPerLine) {
        Select(static_cast<int>(betsPerLine.size()) - 1, betsPerLine);
    }

    // Selects and stores the index; one outside the bets changes nothing.
    void Select(int index, const std::vector<int>& betsPerLine);

private:
    void Store();

    std::shared_ptr<Framework::IKeyValueStorage> _storage;
    std::string _slotGameId;
    SlotClient::SlotGameClientData _clientData;
};

}  // namespace Tovak::Slots
