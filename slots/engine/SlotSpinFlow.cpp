/*
 * Drives a spin as one coroutine. SpinSequence takes the payment, RunSpin spins the reels while
 * the request is under way, lands them and shows the outcomes, and FinalizeSpinAsync then closes
 * the spin with the model. The _spinFinished signal starts the next spin of an auto-spin or
 * free-spin series one frame later. StopSpin does not cancel the coroutine: it ends a series, or
 * sets a flag and raises signals that cut the waits short. Members own the running tasks, so
 * replacing or clearing a handle ends its work, which Dispose and StopOutcomeAnimation rely on.
 */
#include "slots/engine/SlotSpinFlow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/contracts/IRewardViewModel.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IAudioService.h"
#include "framework/logging/Log.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/ToTask.h"
#include "platform/tasks/Try.h"
#include "platform/tasks/WhenAll.h"
#include "platform/tween/Tweens.h"
#include "protocol/common/SlotRoomBonusRoundCardDetails.pb.h"
#include "protocol/common/SlotRoomBonusRoundRunDetails.pb.h"
#include "protocol/common/SlotRoomJackpotBalance.pb.h"
#include "slots/contracts/ISlotLimitService.h"
#include "slots/contracts/ISlotOutcome.h"
#include "slots/contracts/ISlotSymbolView.h"
#include "slots/contracts/ISlotViewModel.h"
#include "slots/engine/SlotGameUtils.h"
#include "slots/engine/views/ISlotLinesView.h"
#include "slots/engine/views/ISlotReelView.h"

namespace Tovak::SlotClient {

using Framework::AnalyticsData;
using Framework::AnalyticsEvent;
using Framework::AnalyticsHook;
using Framework::Log;

namespace {

Core::TimeSpan Seconds(float seconds) {
    return Core::TimeSpan::FromSeconds(static_cast<double>(seconds));
}

// True when the signal came first, false when the time ran out.
Tasks::Task<bool> SignalOrTime(Rx::Observable<Rx::Unit> signal, float seconds,
                               Tasks::CancellationToken token) {
    // Amb follows whichever source answers first and drops the other, so a late signal or a late
    // timer has no effect.
    const Rx::Observable<bool> first =
        signal.Select([](const Rx::Unit&) { return true; })
            .Amb(Rx::Observable<>::Timer(Seconds(seconds)).Select([](std::int64_t) { return false; }));
    const std::optional<bool> signalled = co_await Tasks::ToTask(first, token);
    // A signal stream that ends without a value leaves nothing to read, which counts as not
    // signalled.
    co_return signalled.value_or(false);
}

}  // namespace

void SlotSpinFlow::Initialize() {
    ABaseSlotGameService::Initialize();
    _rollingPayout.SetValue(0);
    // The frame's delay lets SpinSequence run on after raising the signal. It may still end the
    // auto-spin series for a bonus round, and the flags are read here only after that.
    _spinFinished.DelayFrame(1)
        .Subscribe([this] {
            if (_isAutoSpin || _isFreeSpin) {
                StartSpin();
            }
        })
        .AddTo(*DisposeWithService);
    Rx::Observable<>::FromEvent(SlotViewModel->JackpotBalancesUpdated())
        .Subscribe([this] { OnJackpotBalancesUpdated(); })
        .AddTo(*DisposeWithService);
    // Free spins may be left from earlier. RouteReelIndex reads this flag when OnInitialized hands
    // the strips to the reel views.
    _isFreeSpin = SlotViewModel->FreeSpinsLeft() > 0;
}

void SlotSpinFlow::Dispose() {
    // Settles a payout that is still rolling before the spin is dropped, so the model gets the
    // full amount.
    FinalizePayoutRoll();
    if (_spinTask.IsValid() && !_spinTask.IsCompleted()) {
        // The spin's own steps end with it; what it held is given back on its own.
        _spinTask = Tasks::Task<>();
        // Does the bookkeeping of a spin that ends normally, its analytics included. Nothing can
        // be awaited here, so the model's finalisation and the reels' stops below are started and
        // not waited for.
        PrepareFinalization(false);
        (void)SlotViewModel->FinalizeSpin().Subscribe();
        // Comes after PrepareFinalization, which reports whether the spin belonged to an auto-spin
        // series.
        EndAutoSpin();
        for (ISlotReelView* reel : ReelViews()) {
            (void)reel->Stop(0).Subscribe();
        }
    }
    _endingSpinTasks.clear();
    DestroyFlyEffects();
    _collectionItemAppear.Dispose();
    StopOutcomeAnimation();
    SlotLimitService->Reset();
    ABaseSlotGameService::Dispose();
}

std::shared_ptr<const Api::SlotRoomBonusRoundRunDetails> SlotSpinFlow::BonusRoundDetails() const {
    return SlotViewModel->BonusRoundDetails();
}

std::shared_ptr<const Api::SlotRoomBonusRoundCardDetails> SlotSpinFlow::BonusRoundCardDetails() const {
    return SlotViewModel->BonusRoundCardDetails();
}

int SlotSpinFlow::RouteReelIndex(int reelIndex) const {
    // Free-spin strips follow the ordinary ones in the same list: with five reels, reel 2 uses
    // strip 2 in ordinary spins and strip 7 in free spins.
    return _isFreeSpin ? reelIndex + static_cast<int>(ReelViews().size()) : reelIndex;
}

int SlotSpinFlow::GetInitialReelPosition(int reelIndex) {
    const auto& parsed = ParsedReels();
    if (reelIndex < 0 || reelIndex >= static_cast<int>(parsed.size()) ||
        !parsed[static_cast<std::size_t>(reelIndex)] ||
        parsed[static_cast<std::size_t>(reelIndex)]->empty()) {
        // A strip that is out of range, unparsed or empty has no length to draw from, so the reel
        // starts at 0.
        return 0;
    }
    return Core::Random::Shared().Next(static_cast<int>(parsed[static_cast<std::size_t>(reelIndex)]->size()));
}

std::shared_ptr<Engine::AudioClip> SlotSpinFlow::GetReelLandingSound(int /*reelIndex*/) const {
    return _reelLandingSound;
}

void SlotSpinFlow::OnInitialized() {
    // Comes first because it parses the strips used below. It also calls RestoreState, so the
    // game's state is decided before the reel views get their strips.
    ABaseSlotGameService::OnInitialized();
    const std::vector<ISlotReelView*> reels = ReelViews();
    const auto& strips = SlotViewModel->Reels();
    // The views stay without strips in this case. ReelsCanLand makes the same test, so
    // RestoreState does not make the game Idle either.
    if (strips.size() < reels.size()) {
        Log::Error("Reels count in config less then from slot game: ConfigReelsCount=" +
                   std::to_string(strips.size()) + ", SlotReelsCount=" + std::to_string(reels.size()));
        return;
    }
    if (_linesView != nullptr) {
        _linesView->Init(Instantiator.get(), LinesCount());
    }
    for (std::size_t i = 0; i < reels.size(); ++i) {
        const int reelIndex = static_cast<int>(i);
        const auto& parsed = ParsedReels();
        // The ordinary strip must have codes, and the strip in use must have been parsed. In free
        // spins the route lies beyond the list when the model has no strips for them.
        const auto route = static_cast<std::size_t>(RouteReelIndex(reelIndex));
        if (strips[i].empty() || route >= parsed.size() || !parsed[route]) {
            Log::Error("Reel " + std::to_string(reelIndex) + " is null or has zero items");
            return;
        }
        reels[i]->Initialize(*this, *parsed[route], reelIndex);
    }
    UpdateJackpotCounters();
    OnJackpotBalancesUpdated();
}

// Repeats the tests of OnInitialized without logging, because RestoreState needs the answer before
// that method gets to them. Change both together, or the game can become Idle with reels that have
// no strip.
bool SlotSpinFlow::ReelsCanLand() const {
    const std::size_t reels = ReelViews().size();
    const auto& strips = SlotViewModel->Reels();
    const auto& parsed = ParsedReels();
    if (strips.size() < reels) {
        return false;
    }
    for (std::size_t i = 0; i < reels; ++i) {
        const auto route = static_cast<std::size_t>(RouteReelIndex(static_cast<int>(i)));
        if (strips[i].empty() || route >= parsed.size() || !parsed[route]) {
            return false;
        }
    }
    return true;
}

void SlotSpinFlow::RestoreState() {
    if (!ReelsCanLand()) {
        // The bet is still brought into range, but the state is left alone. After a first load
        // that is Loading, in which Spin does nothing and the pay table's button stays off.
        RestoreBetPerLine();
        return;
    }
    ABaseSlotGameService::RestoreState();
}

void SlotSpinFlow::Spin(bool isAutoSpin) {
    // Further spins of a series do not pass here: the _spinFinished handler calls StartSpin
    // directly, as the game is not Idle between them.
    if (SlotGameState() != SlotClient::SlotGameState::Idle) {
        return;
    }
    _isAutoSpin = isAutoSpin;
    if (isAutoSpin) {
        AnalyticsEvent::Send(AnalyticsHook::auto_spin_on, AnalyticsData{{"slot_game_id", SlotGameId()}});
    }
    StartSpin();
}

void SlotSpinFlow::StartSpin() {
    // A spin that ends by making the game Idle may be followed at once by a new one from inside it: its
    // handle is kept until it has returned; a completed one may go.
    std::erase_if(_endingSpinTasks, [](const Tasks::Task<>& task) { return task.IsCompleted(); });
    // A handle is valid even after its spin has ended; such a one is moved too and goes at the
    // next start.
    if (_spinTask.IsValid()) {
        _endingSpinTasks.push_back(std::move(_spinTask));
    }
    _spinTask = SpinSequence(CancelWithService());
}

void SlotSpinFlow::StopSpin() {
    SlotLimitService->Reset();
    // In an auto-spin series outside free spins, the first call ends the series and leaves the
    // present spin to land in its own time. A second call then finds no series and can cut the
    // spin short.
    if (_isAutoSpin && !_isFreeSpin) {
        EndAutoSpin();
        _wasSpinStopped = true;
        return;
    }
    // Before the answer to the spin request has come, the state is SpinStarted and the call passes
    // without effect, since there are no stops to land on yet.
    const SlotClient::SlotGameState state = SlotGameState();
    if (state == SlotClient::SlotGameState::SpinCanBeStopped ||
        state == SlotClient::SlotGameState::SpinLanding) {
        // The signals reach only waits that are already running. The flag tells the steps that
        // have not begun to wait, such as the landing delays still to be worked out.
        _wasSpinStopped = true;
        _spinStopped.OnNext(Rx::Unit{});
        _landingStopped.OnNext(Rx::Unit{});
    }
}

void SlotSpinFlow::EndAutoSpin() {
    // Called from several ends of a spin; this test keeps auto_spin_off to one event per series.
    if (!_isAutoSpin) {
        return;
    }
    _isAutoSpin = false;
    AnalyticsEvent::Send(AnalyticsHook::auto_spin_off, AnalyticsData{{"slot_game_id", SlotGameId()}});
}

Tasks::Task<> SlotSpinFlow::SpinSequence(Tasks::CancellationToken token) {
    if (_isAutoSpin) {
        if (!SlotLimitService->AutoSpinAvailable()) {
            // The series' last spin was finalised when it ended: this start runs no spin, so finalising it
            // would release the model's hold again and report the last spin's payout a second time.
            co_await StopReels();
            SetSlotGameState(SlotClient::SlotGameState::Idle);
            co_return;
        }
        // Counted before the payment is tried, so an auto-spin that cannot be paid has used up one
        // of the limit too.
        SlotLimitService->AddSpinToCount();
        _onStartSpin.Raise();
    }
    OnStartSpinAny.Raise(_isAutoSpin);
    // A stop belongs to one spin. Left set, it would make SpinReels skip its wait and remove the
    // delays between the landings.
    _wasSpinStopped = false;
    StopOutcomeAnimation();
    SetSlotGameState(SlotClient::SlotGameState::SpinStarted);

    // The price is the bet per line times the lines: a bet of 5 on 20 lines asks for 100. On
    // refusal the game goes Idle without raising _spinFinished, so no further spin follows and
    // nothing is finalised.
    if (!SlotViewModel->PayForSpin(BetPerLine() * LinesCount(), _isFreeSpin)) {
        EndAutoSpin();
        SetSlotGameState(SlotClient::SlotGameState::Idle);
        co_return;
    }
    // SetBetPerLine does not look at the state, so the bet can change while the reels turn. The
    // payout and the analytics use these copies.
    _spinBetPerLineIndex = BetPerLineIndex();
    _spinBetAmount = BetPerLine();
    _totalOutcomeMultiplier = 0;
    CancelCollectionItemLoad();

    // The error is taken as a value because C++ does not allow co_await inside a catch handler,
    // and the recovery below has to wait for the model and the reels.
    const Tasks::Outcome<void> spun = co_await Tasks::Try(RunSpin(token));
    const bool failed = !spun.Succeeded();
    if (failed) {
        // A cancelled spin passes its cancellation on and does no finalising here.
        if (spun.IsCanceled()) {
            std::rethrow_exception(spun.Error());
        }
        try {
            std::rethrow_exception(spun.Error());
        } catch (const SpinRequestErrorException&) {
            // The model has shown its error.
        } catch (...) {
            Log::Error(std::current_exception());
        }
        co_await FinalizeSpinAsync(true, token);
        co_await StopReels();
    }

    // Pauses only when another spin is due. The last free spin of a series outside auto-spin goes
    // straight on, as none are left.
    if (_isAutoSpin || (_isFreeSpin && SlotViewModel->FreeSpinsLeft() > 0)) {
        co_await Tasks::Delay(Seconds(_autoSpinNextSpinDelay), token);
    }
    // A failed spin was finalised once already: finalising it again would release the model's hold twice and
    // report the last spin's payout for it.
    if (!failed) {
        co_await FinalizeSpinAsync(false, token);
    }
    // Must end before _spinFinished is raised: rewards shown here can end an auto-spin series, and
    // that signal leads to the next spin.
    co_await ShowPendingRewards(token);

    _spinFinished.OnNext(Rx::Unit{});
    // Both parts of the bonus round must be there. The bonus ends an auto-spin series, so the
    // handler a frame later finds none to go on with.
    if (SlotViewModel->BonusRoundDetails() != nullptr && SlotViewModel->BonusRoundCardDetails() != nullptr) {
        EndAutoSpin();
        SetSlotGameState(SlotClient::SlotGameState::Bonus);
    } else if (!_isAutoSpin && !_isFreeSpin) {
        // While a series goes on the state is left as it is. The game is then not Idle between two
        // spins, and a call to Spin cannot start a second one beside it.
        SetSlotGameState(SlotClient::SlotGameState::Idle);
    }
}

Tasks::Task<> SlotSpinFlow::RunSpin(Tasks::CancellationToken token) {
    // Landing needs both the reels at speed and the stops from the answer. A quick answer still
    // waits for the reels, and a slow one keeps them turning.
    co_await Tasks::WhenAll(SpinReels(token), SendSpinRequest(token));
    SetSlotGameState(SlotClient::SlotGameState::SpinLanding);
    LoadCollectionItem();
    co_await LandReels(token);
    co_await Tasks::NextFrame(token);
    co_await DisplayBonusOutcomes(token);
    co_await DisplayOutcomes(token);
    co_await Tasks::NextFrame(token);
}

Tasks::Task<> SlotSpinFlow::SpinReels(Tasks::CancellationToken token) {
    std::vector<Tasks::Task<>> spins;
    for (ISlotReelView* reel : ReelViews()) {
        // Each call starts its reel at once, so the reels speed up together; the wait below is for
        // the slowest.
        spins.push_back(SpinReel(*reel, false, token));
    }
    co_await Tasks::WhenAll(std::move(spins));
    // A stop asked for while the reels were speeding up raised its signal before anyone listened,
    // so the flag is looked at first.
    bool stopped = _wasSpinStopped;
    if (!stopped) {
        stopped = co_await SignalOrTime(_spinStopped, _spinStopTimeout, token);
    }
    // A stop does not land the reels on the spot: they turn on for the set time. Without a stop,
    // the time-out alone ends the wait.
    if (stopped) {
        co_await Tasks::Delay(Seconds(_spinDurationAfterStop), token);
    }
}

Tasks::Task<> SlotSpinFlow::SpinReel(ISlotReelView& reelView, bool anticipated,
                                     Tasks::CancellationToken token) {
    // The spin sound rises with the speed: an anticipation speed of 30 over a normal speed of 20
    // plays it at 1.5. A normal speed of 0 or below keeps the pitch at 1, which avoids dividing by
    // zero.
    const float pitch = anticipated && _normalSpeed > 0 ? _anticipationSpeed / _normalSpeed : 1.0f;
    reelView.SetSpinSound(_reelSpinSound, _reelSpinSoundVolume, pitch);
    // An anticipated reel is normally turning already when it is sped up, and then the start sound
    // is not played again.
    if (!reelView.IsSpinning()) {
        AudioService->PlaySound(_reelSpinStartSound, 0, 1);
    }
    std::optional<ISlotReelView::Strip> strip;
    // The flags differ where the kind of spin changes. Before the first free spin some are left
    // and none done, so the reel gets its free-spin strip; after the last some are done and none
    // left, so it gets the ordinary one back. In between both are set and no strip is passed.
    if (_isFreeSpin != _wasFreeSpin) {
        const auto& parsed = ParsedReels();
        const auto route = static_cast<std::size_t>(RouteReelIndex(reelView.ReelIndex()));
        if (route < parsed.size() && parsed[route]) {
            strip = *parsed[route];
        }
    }
    co_await Tasks::ToTask(
        reelView.Spin(anticipated ? _anticipationSpeed : _normalSpeed, _accelerationDuration, strip), token);
}

Tasks::Task<> SlotSpinFlow::SendSpinRequest(Tasks::CancellationToken token) {
    co_await Tasks::ToTask(SlotViewModel->Spin(BetPerLineIndex()), token);
    int multiplier = 0;
    for (const auto& outcome : SlotViewModel->Outcomes()) {
        multiplier += outcome ? outcome->Multiplier() : 0;
    }
    _totalOutcomeMultiplier = multiplier;
    const auto& bets = SlotViewModel->BetsPerLine();
    const int bet = _spinBetPerLineIndex >= 0 && _spinBetPerLineIndex < static_cast<int>(bets.size())
                        ? bets[static_cast<std::size_t>(_spinBetPerLineIndex)]
                        : 0;
    // Uses the bet the spin was started with. A bet of 5 with multipliers 10 and 4 pays 5 × 14 =
    // 70; the cast comes before the product, so a large win is multiplied in 64 bits.
    _payout = static_cast<std::int64_t>(bet) * multiplier;
    std::int64_t jackpot = 0;
    for (const auto& won : SlotViewModel->JackpotPayouts()) {
        // A won jackpot counts with its whole balance, whatever the bet; an empty entry adds
        // nothing.
        jackpot += won ? won->current_balance() : 0;
    }
    _jackpotPayout = jackpot;
    // Set once per answered spin and cleared by FinalizeRoll, so a payout is reported to the model
    // once, however its roll ends.
    _payoutRollPending = true;
    // Stopping is allowed only from here, when the stops and the payout are known.
    SetSlotGameState(SlotClient::SlotGameState::SpinCanBeStopped);
    // The rewards are fetched while the reels still turn. As RunSpin waits for this task, the
    // fetch also holds back the landing.
    if (SlotViewModel->HasUncollectedRewards()) {
        co_await Tasks::ToTask(RewardViewModel->FetchRewards(), token);
    }
}

Tasks::Task<> SlotSpinFlow::LandReels(Tasks::CancellationToken token) {
    const std::vector<ISlotReelView*> reels = ReelViews();
    const auto& stops = SlotViewModel->ReelStops();
    std::vector<Tasks::Task<>> landings;
    // Landings are started together, each with its own delay counted from the same moment, so the
    // gaps add up: with 0.3 seconds between reels they land after 0, 0.3 and 0.6.
    float delay = 0;
    bool anticipation = false;
    for (std::size_t i = 0; i < reels.size(); ++i) {
        const int reelIndex = static_cast<int>(i);
        if (IsAnticipationOnReel(reelIndex)) {
            if (!anticipation) {
                AnticipateReels();
            }
            // Stays set for the reels that follow, which are then sped up and spaced by the
            // anticipation delay as well.
            anticipation = true;
            // The reel's speeding up runs within the delay, so only the rest is added: a duration
            // of 2 with an acceleration of 0.5 adds 1.5. The lower bound of 0 keeps a long
            // acceleration from bringing the landing forward.
            delay += std::max(_anticipationDuration - _accelerationDuration, 0.0f);
        }
        // A reel without a stop in the answer lands on entry 0.
        const int target = i < stops.size() ? stops[i] : 0;
        ISlotReelView* next = i + 1 < reels.size() ? reels[i + 1] : nullptr;
        landings.push_back(LandOneReel(*reels[i], next, target, delay, anticipation, token));
        // After a stop no more gaps are added. A stop that comes later ends the waits through
        // _landingStopped instead.
        delay +=
            _wasSpinStopped ? 0 : (anticipation ? _anticipationDelayBetweenLandings : _delayBetweenLandings);
    }
    co_await Tasks::WhenAll(std::move(landings));
}

Tasks::Task<> SlotSpinFlow::LandOneReel(ISlotReelView& reelView, ISlotReelView* nextReelView, int target,
                                        float delay, bool anticipated, Tasks::CancellationToken token) {
    // The delay runs from the start of landing, while an anticipated reel speeds up.
    std::optional<Tasks::Task<bool>> wait;
    if (delay > 0) {
        // Begins to listen before the reel is sped up, so a stop during the acceleration is not
        // missed and the two times overlap rather than add up.
        wait.emplace(SignalOrTime(_landingStopped, delay, token));
    }
    if (anticipated) {
        co_await SpinReel(reelView, true, token);
    }
    if (wait) {
        co_await std::move(*wait);
    }
    if (anticipated && nextReelView != nullptr) {
        AnticipateReel(*nextReelView);
    }
    co_await LandReel(reelView, target, _landingCurve.get(), _landingDuration,
                      GetReelLandingSound(reelView.ReelIndex()), _reelLandingSoundVolume,
                      _reelLandingSoundDelay, token);
}

Tasks::Task<> SlotSpinFlow::LandReel(ISlotReelView& reelView, int target, const Engine::AnimationCurve* curve,
                                     float duration, std::shared_ptr<Engine::AudioClip> sound, float volume,
                                     float soundDelay, Tasks::CancellationToken token) {
    // Started beside the landing and not after it; soundDelay sets when it is heard during the
    // movement.
    AudioService->PlaySound(std::move(sound), soundDelay, volume);
    co_await Tasks::ToTask(
        reelView.LandToTarget(target, SlotViewModel->CollectionItem(), curve, duration, 1, 0, std::nullopt),
        token);
}

Tasks::Task<> SlotSpinFlow::StopReels() {
    // After a failed spin _spinFinished is still raised, and a series left running would start its
    // next auto-spin from there.
    EndAutoSpin();
    std::vector<Tasks::Task<>> stops;
    for (ISlotReelView* reel : ReelViews()) {
        // Waited for without a cancellation token, so a cancellation does not cut these waits
        // short.
        stops.push_back(Tasks::ToTask(reel->Stop(0)));
    }
    co_await Tasks::WhenAll(std::move(stops));
}

void SlotSpinFlow::PrepareFinalization(bool withError) {
    FinalizePayoutRoll();
    // Taken before the flag moves on to the next spin, because ReelMatrix has to read the strips
    // this spin landed on.
    const bool landedOnFreeSpinStrips = _isFreeSpin;
    // From here the two flags describe the coming spin, and SpinReel compares them to see whether
    // the strips change.
    _isFreeSpin = SlotViewModel->FreeSpinsLeft() > 0;
    _wasFreeSpin = SlotViewModel->FreeSpinsDone() > 0;
    // A failed spin has no result to report, but the flags above still had to be brought up to
    // date.
    if (withError) {
        return;
    }
    AnalyticsEvent::Send(AnalyticsHook::slot_spin,
                         AnalyticsData{{"slot_game_id", SlotGameId()},
                                       {"bet_size", _isFreeSpin ? 0 : _spinBetAmount},
                                       {"total_bet_size", _isFreeSpin ? 0 : TotalBet()},
                                       {"is_auto", _isAutoSpin},
                                       {"win_type", FanfareTypeName(LastFanfareType())},
                                       {"slot_bucks_amount", _payout},
                                       {"slot_reel_matrix", ReelMatrix(landedOnFreeSpinStrips)},
                                       {"player_xp_amount", SlotViewModel->XpReward().Value()}},
                         std::vector<std::string>{"room_name", "round_id"});
    // Free spins were done and none are left, so the series has just ended and its total is
    // reported.
    if (_wasFreeSpin && !_isFreeSpin) {
        AnalyticsEvent::Send(AnalyticsHook::free_spins_result,
                             AnalyticsData{{"slot_game_id", SlotGameId()},
                                           {"bet_size", _spinBetAmount},
                                           {"total_bet_size", TotalBet()},
                                           {"free_spin_count", SlotViewModel->FreeSpinsDone()},
                                           {"free_spin_result", SlotViewModel->FreeSpinsWinnings()}});
    }
}

Tasks::Task<> SlotSpinFlow::FinalizeSpinAsync(bool withError, Tasks::CancellationToken token) {
    // Runs before the model's FinalizeSpin because it reads the spin's figures, such as the stops
    // and the experience reward, from the model. Dispose keeps the same order.
    PrepareFinalization(withError);
    co_await Tasks::ToTask(SlotViewModel->FinalizeSpin(), token);
}

std::string SlotSpinFlow::ReelMatrix(bool freeSpinStrips) const {
    // The landed window in flat cell order: cell row × 5 + reel shows strip entry ReelStops[reel] + row.
    const auto& strips = SlotViewModel->Reels();
    const auto& stops = SlotViewModel->ReelStops();
    const int reelsCount = static_cast<int>(ReelViews().size());
    std::string matrix;
    // Cell 7 is row 1 of reel 2. With a stop of 19 on a strip of 20 it shows entry 0, as 19 + 1
    // wraps round; in free spins of a five-reel game it is read from strip 7.
    for (int cell = 0; cell < ReelsCount * VisibleRowsCount; ++cell) {
        const SlotCell at = SlotCell::FromFlatIndex(cell);
        const auto strip = static_cast<std::size_t>(freeSpinStrips ? at.Reel + reelsCount : at.Reel);
        const auto stop = static_cast<std::size_t>(at.Reel);
        if (strip < strips.size() && !strips[strip].empty() && stop < stops.size()) {
            const int length = static_cast<int>(strips[strip].size());
            matrix += strips[strip][static_cast<std::size_t>(
                SlotGameUtils::NormalizeReelPosition(length, stops[stop] + at.Row))];
        }
        // Added for a cell without a symbol too, so a symbol's place in the text still tells its
        // cell.
        matrix += ",";
    }
    return matrix;
}

Tasks::Task<> SlotSpinFlow::ShowPendingRewards(Tasks::CancellationToken token) {
    if (!SlotViewModel->HasUncollectedRewards()) {
        co_return;
    }
    // The three answers are taken before anything is shown, since showing the rewards may leave
    // nothing pending to ask about.
    const bool collection = RewardViewModel->GetPendingCollectionRewardsCount() > 0;
    const bool levelUp = RewardViewModel->GetPendingLevelUpCount() > 0;
    const bool bonusRound = RewardViewModel->GetPendingSlotRoomBonusRoundReward() != nullptr;
    co_await Tasks::ToTask(RewardViewModel->ShowPendingCollectionRewards(), token);
    co_await Tasks::ToTask(RewardViewModel->ShowPendingSlotRoomBonusRoundReward(), token);
    co_await Tasks::ToTask(RewardViewModel->ShowPendingLevelUpRewards(), token);
    if (collection || levelUp || bonusRound) {
        // Rewards that were shown interrupt an auto-spin series and reset its limit count.
        StopSpin();
    }
}

Tasks::Task<> SlotSpinFlow::DisplayOutcomes(Tasks::CancellationToken token) {
    co_await ShowJackpotSymbols(token);
    UpdateJackpotCounters();
    co_await ShowCollectionItem(token);
    co_await ShowRandomWilds(token);
    // Not waited for: the win animations run beside the fanfare and the roll, and can go on after
    // the spin has ended until StopOutcomeAnimation ends them.
    StartOutcomeAnimation();
    co_await Tasks::Delay(Seconds(_delayBeforeFanfares), token);
    // Called before RollPayout on purpose of order: a fanfare stops the spin, and the roll picks
    // its duration from the flags that this changes.
    Tasks::Task<> fanfare = Tasks::ToTask(PlayFanfare(), token);
    Tasks::Task<> roll = RollPayout(token);
    co_await Tasks::WhenAll(std::move(fanfare), std::move(roll));
}

std::shared_ptr<ISlotSymbolView> SlotSpinFlow::SymbolAt(SlotCell cell) const {
    const std::vector<ISlotReelView*> reels = ReelViews();
    // A column without a live reel view gives null, which StartOutcomeAnimation leaves out of its
    // map.
    if (cell.Reel < 0 || cell.Reel >= static_cast<int>(reels.size())) {
        return nullptr;
    }
    return reels[static_cast<std::size_t>(cell.Reel)]->GetSymbolForVisiblePosition(cell.Row);
}

void SlotSpinFlow::StartOutcomeAnimation() {
    const auto& outcomes = SlotViewModel->Outcomes();
    if (outcomes.empty()) {
        return;
    }
    StopOutcomeAnimation();
    for (const auto& outcome : outcomes) {
        for (const SlotCell& cell : outcome->Combination()) {
            const std::pair<int, int> key{cell.Reel, cell.Row};
            // Outcomes can share a cell; its view is looked up once and serves them all. The map
            // keeps shared pointers, so the views live as long as they may be animated.
            if (_outcomeAnimationMap.contains(key)) {
                continue;
            }
            if (std::shared_ptr<ISlotSymbolView> symbol = SymbolAt(cell)) {
                _outcomeAnimationMap.emplace(key, std::move(symbol));
            }
        }
    }
    _outcomeAnimation = RunOutcomeAnimation(CancelWithService());
}

Tasks::Task<> SlotSpinFlow::RunOutcomeAnimation(Tasks::CancellationToken token) {
    co_await AnimateAllOutcomes(token);
    co_await Tasks::NextFrame(token);
    // The outcomes are shown one by one only when the game is at rest. In a series, or after a
    // stop, showing them together is enough.
    if (_isAutoSpin || _isFreeSpin || _wasSpinStopped) {
        co_return;
    }
    co_await AnimateEachOutcome(token);
}

Tasks::Task<> SlotSpinFlow::PlayWinAnimations(const std::vector<SlotCell>& cells,
                                              Tasks::CancellationToken token) {
    std::vector<ISlotSymbolView*> played;
    std::vector<Tasks::Task<>> animations;
    for (const SlotCell& cell : cells) {
        // A view is played once per call, though it may be found again through a cell shared by
        // two outcomes or through another cell that maps to the same view. Cells without a view
        // are passed over.
        const auto found = _outcomeAnimationMap.find({cell.Reel, cell.Row});
        if (found == _outcomeAnimationMap.end() ||
            std::find(played.begin(), played.end(), found->second.get()) != played.end()) {
            continue;
        }
        played.push_back(found->second.get());
        animations.push_back(Tasks::ToTask(found->second->PlayWinAnim(_muteOutcomeAnimationSound), token));
    }
    co_await Tasks::WhenAll(std::move(animations));
}

Tasks::Task<> SlotSpinFlow::AnimateAllOutcomes(Tasks::CancellationToken token) {
    const auto& outcomes = SlotViewModel->Outcomes();
    if (_linesView != nullptr) {
        _linesView->SpawnLines(outcomes);
    }
    _muteOutcomeAnimationSound = false;
    std::vector<SlotCell> cells;
    for (const auto& outcome : outcomes) {
        cells.insert(cells.end(), outcome->Combination().begin(), outcome->Combination().end());
    }
    co_await PlayWinAnimations(cells, token);
}

Tasks::Task<> SlotSpinFlow::AnimateEachOutcome(Tasks::CancellationToken token) {
    // The outcomes of this spin, kept: the cycle runs until the next spin stops it.
    const std::vector<std::shared_ptr<const ISlotOutcome>> outcomes = SlotViewModel->Outcomes();
    // Has no end of its own: the loop runs until its task is dropped or cancelled.
    while (!outcomes.empty()) {
        for (const auto& outcome : outcomes) {
            if (_linesView != nullptr) {
                _linesView->DespawnLines();
                // Lines are drawn for regular outcomes only; for other types the former line is
                // removed and just the symbols play.
                if (outcome->SlotOutcomeType() == SlotClient::SlotOutcomeType::Regular) {
                    _linesView->SpawnLine(outcome->PaylineIndex(), outcome->Payline());
                }
            }
            co_await PlayWinAnimations(outcome->Combination(), token);
            // This wait also keeps the program alive: when an outcome has no view to animate, the
            // call above can finish at once, and the loop would otherwise spin without giving the
            // frame back.
            co_await Tasks::NextFrame(token);
            // Sound goes with the joint animation and the first outcome of the cycle. From the
            // second on it is muted, as the cycle would repeat it without end.
            _muteOutcomeAnimationSound = true;
        }
    }
}

void SlotSpinFlow::StopOutcomeAnimation() {
    // The task goes first, so it cannot draw new lines after they have been removed below.
    _outcomeAnimation = Tasks::Task<>();
    if (_linesView != nullptr) {
        _linesView->DespawnLines();
    }
    _outcomeAnimationMap.clear();
}

Tasks::Task<> SlotSpinFlow::RollPayout(Tasks::CancellationToken token) {
    const float duration =
        _isAutoSpin || _isFreeSpin || _wasSpinStopped ? _autoSpinPayoutRollDuration : _payoutRollDuration;
    _rollingPayout.SetValueAndForceNotify(0);
    // If a roll is still running, no second one is started and this call only waits for its end.
    if (!_payoutRollTweener.IsActive()) {
        const std::int64_t left = TotalPayout() - _rollingPayout.Value();
        // With nothing to roll, the payout is settled at once. It must return here, because
        // _payoutRollFinished is raised only when a tween completes and the wait below would not
        // end.
        if (duration <= 0 || left < 1) {
            FinalizeRoll();
            co_return;
        }
        _lastContainerRollValue = 0;
        SlotViewModel->StartPayoutRoll();
        _payoutRollTweener =
            Tween::Value<float>(
                0, 1, duration,
                [this, left](float t) {
                    // Rounded up, so the counter leaves 0 early: with 3 to roll, t = 0.1 already
                    // shows 1, and t = 1 gives exactly 3.
                    const auto value = static_cast<std::int64_t>(std::ceil(static_cast<double>(left) * t));
                    // The counter moves only upwards; a step that gives the same or a lower value
                    // is not published.
                    if (value > _rollingPayout.Value()) {
                        _rollingPayout.SetValue(value);
                    }
                    const double now = Object().World()->Loop().Time();
                    // The counter changes with the tween, but the model is told at most once per
                    // set delay and gets the difference: 40 told before and 65 shown now sends 25.
                    if (now - _lastPayoutContainerRollTime >= _payoutContainerRollDelay) {
                        _lastPayoutContainerRollTime = now;
                        const std::int64_t increment = _rollingPayout.Value() - _lastContainerRollValue;
                        if (increment > 0) {
                            _lastContainerRollValue = _rollingPayout.Value();
                            SlotViewModel->RollPayout(increment);
                        }
                    }
                })
                .SetTarget(*this)
                .OnComplete([this] {
                    // The payout is settled and the handle cleared before the signal, so code
                    // resumed by the signal finds a finished roll.
                    FinalizeRoll();
                    _payoutRollTweener = Tween::Tweener();
                    _payoutRollFinished.OnNext(Rx::Unit{});
                });
    }
    co_await Tasks::ToTask(_payoutRollFinished.First(), token);
}

void SlotSpinFlow::FinalizePayoutRoll() {
    if (_payoutRollTweener.IsActive()) {
        // The tween's completion handler settles the payout, so FinalizeRoll is not called from
        // here as well.
        _payoutRollTweener.Complete();
        return;
    }
    FinalizeRoll();
}

void SlotSpinFlow::FinalizeRoll() {
    // The roll's end, PrepareFinalization and Dispose can each lead here for the same spin; the
    // flag lets just the first of them report. A payout of 0 is not reported.
    if (!_payoutRollPending || TotalPayout() <= 0) {
        return;
    }
    // Cleared before the model is called, so a call that comes back here from the model does
    // nothing.
    _payoutRollPending = false;
    SlotViewModel->FinalizePayoutRoll(TotalPayout());
    _rollingPayout.SetValue(TotalPayout());
}

}  // namespace Tovak::SlotClient
