/*
 * Drives the auto-daub badge's look through one integer on its animator, which is also where the
 * current state is read back from. Init supplies the view models that OnStart needs; OnStart then
 * either goes live at once or locks the badge and waits on the player's level. Going live happens
 * in InitAutoDaub, which subscribes to the remaining time and to the buy button, and each time
 * that arrives goes through UpdateTimer. OnEnable refreshes the look from current values once
 * OnStart has run.
 */
#include "lobby/views/autodaub/AutoDaubView.h"

#include <string>
#include <utility>

#include "framework/contracts/AudioItem.h"
#include "framework/utils/Utils.h"
#include "platform/logging/GlobalContext.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

using BingoClient::AutoDaubTimerState;

void AutoDaubView::Init(std::shared_ptr<BingoClient::IAutoDaubViewModel> autoDaubViewModel,
                        std::shared_ptr<IStoreViewModel> storeViewModel,
                        std::shared_ptr<Framework::IApplicationService> applicationService,
                        std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel) {
    _autoDaubViewModel = std::move(autoDaubViewModel);
    _storeViewModel = std::move(storeViewModel);
    _applicationService = std::move(applicationService);
    _inventoryViewModel = std::move(inventoryViewModel);
}

// Without an animator the answer is Unset and SetState does nothing, so there is no second copy of
// the state that could drift from the one shown.
AutoDaubTimerState AutoDaubView::State() const {
    return _animator ? static_cast<AutoDaubTimerState>(_animator->GetInteger(std::string(StateParameter)))
                     : AutoDaubTimerState::Unset;
}

void AutoDaubView::SetState(AutoDaubTimerState state) {
    if (_animator) {
        _animator->SetInteger(std::string(StateParameter), static_cast<int>(state));
    }
}

void AutoDaubView::OnStart() {
    ADisposableView::OnStart();
    _isInitialized = true;
    const int freeLevel = _inventoryViewModel->FreeAutoDaubLevel();
    if (_inventoryViewModel->Level().Value() >= freeLevel) {
        InitAutoDaub();
        return;
    }
    if (_buyButton) {
        _buyButton->SetInteractable(false);
    }
    if (_freeTillLevelText) {
        _freeTillLevelText->SetText(std::string(FreeTillLevel) + std::to_string(freeLevel));
    }
    SetState(AutoDaubTimerState::Locked);
    Engine::Ref<AutoDaubView> self(this);
    // With a free level of 5, a player at level 3 gets here: a change to 4 is ignored and 5 starts
    // the badge. The _active test keeps a further level from running InitAutoDaub again, which
    // would add a second set of subscriptions and handle each tap twice.
    _levelChangedDisposable->Set(_inventoryViewModel->Level().Subscribe([self, freeLevel](int level) {
        if (!self || level < freeLevel || self->_active) {
            return;
        }
        if (self->_animator) {
            self->_animator->Play(BuyEntryState, -1, 0);
        }
        self->InitAutoDaub();
        // Dropped once the free level is reached; the handler may be running inside the subscription.
        self->_levelChangedDisposable->Set(Rx::Disposable());
    }));
}

void AutoDaubView::OnEnable() {
    ADisposableView::OnEnable();
    // Until OnStart has run there is nothing to refresh, as it picks the first state itself.
    if (!_isInitialized) {
        return;
    }
    if (_inventoryViewModel->Level().Value() < _inventoryViewModel->FreeAutoDaubLevel()) {
        SetState(AutoDaubTimerState::Locked);
    } else {
        UpdateTimer(_autoDaubViewModel->AutoDaubTimeToExpire().Value());
    }
}

void AutoDaubView::OnDestroy() {
    _levelChangedDisposable->Dispose();
    ADisposableView::OnDestroy();
}

void AutoDaubView::InitAutoDaub() {
    _active = true;
    SetState(AutoDaubTimerState::Out);
    Engine::Ref<AutoDaubView> self(this);
    _autoDaubViewModel->AutoDaubTimeToExpire()
        .Subscribe([self](Core::TimeSpan left) {
            if (self) {
                self->UpdateTimer(left);
            }
        })
        .AddTo(DisposeOnDestroy());
    if (_buyButton) {
        _buyButton->SetInteractable(_inventoryViewModel->IsFreeAutoDaubHintHidden() ||
                                    _inventoryViewModel->Level().Value() >=
                                        _inventoryViewModel->FreeAutoDaubLevel());
        _buyButton->OnClickAsObservable()
            .Subscribe([self](Rx::Unit) {
                if (self) {
                    self->OnBuy();
                }
            })
            .AddTo(DisposeOnDestroy());
    }
}

void AutoDaubView::OnBuy() {
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    Logging::GlobalContext::Set(
        "game_place",
        std::string(_applicationService->IsAnyGameState() ? "daub_hint_round" : "daub_hint_lobby"));
    // Disabled until the store's callback runs, so a second tap cannot ask for the pop-up again
    // meanwhile.
    if (_buyButton) {
        _buyButton->SetInteractable(false);
    }
    // The callback keeps a reference to the button alone and tests it first, since the button may
    // be gone when the store answers.
    Engine::Ref<Engine::Button> button = _buyButton;
    _storeViewModel->OpenPopup(Framework::StoreType::AutoDaubs, false, [button](bool) {
        if (button) {
            button->SetInteractable(true);
        }
    });
}

void AutoDaubView::UpdateTimer(Core::TimeSpan left) {
    // At zero or below the last text stays as it was and only the state moves on. The state is
    // written only when the rule gives a different one.
    if (left.TotalSeconds() > 0 && _text) {
        _text->SetText(Framework::Utils::FormatAutoDaub(left));
    }
    const AutoDaubTimerState next = BingoClient::NextAutoDaubTimerState(State(), left);
    if (next != State()) {
        SetState(next);
    }
}

}  // namespace Tovak::Application::Views
