/*
 * Turns the view model's events into calls on the child views. OnStart makes the subscriptions;
 * from then on a slot spin runs from OnSlotSpun to the slot's own stop event, which either spins
 * again to stops kept meanwhile or settles the round's state. Wheel, scratch and reward events
 * pass through SwitchPhase, which holds one pending switch at a time. The coins transition is
 * timed on a second disposable, so a phase change leaves it running. Child references may be
 * empty, and the calls on them are then skipped.
 */
#include "slots/orchard/views/OrchardBonusView.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "framework/contracts/IAudioService.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/SlotRoomBonusRoundCardDetails.pb.h"
#include "protocol/common/SlotRoomBonusRoundRunDetails.pb.h"
#include "slots/contracts/ISlotGameService.h"
#include "slots/orchard/ISlotBonusViewModel.h"
#include "slots/orchard/views/OrchardBonusFanfareView.h"
#include "slots/orchard/views/OrchardBonusScratchView.h"
#include "slots/orchard/views/OrchardBonusSlotView.h"
#include "slots/orchard/views/OrchardBonusTitleView.h"
#include "slots/orchard/views/OrchardBonusWheelView.h"

namespace Tovak::SlotClient {

using Framework::Log;

namespace {

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* found = object.Get()) {
        found->SetActive(active);
    }
}

}  // namespace

// Takes over the template's references and sounds alone. The services, the in-progress flag, the
// kept stops and both disposables start at their defaults, so a copy listens to no service until
// InitBonus has run on it.
OrchardBonusView::OrchardBonusView(const OrchardBonusView& other)
    : ADisposableView(other),
      _slotView(other._slotView),
      _wheelView(other._wheelView),
      _scratchView(other._scratchView),
      _fanfareView(other._fanfareView),
      _titleView(other._titleView),
      _slotAnticipation(other._slotAnticipation),
      _coinsTransition(other._coinsTransition),
      _getReadyAlert(other._getReadyAlert),
      _bonusStartSound(other._bonusStartSound),
      _bonusCoinsSound(other._bonusCoinsSound) {}

// One generator for the whole process, handed out by reference, so an assignment through it
// changes the source for all callers.
Core::Random& OrchardBonusView::Randomizer() {
    static Core::Random random;
    return random;
}

// Must run before OnStart, which subscribes only to the services it finds set at that moment.
void OrchardBonusView::InitBonus(std::shared_ptr<ISlotGameService> slotGameService,
                                 std::shared_ptr<ISlotBonusViewModel> slotBonusViewModel) {
    _slotGameService = std::move(slotGameService);
    _slotBonusViewModel = std::move(slotBonusViewModel);
}

void OrchardBonusView::OnStart() {
    ADisposableView::OnStart();
    // Both start hidden, whatever active state the template was saved with.
    SetActive(_coinsTransition, false);
    SetActive(_getReadyAlert, false);
    // The handlers capture this directly, so each subscription is tied to the view's destroy. The
    // alert is worked out afresh at each state change, which also hides it when the game leaves
    // Bonus.
    if (_slotGameService) {
        _slotGameService->SlotGameStateChanged()
            .Subscribe([this] {
                SetActive(_getReadyAlert, _slotGameService->SlotGameState() == SlotGameState::Bonus);
            })
            .AddTo(DisposeOnDestroy());
    }
    if (_slotBonusViewModel) {
        ISlotBonusViewModel& model = *_slotBonusViewModel;
        Rx::Observable<>::FromEvent(model.Scheduled())
            .Subscribe([this](double seconds) { OnScheduled(seconds); })
            .AddTo(DisposeOnDestroy());
        Rx::Observable<>::FromEvent(model.SlotSpun())
            .Subscribe([this](const std::vector<int>& stops) { OnSlotSpun(stops); })
            .AddTo(DisposeOnDestroy());
        Rx::Observable<>::FromEvent(model.Finished())
            .Subscribe([this] { OnFinished(); })
            .AddTo(DisposeOnDestroy());
        Rx::Observable<>::FromEvent(model.WheelStarted())
            .Subscribe([this](const std::tuple<std::vector<int>, int>& wheel) {
                OnWheelStarted(std::get<0>(wheel), std::get<1>(wheel));
            })
            .AddTo(DisposeOnDestroy());
        Rx::Observable<>::FromEvent(model.ScratchStarted())
            .Subscribe([this](const std::tuple<ISlotBonusViewModel::CardDetails, int>& scratch) {
                OnScratchStarted(std::get<0>(scratch), std::get<1>(scratch));
            })
            .AddTo(DisposeOnDestroy());
        Rx::Observable<>::FromEvent(model.RewardsStarted())
            .Subscribe([this](const ISlotBonusViewModel::Reward& reward) { OnRewardsStarted(reward); })
            .AddTo(DisposeOnDestroy());
    }
    if (OrchardBonusScratchView* scratch = _scratchView.Get()) {
        Rx::Observable<>::FromEvent(scratch->Finished())
            .Subscribe([this] { OnDaubingFinished(); })
            .AddTo(DisposeOnDestroy());
    }
    if (OrchardBonusSlotView* slot = _slotView.Get()) {
        Rx::Observable<>::FromEvent(slot->OnStopSpin())
            .Subscribe([this] { OnSlotStopSpin(); })
            .AddTo(DisposeOnDestroy());
    }
}

// The delayed coins callbacks capture this, so a timer still pending must end with the view; a
// waiting phase switch ends here too.
void OrchardBonusView::OnDestroy() {
    ADisposableView::OnDestroy();
    _scheduledStateDisposable->Dispose();
    _currentStateDisposable->Dispose();
}

void OrchardBonusView::SetQualificationProgress(int value) {
    const int multiplier = value / 100;
    int progress = value % 100;
    // A full hundred counts as reached, not as a new start: 300 gives multiplier 3 with progress
    // 100, 250 gives 2 with 50, and 0 stays 0 with 0.
    if (value > 0 && progress == 0) {
        progress = 100;
    }
    if (OrchardBonusSlotView* slot = _slotView.Get()) {
        slot->SetQualificationProgress(multiplier, progress);
    }
}

void OrchardBonusView::SetEligibleBet(bool isEligible) {
    if (OrchardBonusSlotView* slot = _slotView.Get()) {
        slot->SetIsBetEligible(isEligible);
    }
}

// Applies the in-progress state to the slot and then clears the flag: _isInProgress true means
// that this call is still owed, not that it has been made.
void OrchardBonusView::MarkInProgress() {
    if (OrchardBonusSlotView* slot = _slotView.Get()) {
        slot->SetIsBonusInProgress(true);
        slot->ResetAnticipation();
    }
    _isInProgress = false;
}

// A delay of zero or more times the coins transition; a negative one skips it and marks the slot
// at once if it is Idle. Otherwise the flag set here stays up, and a later stop of the slot can do
// the marking in OnSlotStopSpin.
void OrchardBonusView::OnScheduled(double seconds) {
    Log::Warn(Core::Format("OnScheduled({0} sec)", seconds));
    // This replaces a source given earlier through SetRandomizer, so a seed meant for the round
    // has to be set after this event.
    Randomizer() = Core::Random();
    _isInProgress = true;
    if (seconds >= 0) {
        // With 10 seconds the coins appear at 10 and go at 13. The hiding timer takes the place of
        // the one that has just fired, so a single disposable covers both steps and a newly timed
        // schedule replaces whichever is pending.
        _scheduledStateDisposable->Set(
            Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(seconds)).Subscribe([this](std::int64_t) {
                if (AudioService) {
                    AudioService->PlaySound(_bonusCoinsSound, 0, 1);
                }
                SetActive(_coinsTransition, true);
                _scheduledStateDisposable->Set(
                    Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(CoinsTransitionSeconds))
                        .Subscribe([this](std::int64_t) { SetActive(_coinsTransition, false); }));
            }));
    } else if (OrchardBonusSlotView* slot = _slotView.Get()) {
        Log::Info(Core::Format("_slotView.SlotGameState = {0}", static_cast<int>(slot->SlotGameState())));
        if (slot->SlotGameState() == SlotGameState::Idle) {
            MarkInProgress();
        }
    }
    // Plays on both paths, without waiting for the timer.
    if (AudioService) {
        AudioService->PlaySound(_bonusStartSound, 0, 1);
    }
}

void OrchardBonusView::OnSlotSpun(const std::vector<int>& stops) {
    std::string text;
    for (const int stop : stops) {
        text += (text.empty() ? "" : ",") + std::to_string(stop);
    }
    Log::Debug("OnSlotSpun(): " + text);
    OrchardBonusSlotView* slot = _slotView.Get();
    if (slot == nullptr) {
        return;
    }
    if (slot->SlotGameState() != SlotGameState::Idle) {
        // Kept, the latest only, for the running spin's stop: dropping it would leave the slot on letters
        // the room no longer holds.
        _droppedStops = stops;
        return;
    }
    // The stops go in first: StartSpin takes none and spins to those the slot already holds. It
    // does not look at the state either, hence the Idle test above.
    slot->SetReelStops(stops);
    slot->StartSpin();
}

// The cases are tried in order: kept stops spin on and nothing else happens; with both round and
// card details present, the letters decide whether the slot gives way to the anticipation object;
// failing that, a marking still owed is made.
void OrchardBonusView::OnSlotStopSpin() {
    Log::Info("OnSlotStopSpin()");
    OrchardBonusSlotView* slot = _slotView.Get();
    if (slot == nullptr) {
        return;
    }
    // The kept stops are emptied as they are read, so the next stop event does not spin to them
    // once more.
    if (_droppedStops) {
        // The stops it landed on are old: it spins on to the room's latest, and that stop counts.
        slot->SetReelStops(*std::exchange(_droppedStops, std::nullopt));
        slot->StartSpin();
        return;
    }
    if (_slotBonusViewModel && _slotBonusViewModel->BonusRoundDetails() != nullptr &&
        _slotBonusViewModel->BonusRoundCardDetails() != nullptr) {
        const auto& stops = slot->ReelStops();
        // The test for an empty list is needed because all_of is true for one. Stops 1,1,1,1,1
        // give true; 1,1,0,1,1 give false.
        const bool all =
            !stops.empty() && std::all_of(stops.begin(), stops.end(), [](int stop) { return stop == 1; });
        // The slot and the anticipation object swap on the same flag that the model receives, so
        // stops that fall short bring the slot back and clear the schedule.
        slot->Object().SetActive(!all);
        SetActive(_slotAnticipation, all);
        _slotBonusViewModel->SetIsBonusGameScheduled(all);
    } else if (_isInProgress) {
        MarkInProgress();
    }
}

void OrchardBonusView::OnFinished() {
    Log::Warn("OnFinished()");
    SetActive(_slotAnticipation, false);
    _isInProgress = false;
    // Stops kept from the finished round must not be spun to after the reset.
    _droppedStops.reset();
    if (OrchardBonusSlotView* slot = _slotView.Get()) {
        // The object is shown before StartSpin because the reels of a hidden slot do not update,
        // and the stops are zeroed before it so that the spin goes to no held letter. A slot that
        // is not Idle gets the zeros but no new spin here.
        slot->Object().SetActive(true);
        slot->SetIsBonusInProgress(false);
        slot->ResetSpin();
        if (slot->SlotGameState() == SlotGameState::Idle) {
            slot->StartSpin();
        }
    }
    SetQualificationProgress(0);
}

// The callback holds a Ref and tests it when the frame comes, so a view destroyed in between is
// not touched. Phases receive the view as an argument for the same reason and should capture only
// their data, by value.
void OrchardBonusView::SwitchPhase(std::function<void(OrchardBonusView&)> phase) {
    Engine::Ref<OrchardBonusView> self(this);
    _currentStateDisposable->Set(Rx::Observable<>::NextFrame().Subscribe([self, phase](Rx::Unit) {
        if (self) {
            phase(*self);
        }
    }));
}

// Hiding a slot in mid-spin ends that spin without its stop event, so OnSlotStopSpin does not run
// for it. OnFinished shows the slot again.
void OrchardBonusView::HideBonusSlot() {
    if (OrchardBonusSlotView* slot = _slotView.Get()) {
        slot->Object().SetActive(false);
    }
    SetActive(_slotAnticipation, false);
}

// The title shows at once, outside the switch, so it stays up even if a scratch event replaces the
// wheel phase before its frame comes.
void OrchardBonusView::OnWheelStarted(const std::vector<int>& wedges, int winningIndex) {
    Log::Warn(Core::Format("OnWheelStarted({0})", winningIndex));
    if (OrchardBonusTitleView* title = _titleView.Get()) {
        title->Show();
    }
    SwitchPhase([wedges, winningIndex](OrchardBonusView& view) {
        view.HideBonusSlot();
        if (OrchardBonusWheelView* wheel = view._wheelView.Get()) {
            wheel->Show(wedges, winningIndex);
        }
    });
}

void OrchardBonusView::OnScratchStarted(const ISlotBonusViewModel::CardDetails& card, int seconds) {
    Log::Warn(Core::Format("OnScratchStarted({0} sec)", seconds));
    // The slot is hidden here as well, since the wheel phase that hides it may have been replaced
    // before it ran. Hiding a wheel that never became visible does nothing.
    SwitchPhase([card, seconds](OrchardBonusView& view) {
        view.HideBonusSlot();
        if (OrchardBonusWheelView* wheel = view._wheelView.Get()) {
            wheel->Hide();
        }
        if (OrchardBonusScratchView* scratch = view._scratchView.Get()) {
            scratch->Show(card, seconds);
        }
    });
}

// The reward phase is not started here; it comes with the model's RewardsStarted event.
void OrchardBonusView::OnDaubingFinished() {
    Log::Warn("OnDaubingFinished()");
    if (_slotBonusViewModel) {
        _slotBonusViewModel->CancelBonusRewardsDelay();
    }
}

void OrchardBonusView::OnRewardsStarted(const ISlotBonusViewModel::Reward& reward) {
    Log::Warn(Core::Format("OnRewardsStarted({0})", reward != nullptr
                                                        ? std::to_string(static_cast<int>(reward->type()))
                                                        : std::string()));
    if (OrchardBonusTitleView* title = _titleView.Get()) {
        title->Hide();
    }
    // A null reward still plays the fanfare's sound and hides the card; only the fanfare itself is
    // left out.
    SwitchPhase([reward](OrchardBonusView& view) {
        OrchardBonusFanfareView* fanfare = view._fanfareView.Get();
        if (fanfare != nullptr && view.AudioService) {
            view.AudioService->PlaySound(fanfare->SoundClip(), fanfare->SoundDelay(), fanfare->SoundVolume());
        }
        OrchardBonusScratchView* scratch = view._scratchView.Get();
        if (scratch != nullptr) {
            scratch->Hide();
        }
        if (reward == nullptr || fanfare == nullptr) {
            return;
        }
        // The card as the model holds it now; the cells this phase daubed on the same card count too.
        const ISlotBonusViewModel::CardDetails card =
            view._slotBonusViewModel ? view._slotBonusViewModel->BonusRoundCardDetails() : nullptr;
        // Without a card both lists stay empty and the fanfare still shows.
        std::vector<float> numbers;
        std::vector<int> daubed;
        if (card != nullptr) {
            numbers.assign(card->all_card_numbers().begin(), card->all_card_numbers().end());
            daubed.assign(card->daubed_indexes().begin(), card->daubed_indexes().end());
            // This compares the card objects, not their numbers: if the scratch view holds another
            // card, the model's indexes stand. Card and DaubedIndexes are read after Hide, so Hide
            // must leave both in place.
            if (scratch != nullptr && scratch->Card() == card) {
                daubed = scratch->DaubedIndexes();
            }
        }
        fanfare->Show(reward, std::move(numbers), std::move(daubed));
    });
}

}  // namespace Tovak::SlotClient
