/*
 * Runs a solo game's spin from payment to finalisation as one coroutine, SpinSequence, started by
 * StartSpin. It pays, lets RunSpin turn the reels while the host answers, lands them and shows the
 * wins, then finalises and raises _spinFinished. One frame later OnSpinFinished closes the game,
 * starts the next automatic or free spin, or leaves it to the player. The steps share flags:
 * _isAutoSpin and _isFreeSpin choose timing and follow-up, and _isFreeSpin also chooses the
 * strips. The game state guards the entry points, as Spin needs Idle and a manual Stop needs
 * SpinCanBeStopped.
 */
#include "slots/solo/SoloSpinFlow.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IAudioService.h"
#include "framework/logging/Log.h"
#include "platform/core/Random.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/ToTask.h"
#include "platform/tasks/Try.h"
#include "platform/tasks/WhenAll.h"
#include "slots/contracts/ISlotLimitService.h"
#include "slots/contracts/ISlotViewModel.h"
#include "slots/contracts/solo/ISlotGameContainerService.h"

namespace Tovak::Slots {

using Framework::AnalyticsData;
using Framework::AnalyticsEvent;
using Framework::AnalyticsHook;
using Framework::Log;

namespace {

Core::TimeSpan Seconds(float seconds) {
    return Core::TimeSpan::FromSeconds(seconds);
}

// True when the signal came before the time ran out.
Tasks::Task<bool> SignalOrTime(Rx::Observable<Rx::Unit> signal, float seconds,
                               Tasks::CancellationToken token) {
    // Amb follows whichever source speaks first and drops the other. A signal that ends without a
    // value is read as false below, the same as running out of time.
    const Rx::Observable<bool> first =
        signal.Select([](const Rx::Unit&) { return true; })
            .Amb(Rx::Observable<>::Timer(Seconds(seconds)).Select([](std::int64_t) { return false; }));
    const std::optional<bool> signalled = co_await Tasks::ToTask(first, token);
    co_return signalled.value_or(false);
}

}  // namespace

void SoloSpinFlow::Initialize() {
    _payoutRoll =
        std::make_unique<SlotPayoutRoll>(*this, SlotGameContainerService, _payoutContainerRollDelay);
    ABaseSlotGameService::Initialize();
    // The frame's delay lets SpinSequence set its last state and return before the handler closes
    // the game or starts another spin.
    _spinFinished.DelayFrame(1).Subscribe([this] { OnSpinFinished(); }).AddTo(*DisposeWithService);
    _isFreeSpin = SlotGameContainerService->FreeSpinsLeft() > 0;
}

void SoloSpinFlow::Dispose() {
    if (_payoutRoll) {
        // Pays out a win still rolling: if 500 was half shown, the full 500 is credited.
        _payoutRoll->Finalize();
    }
    if (_spinTask.IsValid() && !_spinTask.IsCompleted()) {
        // The cancelled spin's finalisation runs on alone: the host gives back what it held.
        _spinTask = Tasks::Task<>();
        // Its own call to the roll's Finalize finds nothing pending, as the payout was credited
        // above.
        PrepareFinalization(false);
        (void)SlotGameContainerService->FinalizeSpin().Subscribe();
        StopReels();
    }
    _endingSpinTasks.clear();
    _outcomeAnimation.Stop();
    ABaseSlotGameService::Dispose();
}

Rx::ReadOnlyReactiveProperty<int> SoloSpinFlow::RollingPayout() const {
    // Stands in until Initialize has made the roll, so callers can read 0 at any time.
    static const Rx::ReactiveProperty<int> none{0};
    return _payoutRoll ? _payoutRoll->Rolling() : none;
}

bool SoloSpinFlow::BindReels() {
    const std::vector<ISoloReelView*> reels = ReelViews();
    const std::size_t strips = SlotGameContainerService->Reels().size();
    // More strips than reels is allowed: the ones after the first set serve free spins, see
    // RouteReelIndex.
    if (strips < reels.size()) {
        Log::Error("Reels count in config less then from slot game: ConfigReelsCount=" +
                   std::to_string(strips) + ", SlotReelsCount=" + std::to_string(reels.size()));
        return false;
    }
    for (std::size_t i = 0; i < reels.size(); ++i) {
        const auto route = static_cast<std::size_t>(RouteReelIndex(static_cast<int>(i)));
        // The route is never below i, so the range check on it covers the plain strip too. Both
        // must have cells, though only the routed one is bound here.
        if (route >= ParsedReels().size() || ParsedReels()[route].empty() || ParsedReels()[i].empty()) {
            Log::Error("Reel " + std::to_string(i) + " is null or has zero items");
            return false;
        }
        reels[i]->Bind(*this, ParsedReels()[route], static_cast<int>(i));
    }
    if (_linesView != nullptr) {
        _linesView->Prepare(LinesCount());
    }
    return true;
}

int SoloSpinFlow::RouteReelIndex(int reelIndex) const {
    // With 5 reels, reel 2 reads strip 2 in a normal spin and strip 7 in a free one.
    return _isFreeSpin ? reelIndex + static_cast<int>(ReelViews().size()) : reelIndex;
}

int SoloSpinFlow::GetInitialReelPosition(int reelIndex) {
    if (reelIndex < 0 || reelIndex >= static_cast<int>(ParsedReels().size()) ||
        ParsedReels()[static_cast<std::size_t>(reelIndex)].empty()) {
        return 0;
    }
    return Core::Random::Shared().Next(
        static_cast<int>(ParsedReels()[static_cast<std::size_t>(reelIndex)].size()));
}

void SoloSpinFlow::Spin(bool isAutoSpin) {
    if (SlotGameState() != Slots::SlotGameState::Idle) {
        return;
    }
    _isAutoSpin = isAutoSpin;
    if (isAutoSpin) {
        AnalyticsEvent::Send(AnalyticsHook::auto_spin_on, AnalyticsData{{"slot_game_id", SlotGameId()}});
    }
    StartSpin();
}

void SoloSpinFlow::StartSpin() {
    // A spin that ends by making the game Idle may be followed at once by a new one from inside it: its
    // handle is kept until it has returned.
    std::erase_if(_endingSpinTasks, [](const Tasks::Task<>& task) { return task.IsCompleted(); });
    if (_spinTask.IsValid()) {
        _endingSpinTasks.push_back(std::move(_spinTask));
    }
    _spinTask = SpinSequence(CancelWithService());
}

void SoloSpinFlow::OnSpinFinished() {
    // The limit closes the game only after an auto-spin series reached it, not after a manual spin.
    if (_shouldBeForceClosed || (_spinWasAuto && !SlotLimitService->AutoSpinAvailable())) {
        Close();
        return;
    }
    // A failed spin is not followed by another on its own.
    if (!_spinFailed && (_isAutoSpin || _isFreeSpin)) {
        // By now PrepareFinalization has refreshed _isFreeSpin, so it tells whether the next spin
        // is free, not whether the last one was.
        StartSpin();
    }
}

void SoloSpinFlow::Stop() {
    SlotLimitService->Reset();
    // Ends the series but lets the current spin go on. The signal is not raised, so a wait already
    // begun in SpinReels runs to its timeout, while one not yet begun is skipped through the flag.
    if (_isAutoSpin && !_isFreeSpin) {
        StopAutoSpin();
        _wasSpinStopped = true;
        return;
    }
    if (SlotGameState() == Slots::SlotGameState::SpinCanBeStopped) {
        // Both are needed: the flag serves reels still accelerating, when nothing listens to the
        // signal yet, and the signal ends a wait already running.
        _wasSpinStopped = true;
        _spinStopped.OnNext(Rx::Unit{});
    }
}

void SoloSpinFlow::StopAutoSpin() {
    // The early return keeps auto_spin_off to one event per series, though several paths call
    // this.
    if (!_isAutoSpin) {
        return;
    }
    _isAutoSpin = false;
    AnalyticsEvent::Send(AnalyticsHook::auto_spin_off, AnalyticsData{{"slot_game_id", SlotGameId()}});
}

void SoloSpinFlow::StopReels() {
    StopAutoSpin();
    for (ISoloReelView* reel : ReelViews()) {
        reel->StopAtOnce();
    }
}

Tasks::Task<> SoloSpinFlow::SpinSequence(Tasks::CancellationToken token) {
    // Remembered apart from _isAutoSpin, which the player may switch off mid-spin; OnSpinFinished
    // still has to apply the limit then.
    _spinWasAuto = _isAutoSpin;
    _spinFailed = false;
    if (_isAutoSpin) {
        if (!SlotLimitService->AutoSpinAvailable()) {
            // No spin is made: nothing was paid, so nothing is finalised.
            StopReels();
            SetSlotGameState(Slots::SlotGameState::Idle);
            co_return;
        }
        SlotLimitService->AddSpinToCount();
        _onStartSpin.Raise();
    }
    OnStartSpinAny.Raise(_isAutoSpin);
    _wasSpinStopped = false;
    // The previous spin's wins stop and take their lines away.
    _outcomeAnimation.Stop();
    SetSlotGameState(Slots::SlotGameState::SpinStarted);
    // The price is for all lines: 5 per line on 20 lines costs 100. On refusal nothing is
    // finalised and _spinFinished is not raised, so no spin follows.
    if (!SlotGameContainerService->PayForSpin(BetPerLine() * LinesCount(), _isFreeSpin)) {
        StopAutoSpin();
        _spinWasAuto = false;
        SetSlotGameState(Slots::SlotGameState::Idle);
        co_return;
    }
    OnSpinPaid();
    // Fixed for the whole spin, so that choosing another bet meanwhile does not alter the request,
    // the payout or the analytics.
    _spinBetPerLineIndex = BetPerLineIndex();
    _spinBetPerLine = BetPerLine();
    _totalOutcomeMultiplier = 0;

    // Try turns a failure into a value because C++ forbids co_await inside a catch handler, and
    // the failure path has to await FinalizeSpin.
    const Tasks::Outcome<void> spun = co_await Tasks::Try(RunSpin(token));
    if (!spun.Succeeded()) {
        // Cancellation comes with the service's end, and Dispose does the finalising, so nothing
        // more is done here.
        if (spun.IsCanceled()) {
            std::rethrow_exception(spun.Error());
        }
        try {
            std::rethrow_exception(spun.Error());
        } catch (const SlotClient::SpinRequestErrorException&) {
            // The host has shown its error.
        } catch (...) {
            Log::Error(std::current_exception());
        }
        // Finalised once, without "slot_spin"; the series ends here and no spin follows by itself.
        _spinFailed = true;
        co_await FinalizeSpin(true, token);
        StopReels();
        _spinFinished.OnNext(Rx::Unit{});
        // Loading keeps Spin from being accepted during the frame before OnSpinFinished closes the
        // game.
        SetSlotGameState(_shouldBeForceClosed ? Slots::SlotGameState::Loading : Slots::SlotGameState::Idle);
        co_return;
    }

    // The host's count is asked because _isFreeSpin still describes the current spin. The last
    // free spin of a manual game therefore gets no pause.
    if (_isAutoSpin || (_isFreeSpin && SlotGameContainerService->FreeSpinsLeft() > 0)) {
        co_await Tasks::Delay(Seconds(_autoSpinNextSpinDelay), token);
    }
    co_await FinalizeSpin(false, token);
    _spinFinished.OnNext(Rx::Unit{});
    // When another spin follows by itself the state stays off Idle, so a Spin call cannot slip in
    // between.
    if (!_isAutoSpin && !_isFreeSpin && !_shouldBeForceClosed) {
        SetSlotGameState(Slots::SlotGameState::Idle);
    }
}

Tasks::Task<> SoloSpinFlow::RunSpin(Tasks::CancellationToken token) {
    // Landing needs both the reels at full speed and the host's stops, so the slower of the two
    // sets the pace.
    co_await Tasks::WhenAll(SpinReels(token), SendSpinRequest(token));
    SetSlotGameState(Slots::SlotGameState::SpinLanding);
    co_await LandReels(token);
    co_await Tasks::NextFrame(token);
    co_await DisplayOutcomes(token);
    co_await Tasks::NextFrame(token);
}

Tasks::Task<> SoloSpinFlow::SpinReels(Tasks::CancellationToken token) {
    std::vector<Tasks::Task<>> spins;
    const std::vector<ISoloReelView*> reels = ReelViews();
    for (std::size_t i = 0; i < reels.size(); ++i) {
        spins.push_back(SpinReel(*reels[i], static_cast<int>(i), false, token));
    }
    co_await Tasks::WhenAll(std::move(spins));
    // Once every reel is at speed the player has up to _spinStopTimeout to stop the spin. The
    // fixed delay after it applies in either case.
    if (!_wasSpinStopped) {
        co_await SignalOrTime(_spinStopped, _spinStopTimeout, token);
    }
    co_await Tasks::Delay(Seconds(_spinDurationAfterStop), token);
}

Tasks::Task<> SoloSpinFlow::SpinReel(ISoloReelView& reel, int reelIndex, bool isAnticipation,
                                     Tasks::CancellationToken token) {
    // The loop's pitch rises with the speed: 30 against a normal 20 plays at 1.5. A normal speed
    // of 0 would divide by zero, so the pitch stays 1.
    const float pitch = isAnticipation && _normalSpeed > 0 ? _anticipationSpeed / _normalSpeed : 1.0F;
    reel.SetSpinSound(_reelSpinSound, _reelSpinSoundVolume, pitch);
    // Anticipation calls this on a reel already turning, which must not sound like a fresh start.
    if (!reel.IsSpinning()) {
        AudioService->PlaySound(_reelSpinStartSound, 0, 1);
    }
    const ISoloReelView::Strip* switchTo = nullptr;
    // Strips change only where free play begins or ends. On the first free spin _isFreeSpin is
    // true and _wasFreeSpin false, so the reel moves to its free strip; on the first normal spin
    // afterwards the values are reversed and it moves back. Otherwise null keeps the current
    // strip.
    if (_isFreeSpin != _wasFreeSpin) {
        const auto route = static_cast<std::size_t>(RouteReelIndex(reelIndex));
        if (route < ParsedReels().size() && !ParsedReels()[route].empty()) {
            switchTo = &ParsedReels()[route];
        }
    }
    co_await Tasks::ToTask(
        reel.Spin(isAnticipation ? _anticipationSpeed : _normalSpeed, _accelerationDuration, switchTo),
        token);
}

Tasks::Task<> SoloSpinFlow::SendSpinRequest(Tasks::CancellationToken token) {
    co_await Tasks::ToTask(SlotGameContainerService->Spin(_spinBetPerLineIndex), token);
    int multiplier = 0;
    // The outcomes are read only after the host has answered. A null one adds 0.
    for (const auto& outcome : SlotGameContainerService->Outcomes()) {
        multiplier += outcome ? outcome->Multiplier() : 0;
    }
    _totalOutcomeMultiplier = multiplier;
    const std::vector<int> bets = SlotGameContainerService->BetsPerLine();
    const int bet = _spinBetPerLineIndex >= 0 && _spinBetPerLineIndex < static_cast<int>(bets.size())
                        ? bets[static_cast<std::size_t>(_spinBetPerLineIndex)]
                        : 0;
    // A bet of 5 with multipliers 10 and 4 pays 70. The payout is set before the state below
    // admits a stop.
    _payoutRoll->Begin(bet * multiplier);
    SetSlotGameState(Slots::SlotGameState::SpinCanBeStopped);
}

// Starts every landing at once, each with its own growing delay. With 0.3 between landings, three
// reels wait 0, 0.3 and 0.6 seconds.
Tasks::Task<> SoloSpinFlow::LandReels(Tasks::CancellationToken token) {
    const std::vector<ISoloReelView*> reels = ReelViews();
    const std::vector<int>& stops = SlotGameContainerService->ReelStops();
    std::vector<Tasks::Task<>> landings;
    float delay = 0;
    bool anticipation = false;
    for (std::size_t i = 0; i < reels.size(); ++i) {
        const int reelIndex = static_cast<int>(i);
        if (IsAnticipationOnReel(reelIndex)) {
            anticipation = true;
            // The ramp is subtracted because LandReel awaits it before the delay. With an
            // anticipation of 2 and a ramp of 0.5, a reel due at 0.6 waits 2.1 after its ramp and
            // lands at 2.6, 2 seconds later than usual. The flag stays set, so the reels after it
            // speed up as well.
            delay += std::max(_anticipationDuration - _accelerationDuration, 0.0F);
        }
        // A reel for which the host gave no stop lands on position 0.
        const int target = i < stops.size() ? stops[i] : 0;
        landings.push_back(LandReel(*reels[i], reelIndex, target, delay, anticipation, token));
        delay += _delayBetweenLandings;
    }
    co_await Tasks::WhenAll(std::move(landings));
}

Tasks::Task<> SoloSpinFlow::LandReel(ISoloReelView& reel, int reelIndex, int target, float delay,
                                     bool isAnticipation, Tasks::CancellationToken token) {
    if (isAnticipation) {
        OnReelAnticipation(reelIndex);
        co_await SpinReel(reel, reelIndex, true, token);
    }
    if (delay > 0) {
        co_await Tasks::Delay(Seconds(delay), token);
    }
    // Requested before the landing is awaited, because afterwards the reel already stands still.
    AudioService->PlaySound(GetReelLandingSound(reelIndex), _reelLandingSoundDelay, _reelLandingSoundVolume);
    co_await Tasks::ToTask(reel.Land(target, _landingCurve.get(), _landingDuration), token);
}

Tasks::Task<> SoloSpinFlow::DisplayOutcomes(Tasks::CancellationToken token) {
    if (SlotGameContainerService->Outcomes().empty()) {
        co_return;
    }
    // Not awaited: the animation runs on beside the flow until the next spin or Dispose stops it.
    // It cycles only when no spin follows by itself.
    _outcomeAnimation.Start(Symbols(), ReelViews(), _linesView, SlotGameContainerService->Outcomes(),
                            !_isAutoSpin && !_isFreeSpin);
    co_await Tasks::Delay(Seconds(_delayBeforeFanfares), token);
    // The spin goes on when both the fanfare and the roll have ended.
    co_await Tasks::WhenAll(
        PlayFanfare(token),
        _payoutRoll->Roll(_isAutoSpin || _isFreeSpin ? _autoSpinPayoutRollDuration : _payoutRollDuration,
                          token));
}

Tasks::Task<> SoloSpinFlow::PlayFanfare(Tasks::CancellationToken token) {
    const int index = SelectFanfare();
    // An index outside the list or an empty slot means no fanfare, and the roll runs alone.
    if (index < 0 || index >= static_cast<int>(_fanfares.size()) ||
        _fanfares[static_cast<std::size_t>(index)] == nullptr) {
        co_return;
    }
    ISoloFanfareView& fanfare = *_fanfares[static_cast<std::size_t>(index)];
    fanfare.Activate();
    // The timeout keeps a fanfare that does not report its end from holding up the spin.
    if (!co_await SignalOrTime(fanfare.AnimationFinished(), _fanfareTimeout, token)) {
        Log::Error("Fanfare " + fanfare.Name() + " lasted more then " + fmt::format("{}", _fanfareTimeout) +
                   " seconds");
        fanfare.Deactivate();
    }
}

void SoloSpinFlow::PrepareFinalization(bool withError) {
    // Everything in this method is synchronous, so Dispose can run it without a coroutine. The
    // payout is credited first, ahead of the host's own finalisation.
    _payoutRoll->Finalize();
    // From here _isFreeSpin speaks of the next spin and _wasFreeSpin of those already done. Both
    // are refreshed after a failure too, since the next spin picks its strips by them.
    _isFreeSpin = SlotGameContainerService->FreeSpinsLeft() > 0;
    _wasFreeSpin = SlotGameContainerService->FreeSpinsDone() > 0;
    if (withError) {
        return;
    }
    AnalyticsEvent::Send(AnalyticsHook::slot_spin,
                         AnalyticsData{{"slot_game_id", SlotGameId()},
                                       {"bet_size", _isFreeSpin ? 0 : _spinBetPerLine},
                                       {"coins_won", Payout()}},
                         std::vector<std::string>{"round_id"});
    // True when a series has just run out: 10 done and 0 left sends the summary, 3 done and 7 left
    // does not.
    if (_wasFreeSpin && !_isFreeSpin) {
        AnalyticsEvent::Send(
            AnalyticsHook::free_spins_result,
            AnalyticsData{{"slot_game_id", SlotGameId()},
                          {"bet_size", _spinBetPerLine},
                          {"free_spin_count", SlotGameContainerService->FreeSpinsDone()},
                          {"free_spin_result", SlotGameContainerService->FreeSpinsWinnings()}});
    }
}

Tasks::Task<> SoloSpinFlow::FinalizeSpin(bool withError, Tasks::CancellationToken token) {
    // The free-spin counts are read here, before the host is asked to finalise.
    PrepareFinalization(withError);
    co_await Tasks::ToTask(SlotGameContainerService->FinalizeSpin(), token);
}

}  // namespace Tovak::Slots
