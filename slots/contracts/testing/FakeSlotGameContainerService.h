/*
 * Plays the host from plain public fields: a test fills in strips, bets and results, lets the game
 * run, then reads the order of its calls from the log. Nothing is worked out from the bet. A
 * spin's result is whatever the fields hold when the game reads them, so they must be set before
 * Spin, or before AnswerSpin for a held one.
 */
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/rx/Subject.h"
#include "slots/contracts/solo/ISlotGameContainerService.h"

namespace Tovak::Slots {

// A solo slot game's host for tests. Records its calls as lines in calls: "OnGameLoaded", "PayForSpin(300,
// false)", "Spin(1)", "FinalizeSpin", "StartPayoutRoll", "RollPayout(35)", "FinalizePayoutRoll(350)". A spin
// answers at once (XpReward notified) unless holdSpins is set; a held spin waits for AnswerSpin or FailSpin.
class FakeSlotGameContainerService final : public ISlotGameContainerService {
public:
    Core::Event<>& ForceClose() override { return forceClose; }
    Core::Event<>& ForceStop() override { return forceStop; }
    // Hands out a copy: a later change to reels shows only in the next call, while ReelStops and
    // Outcomes refer to the live fields.
    std::vector<Strip> Reels() const override { return reels; }
    std::vector<int> BetsPerLine() const override { return betsPerLine; }
    void OnGameLoaded() override { calls->emplace_back("OnGameLoaded"); }
    void OnGameClosed() override { calls->emplace_back("OnGameClosed"); }
    void OnGameCloseAnimationFinished() override { calls->emplace_back("OnGameCloseAnimationFinished"); }
    bool PayForSpin(int coinAmount, bool isFreeSpin) override;
    Rx::Observable<Rx::Unit> Spin(int betPerLineIndex) override;
    const std::vector<int>& ReelStops() const override { return reelStops; }
    const std::vector<std::shared_ptr<const ISlotOutcome>>& Outcomes() const override { return outcomes; }
    Rx::ReadOnlyReactiveProperty<int> XpReward() const override { return xpReward; }
    int FreeSpinsLeft() const override { return freeSpinsLeft; }
    int FreeSpinsDone() const override { return freeSpinsDone; }
    int FreeSpinsReSpins() const override { return freeSpinsReSpins; }
    int FreeSpinsWinnings() const override { return freeSpinsWinnings; }
    int FreeSpinsBetPerLine() const override { return freeSpinsBetPerLine; }
    void StartPayoutRoll() override { calls->emplace_back("StartPayoutRoll"); }
    void RollPayout(int coinAmount) override {
        calls->emplace_back("RollPayout(" + std::to_string(coinAmount) + ")");
    }
    void FinalizePayoutRoll(int coinAmount) override {
        calls->emplace_back("FinalizePayoutRoll(" + std::to_string(coinAmount) + ")");
    }
    Rx::Observable<Rx::Unit> FinalizeSpin() override;

    // Answers the held spin: XpReward notifies, then the stream emits and completes.
    void AnswerSpin();
    // Ends the held spin with the error and, unlike AnswerSpin, leaves XpReward silent; does
    // nothing when no spin is held.
    void FailSpin(std::exception_ptr error);
    bool IsSpinHeld() const { return heldSpin_ != nullptr; }

    // Shared, so a test can keep the log after the fake is gone. Must not be null, as the
    // recording methods write through it unchecked.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
    Core::Event<> forceClose;
    Core::Event<> forceStop;
    std::vector<Strip> reels;
    std::vector<int> betsPerLine;
    bool canPay = true;
    // Read when Spin is called; clearing it later does not release a spin already held.
    bool holdSpins = false;
    std::vector<int> reelStops;
    std::vector<std::shared_ptr<const ISlotOutcome>> outcomes;
    // Set the value before the spin is answered; the answer notifies it again even when it is
    // unchanged.
    Rx::ReactiveProperty<int> xpReward{0};
    int freeSpinsLeft = 0;
    int freeSpinsDone = 0;
    int freeSpinsReSpins = 0;
    int freeSpinsWinnings = 0;
    int freeSpinsBetPerLine = 0;

private:
    // Room for one spin: another held Spin replaces it, and AnswerSpin and FailSpin then reach
    // only the newer one.
    std::shared_ptr<Rx::Subject<Rx::Unit>> heldSpin_;
};

}  // namespace Tovak::Slots
