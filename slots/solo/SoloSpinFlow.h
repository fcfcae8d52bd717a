#pragma once

#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "slots/solo/ABaseSlotGameService.h"
#include "slots/solo/ISoloFanfareView.h"
#include "slots/solo/ISoloLinesView.h"
#include "slots/solo/ISoloReelView.h"
#include "slots/solo/SlotPayoutRoll.h"
#include "slots/solo/SoloOutcomeAnimation.h"

namespace Tovak::Slots {

// Set in the scene (speeds in strip cells per second); the defaults are what the service starts with.
struct SoloSpinFlowSettings {
    // The paylines; may be absent.
    ISoloLinesView* _linesView = nullptr;
    float _normalSpeed = 20;
    float _anticipationSpeed = 40;
    float _accelerationDuration = 0.2F;
    float _spinDurationAfterStop = 0.5F;
    float _spinStopTimeout = 3;
    std::shared_ptr<Engine::AnimationCurve> _landingCurve;
    float _landingDuration = 3;
    float _anticipationDuration = 6;
    float _delayBetweenLandings = 0.5F;
    float _delayBeforeFanfares = 0.5F;
    float _autoSpinNextSpinDelay = 1;
    std::shared_ptr<Engine::AudioClip> _reelSpinSound;
    std::shared_ptr<Engine::AudioClip> _reelSpinStartSound;
    std::shared_ptr<Engine::AudioClip> _reelLandingSound;
    float _reelSpinSoundVolume = 1;
    float _reelLandingSoundVolume = 1;
    float _reelLandingSoundDelay = 0;
    float _payoutRollDuration = 2;
    float _payoutContainerRollDelay = 0.2F;
    float _autoSpinPayoutRollDuration = 1;
    // The win fanfares, by the game's SelectFanfare.
    std::vector<ISoloFanfareView*> _fanfares;
    float _fanfareTimeout = 20;
};

// A solo spin from the payment to the payout, over the reel views that ASlotGameService holds: paid by the
// host, asked of it while the reels start, cut short by the player, landed reel by reel, rolled up, and
// finalised once. Auto-spin and free-spin series chain spins without the player; the game closes after a
// spin when the host forced it, or when an auto-spin series reached the limit.
class SoloSpinFlow : public ABaseSlotGameService, public SoloSpinFlowSettings {
public:
    // Raised with the auto-spin flag when any spin starts.
    Core::Event<bool> OnStartSpinAny;

    void Initialize() override;
    void Dispose() override;

    Core::Event<>& OnStartSpin() override { return _onStartSpin; }
    Rx::ReadOnlyReactiveProperty<int> RollingPayout() const override;
    int Payout() const override { return _payoutRoll ? _payoutRoll->Payout() : 0; }
    int TotalBet() const override { return BetPerLine() * LinesCount(); }
    bool WasSpinStopped() const override { return _wasSpinStopped; }
    bool IsAutoSpin() const override { return _isAutoSpin; }
    bool IsFreeSpin() const override { return _isFreeSpin; }
    bool WasFreeSpin() const { return _wasFreeSpin; }
    int TotalOutcomeMultiplier() const { return _totalOutcomeMultiplier; }
    const SoloOutcomeAnimation& OutcomeAnimation() const { return _outcomeAnimation; }

    // Ignored unless Idle.
    void Spin(bool isAutoSpin) override;
    void Stop() override;
    int GetInitialReelPosition(int reelIndex) override;

    virtual int LinesCount() const = 0;

protected:
    SoloSpinFlow() = default;
    // A copy takes the scene's values and nothing of the run-time state.
    SoloSpinFlow(const SoloSpinFlow& other) : ABaseSlotGameService(other), SoloSpinFlowSettings(other) {}

    // The reel views in reel order; those gone are left out.
    virtual std::vector<ISoloReelView*> ReelViews() const = 0;
    // While free spins are pending, a reel plays its free-spin strip.
    virtual int RouteReelIndex(int reelIndex) const;
    virtual bool IsAnticipationOnReel(int /*reelIndex*/) const { return false; }
    // Every spin, the player's or one that follows by itself, once the host took its payment.
    virtual void OnSpinPaid() {}
    // A reel spins on in anticipation, before it does.
    virtual void OnReelAnticipation(int /*reelIndex*/) {}
    virtual std::shared_ptr<Engine::AudioClip> GetReelLandingSound(int /*reelIndex*/) const {
        return _reelLandingSound;
    }
    // Checks the strips against the reel views ("Reels count in config less then from slot game: ...",
    // "Reel {0} is null or has zero items") and binds each reel to its strip.
    bool BindReels() override;
    void OnForceCloseDuringSpin() override { _shouldBeForceClosed = true; }
    // After the reels landed, when anything was won: the wins' animation on the reels (each win in turn
    // after all together, outside auto and free spins, until the next spin), and after _delayBeforeFanfares
    // the fanfare and the payout roll together.
    virtual Tasks::Task<> DisplayOutcomes(Tasks::CancellationToken token);
    // An index into _fanfares for the spin just landed; -1 for none.
    virtual int SelectFanfare() { return -1; }
    // Ends when the fanfare's animation finished, or after _fanfareTimeout with a logged error.
    Tasks::Task<> PlayFanfare(Tasks::CancellationToken token);

private:
    void StartSpin();
    void OnSpinFinished();
    Tasks::Task<> SpinSequence(Tasks::CancellationToken token);
    Tasks::Task<> RunSpin(Tasks::CancellationToken token);
    Tasks::Task<> SpinReels(Tasks::CancellationToken token);
    Tasks::Task<> SpinReel(ISoloReelView& reel, int reelIndex, bool isAnticipation,
                           Tasks::CancellationToken token);
    Tasks::Task<> SendSpinRequest(Tasks::CancellationToken token);
    Tasks::Task<> LandReels(Tasks::CancellationToken token);
    Tasks::Task<> LandReel(ISoloReelView& reel, int reelIndex, int target, float delay, bool isAnticipation,
                           Tasks::CancellationToken token);
    Tasks::Task<> FinalizeSpin(bool withError, Tasks::CancellationToken token);
    void PrepareFinalization(bool withError);
    void StopReels();
    void StopAutoSpin();

    Core::Event<> _onStartSpin;
    bool _wasSpinStopped = false;
    bool _isAutoSpin = false;
    bool _isFreeSpin = false;
    bool _wasFreeSpin = false;
    bool _shouldBeForceClosed = false;
    // The finished spin was one of an auto-spin series, and whether it failed.
    bool _spinWasAuto = false;
    bool _spinFailed = false;
    int _totalOutcomeMultiplier = 0;
    int _spinBetPerLineIndex = 0;
    int _spinBetPerLine = 0;
    std::unique_ptr<SlotPayoutRoll> _payoutRoll;
    SoloOutcomeAnimation _outcomeAnimation;
    Rx::Subject<Rx::Unit> _spinStopped;
    Rx::Subject<Rx::Unit> _spinFinished;
    // The running spin, and those that were ending when a new one was started from inside them.
    Tasks::Task<> _spinTask;
    std::vector<Tasks::Task<>> _endingSpinTasks;
};

}  // namespace Tovak::Slots
