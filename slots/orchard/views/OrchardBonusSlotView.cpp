/*
 * Runs a spin as a chain of coroutines and passes the player's qualification on to the progress
 * view. Spin stores the stops and StartSpin launches RunSpin, which wraps SpinSteps: the result is
 * worked out first, then the reels start, land and show a win. _slotGameState is the gate, as Spin
 * is ignored unless it is Idle, and RunSpin restores Idle unless the view is being destroyed.
 * _reelStops is read throughout, a stop of 1 counting as a hit, and decides both the win and which
 * reels are anticipated. OnStart has to build the symbol caches and the reels before a spin.
 */
#include "slots/orchard/views/OrchardBonusSlotView.h"

#include <algorithm>

#include "framework/contracts/IAudioService.h"
#include "framework/logging/Log.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/ToTask.h"
#include "platform/tasks/Try.h"
#include "platform/tasks/WhenAll.h"
#include "slots/contracts/ISlotSymbolView.h"
#include "slots/contracts/ISlotViewModel.h"
#include "slots/engine/SlotGameUtils.h"

namespace Tovak::SlotClient {

using Framework::Log;

namespace {

Core::TimeSpan Seconds(float seconds) {
    return Core::TimeSpan::FromSeconds(static_cast<double>(seconds));
}

}  // namespace

// Only the set-up listed here is carried over. Spin tasks, the game state, the parsed reels and
// the symbol caches are left out, so a copy builds its own in OnStart. A new field that is filled
// in by the template has to be added to this list, or copies will fall back to its default.
OrchardBonusSlotView::OrchardBonusSlotView(const OrchardBonusSlotView& other)
    : ADisposableView(other),
      _reelViews(other._reelViews),
      _symbolSettings(other._symbolSettings),
      _normalSpeed(other._normalSpeed),
      _anticipationSpeed(other._anticipationSpeed),
      _accelerationDuration(other._accelerationDuration),
      _spinDurationAfterStop(other._spinDurationAfterStop),
      _landingCurve(other._landingCurve),
      _landingDuration(other._landingDuration),
      _anticipationDuration(other._anticipationDuration),
      _delayBetweenStarts(other._delayBetweenStarts),
      _delayBetweenLandings(other._delayBetweenLandings),
      _reelSpinSound(other._reelSpinSound),
      _reelSpinStartSound(other._reelSpinStartSound),
      _reelLandingSound(other._reelLandingSound),
      _anticipationSound(other._anticipationSound),
      _reelSpinSoundVolume(other._reelSpinSoundVolume),
      _reelLandingSoundVolume(other._reelLandingSoundVolume),
      _reelAnticipationSoundVolume(other._reelAnticipationSoundVolume),
      _reelLandingSoundDelay(other._reelLandingSoundDelay),
      _symbolPoolRoot(other._symbolPoolRoot),
      _reelsAnticipationView(other._reelsAnticipationView),
      _progressView(other._progressView) {}

const std::vector<std::vector<std::string>>& OrchardBonusSlotView::Reels() {
    // The strips are built on the first call and kept, so the returned reference stays valid. Each
    // has eight places: its letter at 0, 2, 4, 6 and 7 and "Empty" at 1, 3 and 5.
    static const std::vector<std::vector<std::string>> reels = [] {
        std::vector<std::vector<std::string>> strips;
        for (const char* letter : {"B", "I", "N", "G", "O"}) {
            strips.push_back({letter, "Empty", letter, "Empty", letter, "Empty", letter, letter});
        }
        return strips;
    }();
    return reels;
}

// References that find no reel are left out, so a position in the result counts the reels found.
std::vector<SlotReelView*> OrchardBonusSlotView::Views() const {
    std::vector<SlotReelView*> views;
    for (const Engine::Ref<SlotReelView>& reel : _reelViews) {
        if (SlotReelView* view = reel.Get()) {
            views.push_back(view);
        }
    }
    return views;
}

void OrchardBonusSlotView::OnStart() {
    ADisposableView::OnStart();
    // The order matters: BuildSymbolCaches dereferences the factory, and InitializeReels needs the
    // caches to turn symbol codes into indexes. Idle is set last, once the reels have been given
    // their strips.
    _poolFactory = std::make_unique<SymbolViewPoolFactory>(_instantiator);
    BuildSymbolCaches();
    // On destruction the looping sound is ended and the handles of the running, earlier and
    // win-animation tasks are dropped, as those coroutines work on this view's members.
    DisposeOnDestroy().Add(Rx::Disposable::Create([this] {
        EndAnticipationSound();
        _spinTask = Tasks::Task<>();
        _endingSpinTasks.clear();
        StopOutcomeAnimation();
    }));
    InitializeReels();
    _slotGameState = SlotClient::SlotGameState::Idle;
}

void OrchardBonusSlotView::BuildSymbolCaches() {
    // The first callback gives the same pool root whatever the symbol index, and the second
    // answers false for a blank setting.
    _symbolCaches.Build(
        _symbolSettings, *_poolFactory, [this](int) { return _symbolPoolRoot.Get(); },
        [](const ISymbolSettings& setting) { return !setting.IsBlankSymbol(); });
}

void OrchardBonusSlotView::InitializeReels() {
    const std::vector<const ISymbolSettings*> settings = _symbolCaches.Usable(_symbolSettings);
    const auto& strips = Reels();
    _parsedReels.clear();
    for (std::size_t r = 0; r < strips.size(); ++r) {
        _parsedReels.emplace_back(
            SlotGameUtils::ParseReel(static_cast<int>(r), strips[r], _symbolCaches.CodeToIndex(), settings));
    }
    const std::vector<SlotReelView*> views = Views();
    // Having more strips than reels is fine and the extra ones go unused. Fewer would make the
    // loop below read past the end of _parsedReels, so it stops here with an error.
    if (strips.size() < views.size()) {
        Log::Error("Reels count in config less then from slot game: ConfigReelsCount=" +
                   std::to_string(strips.size()) + ", SlotReelsCount=" + std::to_string(views.size()));
        return;
    }
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (!_parsedReels[i] || _parsedReels[i]->empty()) {
            Log::Error("Reel " + std::to_string(i) + " is null or has zero items");
            return;
        }
        views[i]->Initialize(*this, *_parsedReels[i], static_cast<int>(i));
    }
}

void OrchardBonusSlotView::OnLateUpdate() {
    for (SlotReelView* reel : Views()) {
        reel->LateSymbolUpdate();
    }
}

std::shared_ptr<ISlotSymbolView> OrchardBonusSlotView::SpawnSymbol(int symbolIndex) {
    return _symbolCaches.Spawn(symbolIndex);
}

void OrchardBonusSlotView::DespawnSymbol(const std::shared_ptr<ISlotSymbolView>& symbolView) {
    _symbolCaches.Despawn(symbolView);
}

const ISymbolSettings* OrchardBonusSlotView::GetSettingsForSymbol(int symbolIndex) const {
    // The index is a position in _symbolSettings. With the six settings that Build adds, 0 to 5
    // are found, while -1 or 6 gives null.
    if (symbolIndex < 0 || symbolIndex >= static_cast<int>(_symbolSettings.size())) {
        return nullptr;
    }
    return _symbolSettings[static_cast<std::size_t>(symbolIndex)].get();
}

int OrchardBonusSlotView::GetRandomSymbolCache() {
    return _symbolCaches.Random();
}

void OrchardBonusSlotView::Spin(const std::vector<int>& reelStops) {
    // A request during a spin is dropped, not queued. The stops are stored only after this test,
    // because the running spin is still reading the old ones.
    if (_slotGameState != SlotClient::SlotGameState::Idle) {
        return;
    }
    _reelStops = reelStops;
    StartSpin();
}

void OrchardBonusSlotView::StartSpin() {
    StopOutcomeAnimation();
    // The state changes before the event is raised, so a listener that calls Spin from
    // _onStartSpin is turned away.
    _slotGameState = SlotClient::SlotGameState::SpinStarted;
    _totalOutcomeMultiplier = 0;
    _onStartSpin->Raise();
    // A spin started from inside the last one's stop keeps that one's handle until it has returned.
    std::erase_if(_endingSpinTasks, [](const Tasks::Task<>& task) { return task.IsCompleted(); });
    if (_spinTask.IsValid()) {
        _endingSpinTasks.push_back(std::move(_spinTask));
    }
    // The linked source is cancelled either by OnDisable or by the view's destruction, and each
    // spin gets a fresh one, so an earlier cancellation cannot reach it.
    _spinCancel = Tasks::CancellationTokenSource::CreateLinkedTokenSource({CancelOnDestroy()});
    _spinTask = RunSpin(_spinCancel.Token());
}

void OrchardBonusSlotView::OnDisable() {
    Framework::ADisposableView::OnDisable();
    // While _onStopSpin is being raised the task has not completed but the state is already Idle,
    // so a spin that is over is not cancelled.
    if (_slotGameState != SlotClient::SlotGameState::Idle && _spinTask.IsValid() &&
        !_spinTask.IsCompleted()) {
        _spinCancel.Cancel();
    }
}

// A reel is anticipated when it is the fourth or later and all the reels before it stop on 1. With
// stops 1, 1, 1, 0, 1 reel 3 is anticipated and reel 4 is not, because reel 3 missed. A missing
// stop counts as a miss.
bool OrchardBonusSlotView::IsAnticipationOnReel(int reelIndex) const {
    if (reelIndex < 3) {
        return false;
    }
    for (int reel = 0; reel < reelIndex; ++reel) {
        if (reel >= static_cast<int>(_reelStops.size()) || _reelStops[static_cast<std::size_t>(reel)] != 1) {
            return false;
        }
    }
    return true;
}

void OrchardBonusSlotView::ResetAnticipation() {
    OrchardBonusSlotAnticipationView* anticipation = _reelsAnticipationView.Get();
    // The flag has to be read before Hide, which lowers it; asked afterwards, the sound would
    // never be ended here.
    if (anticipation != nullptr && anticipation->IsAnticipated()) {
        EndAnticipationSound();
    }
    if (anticipation != nullptr) {
        anticipation->Hide();
    }
}

// The win is known before the reels move, as the stops came with the request. Stops of 1 on all
// reels give one outcome with multiplier 1 over the win row; a single 0, or a list of the wrong
// length, gives multiplier 0 and no outcome.
void OrchardBonusSlotView::ResultStep() {
    const bool all = _reelStops.size() == ReelsCount &&
                     std::all_of(_reelStops.begin(), _reelStops.end(), [](int stop) { return stop == 1; });
    _totalOutcomeMultiplier = all ? 1 : 0;
    _outcomes.clear();
    if (all) {
        auto outcome = std::make_shared<SlotOutcome>();
        outcome->multiplier = 1;
        outcome->paylineIndex = 1;
        for (int reel = 0; reel < ReelsCount; ++reel) {
            outcome->combination.push_back(SlotCell{reel, WinRow});
        }
        outcome->payline = outcome->combination;
        _outcomes.push_back(std::move(outcome));
    }
    _slotGameState = SlotClient::SlotGameState::SpinCanBeStopped;
}

Tasks::Task<> OrchardBonusSlotView::SpinSteps(Tasks::CancellationToken token) {
    ResultStep();
    co_await StartReels(token);
    _slotGameState = SlotClient::SlotGameState::SpinLanding;
    co_await LandReels(token);
    // A frame passes between the last landing and the spark. SparkSlotFrame acts only if the
    // anticipation survived, which it does not after a miss, since landing has hidden it by then.
    co_await Tasks::NextFrame(token);
    if (OrchardBonusSlotAnticipationView* anticipation = _reelsAnticipationView.Get()) {
        anticipation->SparkSlotFrame();
    }
    co_await ShowOutcomes(token);
    co_await Tasks::NextFrame(token);
}

Tasks::Task<> OrchardBonusSlotView::RunSpin(Tasks::CancellationToken token) {
    // Try turns an exception into a value, so cancellation and failure can be told apart here and
    // the reels can be stopped in both cases.
    const Tasks::Outcome<void> spun = co_await Tasks::Try(SpinSteps(token));
    if (!spun.Succeeded()) {
        if (spun.IsCanceled()) {
            for (SlotReelView* reel : Views()) {
                (void)reel->Stop(0).Subscribe();
            }
            // When the view is being destroyed the cancellation is passed on, and neither the
            // anticipation nor the state is touched again.
            if (CancelOnDestroy().IsCancellationRequested()) {
                std::rethrow_exception(spun.Error());
            }
            // Hidden mid-spin: at rest and Idle, so that the next spin starts when it is shown again.
            ResetAnticipation();
            _slotGameState = SlotClient::SlotGameState::Idle;
            // This leaves before _onStopSpin is raised, so a spin cut short by hiding the view
            // does not announce a stop.
            co_return;
        }
        try {
            // The error is thrown again only to sort it by type: a SpinRequestErrorException
            // passes without a log entry and anything else is logged. Both then stop the reels and
            // go on to the normal end below.
            std::rethrow_exception(spun.Error());
        } catch (const SpinRequestErrorException&) {
        } catch (...) {
            Log::Error(std::current_exception());
        }
        for (SlotReelView* reel : Views()) {
            (void)reel->Stop(0).Subscribe();
        }
    }
    // Idle comes before the event so that a listener may start the next spin from inside it.
    // Nothing may follow the event here, since that new spin would already be under way.
    _slotGameState = SlotClient::SlotGameState::Idle;
    _onStopSpin->Raise();
}

Tasks::Task<> OrchardBonusSlotView::StartReels(Tasks::CancellationToken token) {
    // A spark or highlight left from a won spin stays on until this point.
    ResetAnticipation();
    std::vector<Tasks::Task<>> spins;
    for (SlotReelView* reel : Views()) {
        // The tasks are collected without being awaited, so the reels start one after another,
        // _delayBetweenStarts apart, and speed up side by side. They are awaited together at the
        // end.
        spins.push_back(SpinReel(*reel, false, token));
        co_await Tasks::Delay(Seconds(_delayBetweenStarts), token);
    }
    co_await Tasks::Delay(Seconds(_spinDurationAfterStop), token);
    co_await Tasks::WhenAll(std::move(spins));
}

Tasks::Task<> OrchardBonusSlotView::SpinReel(SlotReelView& reel, bool anticipated,
                                             Tasks::CancellationToken token) {
    // The spin sound is raised in pitch by the same ratio as the speed: speeds of 10 and 15 would
    // give 1.5. The test for a positive normal speed keeps the division from zero.
    const float pitch = anticipated && _normalSpeed > 0 ? _anticipationSpeed / _normalSpeed : 1.0f;
    reel.SetSpinSound(_reelSpinSound, _reelSpinSoundVolume, pitch);
    // An anticipated reel is already turning when it comes here a second time, so the start sound
    // is not repeated for the change of speed.
    if (!reel.IsSpinning() && AudioService) {
        AudioService->PlaySound(_reelSpinStartSound, 0, 1);
    }
    co_await Tasks::ToTask(
        reel.Spin(anticipated ? _anticipationSpeed : _normalSpeed, _accelerationDuration, std::nullopt),
        token);
}

// Each landing gets its delay from a running total, and all are then awaited together. With d
// between landings and an anticipation extra of a, stops 1, 1, 1, 1, 0 land at 0, d, 2d, 3d + a
// and 4d + 2a.
Tasks::Task<> OrchardBonusSlotView::LandReels(Tasks::CancellationToken token) {
    std::vector<Tasks::Task<>> landings;
    float delay = 0;
    bool anticipation = false;
    const std::vector<SlotReelView*> views = Views();
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (IsAnticipationOnReel(static_cast<int>(i))) {
            // Once raised the flag stays up for the reels after it. With stops 1, 1, 1, 0, 0 reel
            // 4 speeds up as well, though it adds no extra of its own to the delay.
            anticipation = true;
            // The extra leaves out the acceleration time, and max keeps it from going negative
            // when accelerating takes longer than the anticipation.
            delay += std::max(_anticipationDuration - _accelerationDuration, 0.0f);
        }
        // A reel with no stop in the list lands on 0, the value of a miss.
        const int target = i < _reelStops.size() ? _reelStops[i] : 0;
        landings.push_back(LandOneReel(*views[i], target, delay, anticipation, token));
        delay += _delayBetweenLandings;
    }
    co_await Tasks::WhenAll(std::move(landings));
}

Tasks::Task<> OrchardBonusSlotView::LandOneReel(SlotReelView& reel, int target, float delay, bool anticipated,
                                                Tasks::CancellationToken token) {
    // The delay runs from the start of landing, while an anticipated reel speeds up.
    Tasks::Task<> wait = Tasks::Delay(Seconds(delay), token);
    if (anticipated) {
        co_await SpinReel(reel, true, token);
    }
    co_await std::move(wait);
    const int index = reel.ReelIndex();
    OrchardBonusSlotAnticipationView* frames = _reelsAnticipationView.Get();
    // As a reel begins to land, it announces the next one: reel 2 brings up the frame of index 3,
    // and reel 3 that of index 4. The frame follows half a second later, while the slot frame
    // lights up at once.
    if ((index == 2 && IsAnticipationOnReel(3)) || (index == 3 && IsAnticipationOnReel(4))) {
        if (_anticipationSound && AudioService) {
            _anticipationSoundPlayback->Set(
                AudioService
                    ->PlaySoundAsObservable(_anticipationSound, 0.5f, _reelAnticipationSoundVolume, 1, true)
                    .Subscribe());
        }
        if (frames != nullptr) {
            _reelFrame->Set(frames->ShowReelFrame(index + 1, 0.5f).Subscribe());
            frames->HighlightSlotFrame();
        }
    }
    // Here the anticipation ends because an earlier reel missed. With stops 1, 1, 1, 0, 1 it was
    // raised for reel 3, and reel 4 takes it down just before its own landing.
    if ((index == 3 && !IsAnticipationOnReel(3)) || (index == 4 && !IsAnticipationOnReel(4))) {
        ResetAnticipation();
    }
    if (AudioService) {
        AudioService->PlaySound(_reelLandingSound, _reelLandingSoundDelay, _reelLandingSoundVolume);
    }
    co_await Tasks::ToTask(
        reel.LandToTarget(target, nullptr, _landingCurve.get(), _landingDuration, 1, 0, std::nullopt), token);
    // From here the reel has come to rest, so its hit or miss can be shown. A hit lights that
    // reel's effect, and the sound ends only with the last reel.
    const bool anticipatedHere = index >= 3 && IsAnticipationOnReel(index);
    if (anticipatedHere && target == 1) {
        if (index == 4 && frames != nullptr && frames->IsAnticipated()) {
            EndAnticipationSound();
        }
        if (frames != nullptr) {
            frames->ShowReelFrameFx(index);
        }
    } else if (index == 4 && anticipatedHere && target == 0) {
        // The sound is dealt with before Hide because Hide lowers the flag that this test reads.
        if (frames != nullptr && frames->IsAnticipated()) {
            EndAnticipationSound();
        }
        if (frames != nullptr) {
            frames->Hide();
        }
    }
}

Tasks::Task<> OrchardBonusSlotView::ShowOutcomes(Tasks::CancellationToken token) {
    if (_outcomes.empty()) {
        co_return;
    }
    _outcomeAnimationMap.clear();
    const std::vector<SlotReelView*> views = Views();
    for (const auto& outcome : _outcomes) {
        for (const SlotCell& cell : outcome->Combination()) {
            // Cells are keyed by reel and row, so one shared by several outcomes is entered once.
            // Cells outside the reels, or without a symbol in that position, are passed over.
            const std::pair<int, int> key{cell.Reel, cell.Row};
            if (_outcomeAnimationMap.contains(key) || cell.Reel < 0 ||
                cell.Reel >= static_cast<int>(views.size())) {
                continue;
            }
            if (auto symbol =
                    views[static_cast<std::size_t>(cell.Reel)]->GetSymbolForVisiblePosition(cell.Row)) {
                _outcomeAnimationMap.emplace(key, std::move(symbol));
            }
        }
    }
    // The animation takes the view's own token instead of the spin's, so it plays on after the
    // spin has ended, until StartSpin stops it. The spin itself waits just one second for it.
    _outcomeAnimation = RunOutcomeAnimation(CancelOnDestroy());
    co_await Tasks::Delay(Seconds(1), token);
}

Tasks::Task<> OrchardBonusSlotView::RunOutcomeAnimation(Tasks::CancellationToken token) {
    // All the won cells once, then a frame, then the outcomes in turn without end.
    for (bool first = true;; first = false) {
        std::vector<const ISlotSymbolView*> played;
        std::vector<Tasks::Task<>> animations;
        for (const auto& [cell, view] : _outcomeAnimationMap) {
            // The same symbol view may stand under more than one cell, and it must be played only
            // once in a pass.
            if (std::find(played.begin(), played.end(), view.get()) != played.end()) {
                continue;
            }
            played.push_back(view.get());
            animations.push_back(Tasks::ToTask(view->PlayWinAnim(!first), token));
        }
        // Without this exit an empty map would keep the loop running each frame for nothing.
        if (animations.empty()) {
            co_return;
        }
        co_await Tasks::WhenAll(std::move(animations));
        // Giving up a frame here keeps the loop from spinning in place if the animations finish at
        // once.
        co_await Tasks::NextFrame(token);
    }
}

void OrchardBonusSlotView::StopOutcomeAnimation() {
    // The task is dropped before the map is cleared, because its loop walks that map.
    _outcomeAnimation = Tasks::Task<>();
    _outcomeAnimationMap.clear();
}

void OrchardBonusSlotView::SetQualificationProgress(int multiplier, int progress) {
    OrchardBonusSlotProgressView* view = _progressView.Get();
    if (view == nullptr) {
        return;
    }
    // The multiplier goes first, as a change to 0 hides the completed object, which a progress of
    // 100 then shows again.
    view->SetMultiplier(multiplier);
    if (progress < 1) {
        view->ResetProgress();
    } else {
        // Progress comes in percent and the bar takes a fraction: 40 becomes 0.4 and 100 becomes
        // 1. Values below 1 empty the bar instead.
        view->SetProgress(static_cast<float>(progress) / 100.0f);
    }
}

void OrchardBonusSlotView::SetIsBetEligible(bool eligible) {
    // Both flags are kept because the state depends on the two together: when a round ends, the
    // bar returns to locked or unlocked by the last eligibility given.
    _isBetEligible = eligible;
    if (OrchardBonusSlotProgressView* view = _progressView.Get()) {
        view->SetState(_isBetEligible, _isBonusInProgress);
    }
}

void OrchardBonusSlotView::SetIsBonusInProgress(bool inProgress) {
    _isBonusInProgress = inProgress;
    if (OrchardBonusSlotProgressView* view = _progressView.Get()) {
        view->SetState(_isBetEligible, _isBonusInProgress);
    }
}

}  // namespace Tovak::SlotClient
