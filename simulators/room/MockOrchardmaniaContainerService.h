#pragma once

#include "simulators/games/OrchardmaniaGame.h"
#include "simulators/room/AMockSlotGameContainerService.h"

namespace Tovak::SlotClient {

// Orchardmania's offline host: the game's configuration and its canned spins in turn (jackpot, wild, ...),
// and, a frame after its start, the bonus round's state with four of its five positions lit and no run.
class MockOrchardmaniaContainerService final : public AMockSlotGameContainerService {
public:
    MockOrchardmaniaContainerService() = default;
    // A copy of the scene starts its spins anew.
    MockOrchardmaniaContainerService(const MockOrchardmaniaContainerService& other)
        : AMockSlotGameContainerService(other) {}

    void Initialize() override;

    const std::vector<Strip>& Reels() const override { return OrchardmaniaGame::Strips(); }
    const List<Api::SlotRoomPayline>& PayLines() const override { return payLines_; }
    const List<Api::SlotRoomPayRule>& PayRules() const override { return payRules_; }
    const std::vector<int>& BetsPerLine() const override { return betsPerLine_; }
    int LinesCount() const override { return OrchardmaniaGame::LinesCount; }
    int BonusRoundEligibleBetPerLine() const override {
        return OrchardmaniaGame::BonusRoundEligibleBetPerLine;
    }
    int GetJackpotEligibleBetPerLine(Api::SlotRoomJackpotType type) const override;
    bool HasJackpotCounter() const override;
    int SpinIndex() const { return spins_.SpinIndex(); }

protected:
    void GenerateSpin(Api::SlotRoomGameSpinResponse& response) override;

private:
    void SetupBonusRound();

    List<Api::SlotRoomPayline> payLines_;
    List<Api::SlotRoomPayRule> payRules_;
    std::vector<int> betsPerLine_ = OrchardmaniaGame::BetsPerLine();
    OrchardmaniaSpins spins_;
};

}  // namespace Tovak::SlotClient
