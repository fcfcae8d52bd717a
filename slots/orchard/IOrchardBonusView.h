#pragma once

namespace Tovak::SlotClient {

// What the game service shows on the bonus round's view: the qualification progress after every landing and
// at start-up, and whether the chosen bet qualifies for the bonus round.
class IOrchardBonusView {
public:
    virtual ~IOrchardBonusView() = default;

    // The server's qualification number: the levels reached × 100 plus the way to the next one.
    virtual void SetQualificationProgress(int value) = 0;
    virtual void SetEligibleBet(bool isEligible) = 0;
};

}  // namespace Tovak::SlotClient
