#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Subject.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Tweener.h"
#include "slots/contracts/SlotCell.h"
#include "slots/engine/ABaseSlotGameService.h"
#include "slots/engine/views/ISlotJackpotView.h"

namespace Tovak::Api {
class SlotRoomBonusRoundCardDetails;
class SlotRoomBonusRoundRunDetails;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class AnimationCurve;
class AudioClip;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

class ISlotLinesView;
class ISlotReelView;

// Set in the scene; the defaults are what the service starts with.
struct SlotSpinFlowSettings {
    ISlotLinesView* _linesView = nullptr;
    float _normalSpeed = 20;
    float _anticipationSpeed = 40;
    float _accelerationDuration = 0.2f;
    float _spinDurationAfterStop = 0.5f;
    float _spinStopTimeout = 3;
    std::shared_ptr<Engine::AnimationCurve> _landingCurve;
    float _landingDuration = 3;
    // Each anticipated reel delays its own and every later landing by this less _accelerationDuration.
    float _anticipationDuration = 6;
    float _anticipationDelayBetweenLandings = 1;
    float _delayBetweenLandings = 0.5f;
    float _delayBeforeFanfares = 0.5f;
    float _autoSpinNextSpinDelay = 1;
    std::shared_ptr<Engine::AudioClip> _reelSpinSound;
    std::shared_ptr<Engine::AudioClip> _reelSpinStartSound;
    std::shared_ptr<Engine::AudioClip> _reelLandingSound;
    float _reelSpinSoundVolume = 1;
    float _reelLandingSoundVolume = 1;
    float _reelLandingSoundDelay = 0;
    float _payoutRollDuration = 2;
    // The least game time between two hand-overs of the roll to the model.
    float _payoutContainerRollDelay = 0.2f;
    float _autoSpinPayoutRollDuration = 1;
    // Makes the copies of the jackpot token's and the random wild's fly-effect templates.
    std::shared_ptr<ISlotFlyEffectFactory> _flyEffects;
    float _randomWildsFlyTime = 0.5f;
    float _randomWildsSpawnDelay = 0.1f;
    std::shared_ptr<Engine::AudioClip> _randomWildFlySound;
    std::shared_ptr<Engine::AudioClip> _randomWildLandSound;
    std::shared_ptr<Engine::AudioClip> _diveVodedFlySound;
    float _diveVodedFlyTime = 0.5f;
    std::vector<ISlotJackpotView*> _jackpotViews;
};

// A spin from the tap to the end of the win display, over the reel views that ASlotGameService holds: paid by
// the model, asked of the server while the reels start, cut short by the player, landed reel by reel (with
// anticipation where the game asks), shown and rolled up, and closed by one finalisation. Auto-spin and
// free-spin series chain spins without the player.
class SlotSpinFlow : public ABaseSlotGameService, public SlotSpinFlowSettings {
public:
    // Raised with the auto-spin flag when any spin starts.
    Core::Event<bool> OnStartSpinAny;

    void Initialize() override;
    void Dispose() override;

    Core::Event<>& OnStartSpin() override { return _onStartSpin; }
    Rx::ReadOnlyReactiveProperty<std::int64_t> RollingPayout() const override { return _rollingPayout; }
    std::int64_t TotalPayout() const override { return _payout + _jackpotPayout; }
    int TotalBet() const override { return BetPerLine() * LinesCount(); }
    bool WasSpinStopped() const override { return _wasSpinStopped; }
    bool IsAutoSpin() const override { return _isAutoSpin; }
    bool IsFreeSpin() const override { return _isFreeSpin; }
    // The model's FreeSpinsDone was above 0 after the last spin.
    bool WasFreeSpin() const { return _wasFreeSpin; }
    // The line payout of the last spin.
    std::int64_t Payout() const { return _payout; }
    std::int64_t JackpotPayout() const { return _jackpotPayout; }
    int TotalOutcomeMultiplier() const { return _totalOutcomeMultiplier; }
    std::shared_ptr<const Api::SlotRoomBonusRoundRunDetails> BonusRoundDetails() const;
    std::shared_ptr<const Api::SlotRoomBonusRoundCardDetails> BonusRoundCardDetails() const;

    void Spin(bool isAutoSpin) override;
    void StopSpin() override;
    int GetInitialReelPosition(int reelIndex) override;

protected:
    SlotSpinFlow() = default;
    // A copy takes the scene's values and nothing of the run-time state.
    SlotSpinFlow(const SlotSpinFlow& other) : ABaseSlotGameService(other), SlotSpinFlowSettings(other) {}

    // The reel views in reel order; those gone are left out.
    virtual std::vector<ISlotReelView*> ReelViews() const = 0;

    // After the base's steps: checks the strips against the reels, then initialises the lines and reels.
    void OnInitialized() override;
    // Idle only when every reel has a strip to land on; otherwise the game stays in Loading, so that no spin
    // is paid on reels that cannot land.
    void RestoreState() override;
    // While free spins are pending, a reel plays its free-spin strip after the normal ones.
    int RouteReelIndex(int reelIndex) const override;
    virtual std::shared_ptr<Engine::AudioClip> GetReelLandingSound(int reelIndex) const;
    virtual void AnticipateReels() {}
    virtual void AnticipateReel(ISlotReelView& /*reelView*/) {}
    virtual bool IsAnticipationOnReel(int /*reelIndex*/) const { return false; }
    virtual Tasks::Task<> SpinReel(ISlotReelView& reelView, bool anticipated, Tasks::CancellationToken token);
    virtual Tasks::Task<> LandReel(ISlotReelView& reelView, int target, const Engine::AnimationCurve* curve,
                                   float duration, std::shared_ptr<Engine::AudioClip> sound, float volume,
                                   float soundDelay, Tasks::CancellationToken token);
    // The spin itself, after the payment: reels and request together, landing, then the displays.
    virtual Tasks::Task<> RunSpin(Tasks::CancellationToken token);
    virtual Tasks::Task<> SpinReels(Tasks::CancellationToken token);
    virtual Tasks::Task<> LandReels(Tasks::CancellationToken token);
    virtual Tasks::Task<> DisplayOutcomes(Tasks::CancellationToken token);
    // The game's bonus display after landing.
    virtual Tasks::Task<> DisplayBonusOutcomes(Tasks::CancellationToken token) = 0;
    virtual Tasks::Task<> AnimateAllOutcomes(Tasks::CancellationToken token);
    virtual Tasks::Task<> AnimateEachOutcome(Tasks::CancellationToken token);
    // Ends auto-spin and stops every reel at once.
    virtual Tasks::Task<> StopReels();
    // The special results shown before the win animation. Eligible jackpot symbols send a token to their
    // counter and animate (without a counter only when the reels hold more than 2 of them).
    virtual Tasks::Task<> ShowJackpotSymbols(Tasks::CancellationToken token);
    void OnJackpotBalancesUpdated();
    void UpdateJackpotCounters();
    // A collection item inside a win is collected, one outside every win only seen.
    virtual Tasks::Task<> ShowCollectionItem(Tasks::CancellationToken token);
    // The visible wilds send their random wilds one after another.
    virtual Tasks::Task<> ShowRandomWilds(Tasks::CancellationToken token);
    // Starts loading the art of the spin's collection item as the reels start landing.
    void LoadCollectionItem();
    void CancelCollectionItemLoad() { _collectionItemAppear.Set(Rx::Disposable()); }
    // How often the jackpot symbol's code shows on the landed reels.
    int CountOnLandedReels(const std::string& code) const;

    // Counts RollingPayout up to the total, handing the increments to the model.
    Tasks::Task<> RollPayout(Tasks::CancellationToken token);
    // Ends a running roll at once as if completed; without one, finalises it.
    void FinalizePayoutRoll();
    void StopOutcomeAnimation();
    // The symbol view of the cell, or none.
    std::shared_ptr<ISlotSymbolView> SymbolAt(SlotCell cell) const;

private:
    bool ReelsCanLand() const;
    void StartSpin();
    Tasks::Task<> SpinSequence(Tasks::CancellationToken token);
    Tasks::Task<> SendSpinRequest(Tasks::CancellationToken token);
    Tasks::Task<> LandOneReel(ISlotReelView& reelView, ISlotReelView* nextReelView, int target, float delay,
                              bool anticipated, Tasks::CancellationToken token);
    // The parts of a finalisation before the model's FinalizeSpin.
    void PrepareFinalization(bool withError);
    Tasks::Task<> FinalizeSpinAsync(bool withError, Tasks::CancellationToken token);
    Tasks::Task<> ShowPendingRewards(Tasks::CancellationToken token);
    void EndAutoSpin();
    void StartOutcomeAnimation();
    Tasks::Task<> RunOutcomeAnimation(Tasks::CancellationToken token);
    Tasks::Task<> PlayWinAnimations(const std::vector<SlotCell>& cells, Tasks::CancellationToken token);
    void FinalizeRoll();
    std::string ReelMatrix(bool freeSpinStrips) const;
    std::shared_ptr<ISlotFlyEffect> TakeFlyEffect(SlotFlyEffectKind kind, Engine::Vector3 at);
    void DestroyFlyEffects();

    Core::Event<> _onStartSpin;
    bool _wasSpinStopped = false;
    bool _isAutoSpin = false;
    bool _isFreeSpin = false;
    bool _wasFreeSpin = false;
    std::int64_t _payout = 0;
    std::int64_t _jackpotPayout = 0;
    int _totalOutcomeMultiplier = 0;
    int _spinBetPerLineIndex = 0;
    int _spinBetAmount = 0;
    Rx::Subject<Rx::Unit> _spinStopped;
    Rx::Subject<Rx::Unit> _landingStopped;
    Rx::Subject<Rx::Unit> _spinFinished;
    Rx::Subject<Rx::Unit> _payoutRollFinished;
    Rx::ReactiveProperty<std::int64_t> _rollingPayout{0};
    // The running spin, and those that were ending when a new one was started from inside them.
    Tasks::Task<> _spinTask;
    std::vector<Tasks::Task<>> _endingSpinTasks;
    Tasks::Task<> _outcomeAnimation;
    std::map<std::pair<int, int>, std::shared_ptr<ISlotSymbolView>> _outcomeAnimationMap;
    bool _muteOutcomeAnimationSound = false;
    Tween::Tweener _payoutRollTweener;
    bool _payoutRollPending = false;
    double _lastPayoutContainerRollTime = 0;
    std::int64_t _lastContainerRollValue = 0;
    std::deque<std::shared_ptr<ISlotFlyEffect>> _diveVodedFlyFxsPool;
    std::deque<std::shared_ptr<ISlotFlyEffect>> _wildFlyFxsPool;
    Rx::SerialDisposable _collectionItemAppear;
};

}  // namespace Tovak::SlotClient
