/*
 * Copies a solo game's id, strips and bets into the configuration message, appending in the order
 * given, so both lists should arrive empty.
 */
#include "simulators/games/SoloGameConfig.h"

#include "protocol/common/SlotGameConfig.pb.h"

namespace Tovak::Slots {

void FillSoloGameConfig(Api::SlotGameConfig& config, int id,
                        const std::vector<std::vector<std::string>>& strips,
                        const std::vector<int>& betsPerLine) {
    // Taking an int spares the header the generated enum.
    config.set_id(static_cast<Api::SlotGameId>(id));
    for (const std::vector<std::string>& strip : strips) {
        Api::SlotReel& reel = *config.add_reels();
        for (const std::string& code : strip) {
            reel.add_reel_symbols(code);
        }
    }
    for (const int bet : betsPerLine) {
        config.add_bets_per_line(bet);
    }
}

}  // namespace Tovak::Slots
