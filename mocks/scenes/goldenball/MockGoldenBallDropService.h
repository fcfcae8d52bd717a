#pragma once

#include <string>
#include <vector>

#include "mocks/scenes/goldenball/AMockGoldenBallDropService.h"

namespace Tovak::Mock {

// The golden ball drop on the canned event without a server: the multipliers start at 5 (index 3) and step
// round the list; a drop costs the multiplier in tokens, taken after 0.5 s, and drops one ball; a bumper
// charges by the multiplier and pays when full; each landed ball adds its basket's shown value (the hole's
// points times the multiplier, once) to the points, which never reset, and ends its drop: 0.5 s later the
// drop is reset, telling whether a bumper completed in it.
class MockGoldenBallDropService final : public AMockGoldenBallDropService {
public:
    using Level = Di::Level<MockGoldenBallDropService, Framework::AService>;

    static constexpr int StartMultiplierIndex = 3;
    static constexpr double ReplySeconds = 0.5;

    Core::Event<const std::string&, int, int>& OnCardPrizeClaimed() override { return onCardPrizeClaimed_; }
    Core::Event<bool>& OnGameReset() override { return onGameReset_; }

    std::string EventId() const override;
    int GoldenBallsAmount() const override;
    int BallsPerDrop() const override { return 1; }
    int Multiplier() const override;
    int Points() const override { return points_; }
    std::vector<Api::GoldenBallMilestone> Milestones() const override;
    std::vector<int> Baskets() const override;
    bool IsCompleted() const override;
    bool IsIntroSeen() const override { return true; }
    bool IsPopUpOpened() const override { return true; }
    bool IsEnabled() const override { return !EventId().empty(); }
    bool IsActive() const override;
    Core::DateTime GetEndTime() const override;
    void SetIntroSeen() override {}
    void IncreaseMultiplier() override { SetMultiplier(MultiplierIndex() + 1); }
    int TriggerBumper(Api::GoldenBallBumper& bumper) override;
    void TriggerHit(int tubeIndex, int basketIndex, int points, int bumpersHits) override;
    void ClaimCardPrize(const std::string& cardId, const Api::CellPrize& prize) override;
    Rx::Observable<bool> Drop() override;
    void TrySendCachedResult() override;

    int MultiplierIndex() const { return multiplierIndex_; }
    // Past the canned list, back to its first.
    void SetMultiplier(int multiplierIndex);
    bool IsEnded() const;

private:
    // The canned result exchange, 0.5 s after a landing; then the drop's bumpers are reset.
    void ResetGame();

    Core::Event<const std::string&, int, int> onCardPrizeClaimed_;
    Core::Event<bool> onGameReset_;
    int multiplierIndex_ = StartMultiplierIndex;
    int points_ = 0;
};

}  // namespace Tovak::Mock
