#pragma once

#include <string>
#include <vector>

#include "mocks/scenes/goldenball/AMockGoldenBallDropService.h"

namespace Tovak::Mock {

// The golden ball drop's statistics run: drops are free and always granted, one ball each; every landing is
// recorded (tube, basket, bumper hits, points), and when the last ball in flight has landed the batch's
// report is logged (balls, points and average bumper hits per tube, balls, points and landing chance per
// basket, the totals) and a new batch begins. Bumpers charge by one a hit. The board sees baskets worth 1,
// 10, 25, 75, 25, 10 and 1, multiplier 1 and one milestone at 0 points.
class GoldenBallDropSimulationService final : public AMockGoldenBallDropService {
public:
    using Level = Di::Level<GoldenBallDropSimulationService, Framework::AService>;

    // One landed ball of the batch.
    struct GoldenBallSimulationData {
        int BasketIndex = 0;
        int TubeIndex = 0;
        int BumpersHits = 0;
        int Points = 0;
    };

    Core::Event<const std::string&, int, int>& OnCardPrizeClaimed() override { return onCardPrizeClaimed_; }
    Core::Event<bool>& OnGameReset() override { return onGameReset_; }

    std::string EventId() const override { return {}; }
    int GoldenBallsAmount() const override { return 1; }
    int BallsPerDrop() const override { return 1; }
    int Multiplier() const override { return 1; }
    int Points() const override { return points_; }
    std::vector<Api::GoldenBallMilestone> Milestones() const override;
    std::vector<int> Baskets() const override { return {1, 10, 25, 75, 25, 10, 1}; }
    bool IsCompleted() const override { return false; }
    bool IsIntroSeen() const override { return true; }
    bool IsPopUpOpened() const override { return false; }
    bool IsEnabled() const override { return false; }
    bool IsActive() const override { return false; }
    Core::DateTime GetEndTime() const override;
    void SetIntroSeen() override;
    void IncreaseMultiplier() override {}
    int TriggerBumper(Api::GoldenBallBumper& bumper) override;
    void TriggerHit(int tubeIndex, int basketIndex, int points, int bumpersHits) override;
    void ClaimCardPrize(const std::string& cardId, const Api::CellPrize& prize) override;
    Rx::Observable<bool> Drop() override;
    void TrySendCachedResult() override;

    // The report of the batch as it stands, as it is logged.
    std::string Report() const;

private:
    void ReportAndReset();

    Core::Event<const std::string&, int, int> onCardPrizeClaimed_;
    Core::Event<bool> onGameReset_;
    int points_ = 0;
    std::vector<GoldenBallSimulationData> _simulatedBalls;
    int _simulatedBallsTotal = 0;
    int _simulatedBallsBalance = 0;
};

}  // namespace Tovak::Mock
