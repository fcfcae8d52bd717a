/*
 * Runs the multiplier picker and its meter, two rows that share positions in a table sorted by
 * multiplier. The buttons only ask the service for a change; its MultiplierChanged event leads
 * back to OnMultiplierChanged, which redraws the rows, buttons and labels. CheckFeatureLock either
 * shows the feature's lock state or starts a lesson that advances by taps on the background. Init
 * must come before OnStart, which uses the services without testing them.
 */
#include "bingo/views/purchase/MultiplierBuyCardsView.h"

#include <algorithm>

#include "framework/Config.h"
#include "framework/analytics/AnalyticsDataKeys.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "platform/core/CompositeFormat.h"
#include "platform/rx/Observable.h"
#include "protocol/common/MultiplierConfigItem.pb.h"

namespace Tovak::BingoClient {

namespace {

// Sorts a copy, so the configuration keeps its own order. Positions in the result are what tie a
// table entry to its item in both rows, and equal multipliers keep their configured order.
std::vector<Api::MultiplierConfigItem> AscendingTable() {
    std::vector<Api::MultiplierConfigItem> table = Framework::Config::MultipliersCardsItems();
    std::stable_sort(table.begin(), table.end(),
                     [](const auto& a, const auto& b) { return a.multiplier() < b.multiplier(); });
    return table;
}

}  // namespace

void MultiplierBuyCardsView::Init(std::shared_ptr<Framework::IInventoryViewModel> inventory,
                                  std::shared_ptr<IMultiplierCardsService> multiplierCardsService,
                                  std::shared_ptr<Application::IPostTutorialService> postTutorial,
                                  std::shared_ptr<Application::IFeaturesUnlockService> featuresUnlock,
                                  std::shared_ptr<IContainerViewModel> gameScene) {
    inventory_ = std::move(inventory);
    multiplierCardsService_ = std::move(multiplierCardsService);
    postTutorial_ = std::move(postTutorial);
    featuresUnlock_ = std::move(featuresUnlock);
    gameScene_ = std::move(gameScene);
}

// Read anew on each call, so UpdateLevel sees a level gained since OnStart.
int MultiplierBuyCardsView::PlayerLevel() const {
    return inventory_->Level().Value();
}

bool MultiplierBuyCardsView::IsDisabledByRules(int value) const {
    const std::vector<int>& disabled = multiplierCardsService_->DisabledMultipliers();
    return std::find(disabled.begin(), disabled.end(), value) != disabled.end();
}

void MultiplierBuyCardsView::OnStart() {
    ABingoView::OnStart();
    const std::vector<Api::MultiplierConfigItem> table = AscendingTable();
    // An entry with no multiplier of the table behind it has nothing to show: not even a padlock.
    for (auto* row : {&_items, &_meterItems}) {
        for (std::size_t i = table.size(); i < row->size(); ++i) {
            if ((*row)[i]) {
                (*row)[i]->Object().SetActive(false);
            }
        }
    }
    const int level = PlayerLevel();
    // Bounds the loop by the picker's row; the meter may be shorter, so its size is tested inside.
    const std::size_t count = std::min(_items.size(), table.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Api::MultiplierConfigItem& entry = table[i];
        if (level >= entry.unlock_level()) {
            // Keeps the last position whose level is reached: unlock levels 1, 5 and 10 at player
            // level 7 leave 1 here. ShowStartAnimation uses it as the end of its sweep.
            _highestAvailableMultiplier = static_cast<int>(i);
        }
        const bool byRules = IsDisabledByRules(entry.multiplier());
        for (auto* row : {&_items, &_meterItems}) {
            if (i < row->size() && (*row)[i]) {
                MultiplierBuyCardItem& item = *(*row)[i];
                // The order matters: SetLockedByRules needs the level lock that FillData sets, and
                // UpdateState needs the multiplier and both locks.
                item.FillData(entry, level);
                item.SetLockedByRules(byRules);
                item.UpdateState(multiplierCardsService_->CurrentMultiplier().multiplier());
            }
        }
    }
    // With nothing to choose, no picker: the meter keeps its one entry.
    if (!multiplierCardsService_->FeatureIsOn()) {
        // Leaving before started_ is set means a later OnEnable does not switch the layout on, and
        // no handlers are connected.
        _isActiveFromOutside = false;
        SetLayoutActive(false);
        return;
    }
    started_ = true;
    SetLayoutActive(!_wasFeatureLocked);
    if (table.size() > 1 && _isActiveFromOutside) {
        UpdateButtonsState();
    }
    // In these cases the player may not choose yet, so a value kept from earlier is replaced by 1
    // and stored.
    if (level == 1 || postTutorial_->IsActiveNow() || multiplierCardsService_->IsFeatureLocked()) {
        multiplierCardsService_->MultiplierHardSet(1);
        multiplierCardsService_->StoreData();
    }
    // The change event is connected further down, so the reset above does not reach this view by
    // itself; the first drawing is done by hand.
    OnMultiplierChanged();
    if (_featureLockText) {
        _featureLockText->SetText(
            Core::Format("Unlock lvl {0}", multiplierCardsService_->FeatureUnlockLevel()));
    }
    CheckFeatureLock();
    if (_upMultButton) {
        connections_->push_back(_upMultButton->onClick().Connect([this] { UpButtonClick(); }));
    }
    if (_downMultButton) {
        connections_->push_back(_downMultButton->onClick().Connect([this] { DownButtonClick(); }));
    }
    connections_->push_back(
        multiplierCardsService_->MultiplierChanged().Connect([this] { OnMultiplierChanged(); }));
    // The start sweep waits for the game to finish loading.
    connections_->push_back(gameScene_->OnGameLoaded().Connect([this] { ShowStartAnimation(); }));
}

// Before OnStart has run there is no settled lock state to show, so enabling does nothing then.
void MultiplierBuyCardsView::OnEnable() {
    if (started_) {
        SetLayoutActive(!_wasFeatureLocked);
    }
}

void MultiplierBuyCardsView::OnDestroy() {
    // Still set only when the view goes away in the middle of a lesson; the last step clears it.
    if (_featureUnlockAnimations) {
        if (featuresUnlock_) {
            featuresUnlock_->AnimationFinish();
        }
        // The lesson hid the guide's hands; one left unfinished gives them back.
        postTutorial_->SetHandsActive(true, 0);
    }
    // These handlers hold a bare this and must be gone before the view is. The timers check their
    // reference, but are stopped too so that nothing stays pending.
    connections_->clear();
    backgroundTap_->reset();
    tutorial_->Dispose();
    sweep_->Dispose();
    ABingoView::OnDestroy();
}

// Changes the animator's state rather than the object's activity, so the view keeps running while
// the picker is hidden.
void MultiplierBuyCardsView::SetLayoutActive(bool active) {
    if (_animator) {
        _animator->SetInteger("state", active ? 1 : 0);
    }
}

void MultiplierBuyCardsView::SetInteractable(const Engine::Ref<Framework::SpriteRendererButton>& button,
                                             bool on) const {
    if (button) {
        button->SetInteractable(on);
    }
}

void MultiplierBuyCardsView::UpButtonClick() {
    // UpdateButtonsState does not look at the guided round, so the button can still be
    // interactable then; this test is what keeps the value fixed.
    if (postTutorial_->IsActiveNow() || _wasFeatureLocked) {
        return;
    }
    multiplierCardsService_->ChangeMultiplier(true);
    SendChange(true);
}

void MultiplierBuyCardsView::DownButtonClick() {
    if (postTutorial_->IsActiveNow() || _wasFeatureLocked) {
        return;
    }
    multiplierCardsService_->ChangeMultiplier(false);
    SendChange(false);
}

// Called after the service has been asked for the change, so "value" is the multiplier that
// resulted, even if it stayed the same.
void MultiplierBuyCardsView::SendChange(bool up) {
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::multiplier_value_changed,
        Framework::AnalyticsData{{"action", up ? 1 : 0},
                                 {"value", multiplierCardsService_->CurrentMultiplier().multiplier()}},
        std::vector<std::string>{std::string(Framework::AnalyticsDataKeys::RoundId)});
}

// A button is off at its own end of the range, and the feature's lock turns both off. It reads
// _wasFeatureLocked, so callers that change the flag do so first.
void MultiplierBuyCardsView::UpdateButtonsState() {
    SetInteractable(_downMultButton, !multiplierCardsService_->IsLowerValue() && !_wasFeatureLocked);
    SetInteractable(_upMultButton, !multiplierCardsService_->IsUpperValue() && !_wasFeatureLocked);
}

void MultiplierBuyCardsView::CompositeSetActive(bool active) {
    // Without the feature (a table of one entry) the picker stays inactive.
    if (!multiplierCardsService_->FeatureIsOn()) {
        return;
    }
    // Only the wish is remembered here; switching off leaves the buttons as they are.
    _isActiveFromOutside = active;
    if (active) {
        UpdateButtonsState();
    }
}

// Refreshes the buttons without changing what the other overload remembered.
void MultiplierBuyCardsView::CompositeSetActive() {
    if (multiplierCardsService_->FeatureIsOn() && _isActiveFromOutside) {
        UpdateButtonsState();
    }
}

// Serves both the first drawing in OnStart and the service's later changes, so it redraws
// everything from the service's current value and keeps none of its own.
void MultiplierBuyCardsView::OnMultiplierChanged() {
    UpdateButtonsState();
    const int current = multiplierCardsService_->CurrentMultiplier().multiplier();
    for (auto* row : {&_items, &_meterItems}) {
        for (const Engine::Ref<MultiplierBuyCardItem>& item : *row) {
            if (item) {
                item->UpdateState(current);
            }
        }
    }
    SetLabels();
}

void MultiplierBuyCardsView::SetLabels() {
    const Api::MultiplierConfigItem& entry = multiplierCardsService_->CurrentMultiplier();
    if (_multiplierText) {
        _multiplierText->SetText(entry.name());
    }
    if (_unlockObject) {
        // The notice is for a current multiplier above the player's level: an entry unlocked at 10
        // shows it at level 9 and hides it at 10.
        _unlockObject->SetActive(PlayerLevel() < entry.unlock_level());
    }
    if (_unlockLabel) {
        _unlockLabel->SetText(Core::Format(_unlockLabelFormat, entry.unlock_level()));
    }
}

void MultiplierBuyCardsView::CheckFeatureLock() {
    const bool locked = multiplierCardsService_->IsFeatureLocked();
    // No lesson (which hides the guide's hands) for a table of one entry, which has nothing to unlock, nor
    // while the guided first round runs: a later showing of the panel gives it.
    if (!multiplierCardsService_->IsNeedToShowTutorial() || locked ||
        !multiplierCardsService_->FeatureIsOn() || postTutorial_->IsActiveNow()) {
        // Stored before the buttons are refreshed below, since they depend on it. The lesson's
        // path leaves the flag alone until its last step.
        _wasFeatureLocked = locked;
        if (_featureLock) {
            _featureLock->SetActive(locked);
        }
        SetLayoutActive(!locked && multiplierCardsService_->FeatureIsOn());
        // Locked buttons do nothing, and show it.
        UpdateButtonsState();
        return;
    }
    // A repeated call during the lesson must not restart its timer or hide the hands again.
    if (_featureUnlockAnimations) {
        return;
    }
    postTutorial_->SetHandsActive(false, 0);
    // Set before the delay begins, so a view destroyed while waiting still gives the hands back in
    // OnDestroy.
    _featureUnlockAnimations = true;
    Engine::Ref<MultiplierBuyCardsView> self(this);
    *tutorial_ =
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(TutorialDelay)).Subscribe([self](std::int64_t) {
            if (self) {
                self->ShowTutorialStep(1);
            }
        });
}

// Steps 1 and 2 each show their own object and wait for a tap; the step after them closes the
// lesson. For example, the tap connected in step 1 calls this with 2, and the tap connected there
// calls it with 3.
void MultiplierBuyCardsView::ShowTutorialStep(int step) {
    const auto show = [](const Engine::Ref<Engine::SceneObject>& object, bool shown) {
        if (object) {
            object->SetActive(shown);
        }
    };
    // Drops the previous step's tap handler, so one tap moves the lesson on by one step.
    backgroundTap_->reset();
    if (step == 1) {
        SetLayoutActive(true);
        if (_backgroundButton) {
            _backgroundButton->Object().SetActive(true);
        }
        show(_featureUnlockObject1, true);
        show(_featureUnlockObject2, false);
    } else if (step == 2) {
        // Sent on entering step 2, so the event marks step 1 as tapped away; the next one does the
        // same for step 2.
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::multiplier_unlocked_step_1);
        show(_featureUnlockObject1, false);
        show(_featureUnlockObject2, true);
    } else {
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::multiplier_unlocked_step_2);
        show(_featureUnlockObject2, false);
        if (_backgroundButton) {
            _backgroundButton->Object().SetActive(false);
        }
        featuresUnlock_->SetStepState(Framework::FeaturesUnlockSteps::MultiplierAppear,
                                      Application::FeatureUnlockStepStates::Seen);
        // Must be cleared before UpdateButtonsState below, which would otherwise leave both
        // buttons off.
        _wasFeatureLocked = false;
        // Comes before StoreData, so that the finished lesson is part of what gets stored.
        multiplierCardsService_->SetIsNeedToShowTutorial(false);
        multiplierCardsService_->StoreData();
        show(_featureLock, false);
        postTutorial_->SetHandsActive(true, 0);
        // Tells OnDestroy that the lesson is over and the hands are already back.
        _featureUnlockAnimations = false;
        UpdateButtonsState();
        return;
    }
    if (_backgroundButton) {
        *backgroundTap_ = _backgroundButton->onClick().Connect([this, step] { ShowTutorialStep(step + 1); });
    }
}

// Brings the entries up to the player's present level and plays an unlock for multipliers whose
// unlock has not been shown yet.
void MultiplierBuyCardsView::UpdateLevel() {
    if (!multiplierCardsService_->FeatureIsOn()) {
        return;
    }
    const int level = PlayerLevel();
    // A reference to the service's own list, so the push_back below changes what StoreData then
    // saves.
    std::vector<int>& shown = multiplierCardsService_->AlreadyShownAnimations();
    for (std::size_t i = 0; i < _items.size(); ++i) {
        MultiplierBuyCardItem* item = _items[i].Get();
        MultiplierBuyCardItem* meter = i < _meterItems.size() ? _meterItems[i].Get() : nullptr;
        if (item == nullptr) {
            continue;
        }
        if (std::find(shown.begin(), shown.end(), item->Multiplier) != shown.end()) {
            item->UpdateLevel(level);
        } else {
            // FillData may already have opened the entry, and UpdateLevel reports only changes.
            // Take an unlock level of 5: at level 5 the forced lock makes UpdateLevel see a
            // change, play the unlock and answer true, and the multiplier is recorded. At level 4
            // it answers false and nothing is recorded, so a later call tries again.
            item->ForceLock();
            if (meter != nullptr) {
                // The meter's entry is locked as well, so its own UpdateLevel below sees the same
                // change and plays along.
                meter->ForceLock();
            }
            if (item->UpdateLevel(level)) {
                shown.push_back(item->Multiplier);
                multiplierCardsService_->StoreData();
            }
        }
        const bool byRules = IsDisabledByRules(item->Multiplier);
        // Follows UpdateLevel because the rules' lock is shown only where the level lock is off.
        item->SetLockedByRules(byRules);
        if (meter != nullptr) {
            meter->UpdateLevel(level);
            meter->SetLockedByRules(byRules);
        }
    }
}

// Sweeps over the entries above the current one, up to the highest the level allows, then back
// down. It runs only while the service says it has not been shown.
void MultiplierBuyCardsView::ShowStartAnimation() {
    if (multiplierCardsService_->IsAnimationShowed()) {
        return;
    }
    const int current = multiplierCardsService_->CurrentMultiplierIndex();
    const int highest = _highestAvailableMultiplier;
    // Nothing lies above the current entry, and a step count of zero or less would give no sweep.
    if (current >= highest) {
        return;
    }
    const int steps = highest - current;
    Engine::Ref<MultiplierBuyCardsView> self(this);
    *sweep_ = Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(SweepDelay),
                                      Core::TimeSpan::FromSeconds(SweepStep), 2 * steps)
                  .Subscribe([self, current, steps](std::int64_t tick) {
                      if (!self) {
                          return;
                      }
                      // The first half of the ticks goes up and the second half comes down. With
                      // current 1 and highest 3, steps is 2: ticks 0 and 1 start positions 2 and
                      // 3, then ticks 2 and 3 finish positions 3 and 2. The current entry itself
                      // is not touched.
                      const bool playing = tick < steps;
                      const int position = playing ? current + 1 + static_cast<int>(tick)
                                                   : current + 2 * steps - static_cast<int>(tick);
                      for (auto* row : {&self->_items, &self->_meterItems}) {
                          // The position never falls below current + 1, so only the upper end is
                          // tested; the meter may have fewer entries than the picker.
                          if (position < static_cast<int>(row->size()) && (*row)[position]) {
                              playing ? (*row)[position]->PlayStartAnimation()
                                      : (*row)[position]->FinishStartAnimation();
                          }
                      }
                  });
}

}  // namespace Tovak::BingoClient
