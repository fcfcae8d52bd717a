#pragma once

#include <string>
#include <vector>

#include "slots/solo/SoloSpinFlow.h"

namespace Tovak::MiniGame::Testing {

// A solo game without reels: enough for a package its host loads, opens, spins through and closes.
class ReellessSoloGame final : public Slots::SoloSpinFlow {
public:
    std::string SlotGameId() const override { return "goldvale"; }
    int LinesCount() const override { return 1; }

protected:
    std::vector<Slots::ISoloReelView*> ReelViews() const override { return {}; }
};

}  // namespace Tovak::MiniGame::Testing
