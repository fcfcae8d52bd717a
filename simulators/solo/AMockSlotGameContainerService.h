#pragma once

#include <memory>
#include <vector>

#include "framework/AMonoService.h"
#include "platform/di/Declarations.h"
#include "platform/rx/ReactiveProperty.h"
#include "simulators/solo/MockSlotOutcome.h"
#include "slots/contracts/ISlotLimitService.h"
#include "slots/contracts/solo/ISlotGameContainerService.h"

namespace Tovak::Api {
class SlotGameSpinResponse;
}  // namespace Tovak::Api

namespace Tovak::Slots {

// The offline host of a solo mini-slot in a stand-alone scene: it answers the game's host contract and the
// auto-spin limit (25) itself and builds every spin result locally, 1 s after the game asks for it. A spin
// takes the scene's stops (_reelStops, with _slotOutcomes and the scene's free-spin counters) or, without
// them, the game's generator; _cheatReelStops overrides the next spin's stops reel by reel (-1 keeps one).
// It charges nothing and credits nothing. The result is built first and stored after, so a generator that
// fails leaves the last spin's result in place.
class AMockSlotGameContainerService : public Framework::AMonoService,
                                      public ISlotGameContainerService,
                                      public SlotClient::ISlotLimitService {
public:
    using Interfaces = Di::Interfaces<ISlotGameContainerService, SlotClient::ISlotLimitService>;

    // Scene settings, read and never written (but _cheatReelStops, cleared after its spin).
    std::vector<int> _reelStops;
    std::vector<MockSlotOutcome> _slotOutcomes;
    int _xp = 0;
    int _freeSpinsLeft = 0;
    int _freeSpinsDone = 0;
    int _freeSpinsWinnings = 0;
    std::vector<int> _cheatReelStops;

    void Initialize() override;

    Core::Event<>& ForceClose() override { return forceClose_; }
    Core::Event<>& ForceStop() override { return forceStop_; }
    void OnGameLoaded() override;
    void OnGameClosed() override;
    void OnGameCloseAnimationFinished() override;
    bool PayForSpin(int coinAmount, bool isFreeSpin) override;
    // When subscribed: logs, builds and stores the result, then emits once 1 s later (game time) and
    // completes. Nothing happens once the simulator is gone.
    Rx::Observable<Rx::Unit> Spin(int betPerLineIndex) override;
    const std::vector<int>& ReelStops() const override { return reelStops_; }
    const std::vector<std::shared_ptr<const ISlotOutcome>>& Outcomes() const override { return outcomes_; }
    Rx::ReadOnlyReactiveProperty<int> XpReward() const override { return xpReward_; }
    int FreeSpinsLeft() const override { return freeSpinsLeft_; }
    int FreeSpinsDone() const override { return freeSpinsDone_; }
    int FreeSpinsReSpins() const override { return 0; }
    int FreeSpinsWinnings() const override { return freeSpinsWinnings_; }
    int FreeSpinsBetPerLine() const override { return 0; }
    void StartPayoutRoll() override {}
    void RollPayout(int /*coinAmount*/) override {}
    void FinalizePayoutRoll(int /*coinAmount*/) override {}
    Rx::Observable<Rx::Unit> FinalizeSpin() override;

    int LimitAutoSpin() const override { return limitAutoSpin_; }
    int AutoSpinLeft() const override { return limitAutoSpin_ - autoSpinCounter_; }
    bool AutoSpinAvailable() const override { return autoSpinCounter_ < limitAutoSpin_; }
    void AddSpinToCount() override { ++autoSpinCounter_; }
    void SetupSpinLimit(int value) override { limitAutoSpin_ = value; }
    void Reset() override { autoSpinCounter_ = 0; }

    // Raise the events for the scene's buttons; nothing happens without a handler.
    void InvokeForceClose() { forceClose_.Raise(); }
    void InvokeForceStop() { forceStop_.Raise(); }

protected:
    AMockSlotGameContainerService() = default;
    AMockSlotGameContainerService(const AMockSlotGameContainerService& other);

    // The game's spin: its outcomes and free-spin counters, and its reel stops returned.
    struct GeneratedSpin {
        std::vector<int> reelStops;
        std::vector<MockSlotOutcome> outcomes;
        int freeSpinsLeft = 0;
        int freeSpinsDone = 0;
        int freeSpinsWinnings = 0;
    };
    virtual GeneratedSpin GenerateSpin() = 0;
    // The generator's answer written as the server's spin response.
    static GeneratedSpin FromResponse(const Api::SlotGameSpinResponse& response);

private:
    GeneratedSpin BuildResult();

    Core::Event<> forceClose_;
    Core::Event<> forceStop_;
    std::vector<int> reelStops_;
    std::vector<std::shared_ptr<const ISlotOutcome>> outcomes_;
    Rx::ReactiveProperty<int> xpReward_{0};
    int freeSpinsLeft_ = 0;
    int freeSpinsDone_ = 0;
    int freeSpinsWinnings_ = 0;
    int limitAutoSpin_ = 25;
    int autoSpinCounter_ = 0;
};

}  // namespace Tovak::Slots
