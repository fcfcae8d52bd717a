#include "slots/orchard/views/OrchardBonusView.h"

#include <algorithm>
#include <string>

#include "framework/contracts/IAudioService.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"
#include "slots/contracts/ISlotGameService.h"
#include "slots/orchard/ISlotBonusViewModel.h"
#include "slots/orchard/views/OrchardBonusSlotView.h"

namespace Tovak::SlotClient {

using Framework::Log;

namespace {

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* found = object.Get()) {
        found->SetActive(active);
    }
}

}  // namespace

OrchardBonusView::OrchardBonusView(const OrchardBonusView& other)
    : ADisposableView(other),
      _slotView(other._slotView),
      _slotAnticipation(other._slotAnticipation),
      _coinsTransition(other._coinsTransition),
      _getReadyAlert(other._getReadyAlert),
      _bonusStartSound(other._bonusStartSound),
      _bonusCoinsSound(other._bonusCoinsSound) {}

Core::Random& OrchardBonusView::Randomizer() {
    static Core::Random random;
    return random;
}

void OrchardBonusView::InitBonus(std::shared_ptr<ISlotGameService> slotGameService,
                                 std::shared_ptr<ISlotBonusViewModel> slotBonusViewModel) {
    _slotGameService = std::move(slotGameService);
    _slotBonusViewModel = std::move(slotBonusViewModel);
}

void OrchardBonusView::OnStart() {
    ADisposableView::OnStart();
    SetActive(_coinsTransition, false);
    SetActive(_getReadyAlert, false);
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
    }
    if (OrchardBonusSlotView* slot = _slotView.Get()) {
        Rx::Observable<>::FromEvent(slot->OnStopSpin())
            .Subscribe([this] { OnSlotStopSpin(); })
            .AddTo(DisposeOnDestroy());
    }
}

void OrchardBonusView::OnDestroy() {
    ADisposableView::OnDestroy();
    _scheduledStateDisposable->Dispose();
}

void OrchardBonusView::SetQualificationProgress(int value) {
    const int multiplier = value / 100;
    int progress = value % 100;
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

void OrchardBonusView::MarkInProgress() {
    if (OrchardBonusSlotView* slot = _slotView.Get()) {
        slot->SetIsBonusInProgress(true);
        slot->ResetAnticipation();
    }
    _isInProgress = false;
}

void OrchardBonusView::OnScheduled(double seconds) {
    Log::Warn(Core::Format("OnScheduled({0} sec)", seconds));
    Randomizer() = Core::Random();
    _isInProgress = true;
    if (seconds >= 0) {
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
    if (slot != nullptr && slot->SlotGameState() == SlotGameState::Idle) {
        slot->SetReelStops(stops);
        slot->StartSpin();
    }
}

void OrchardBonusView::OnSlotStopSpin() {
    Log::Info("OnSlotStopSpin()");
    OrchardBonusSlotView* slot = _slotView.Get();
    if (slot == nullptr) {
        return;
    }
    if (_slotBonusViewModel && _slotBonusViewModel->BonusRoundDetails() != nullptr &&
        _slotBonusViewModel->BonusRoundCardDetails() != nullptr) {
        const auto& stops = slot->ReelStops();
        const bool all =
            !stops.empty() && std::all_of(stops.begin(), stops.end(), [](int stop) { return stop == 1; });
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
    if (OrchardBonusSlotView* slot = _slotView.Get()) {
        slot->Object().SetActive(true);
        slot->SetIsBonusInProgress(false);
        slot->ResetSpin();
        if (slot->SlotGameState() == SlotGameState::Idle) {
            slot->StartSpin();
        }
    }
    SetQualificationProgress(0);
}

}  // namespace Tovak::SlotClient
