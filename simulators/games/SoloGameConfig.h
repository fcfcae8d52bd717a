#pragma once

#include <string>
#include <vector>

namespace Tovak::Api {
class SlotGameConfig;
}  // namespace Tovak::Api

namespace Tovak::Slots {

// A solo game's configuration data: its id (a SlotGameId value), its strips and its bets per line.
void FillSoloGameConfig(Api::SlotGameConfig& config, int id,
                        const std::vector<std::vector<std::string>>& strips,
                        const std::vector<int>& betsPerLine);

}  // namespace Tovak::Slots
