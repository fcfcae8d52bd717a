/*
 * Drives the badge from the player's level, the auto-daub time left and the lucky-daub routine. At
 * start it either begins the timer at once or waits for the free level and begins it then. From
 * there each time update picks the next animator state, and that state in turn decides whether a
 * tap opens the store.
 */
#include "bingo/views/autodaub/AutoDaubView.h"

#include <string>
#include <utility>

#include "bingo/contracts/AutoDaubTimerRule.h"
#include "framework/utils/NumericUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/logging/GlobalContext.h"

namespace Tovak::BingoClient {

// Copies the scene references alone; the view models, the subscriptions and the reached-level flag
// start fresh in the copy.
AutoDaubView::AutoDaubView(const AutoDaubView& other)
    : Framework::ADisposableView(other),
      _animator(other._animator),
      _text(other._text),
      _freeTillLevelText(other._freeTillLevelText),
      _buyButton(other._buyButton) {}

void AutoDaubView::Init(std::shared_ptr<IAutoDaubViewModel> autoDaubViewModel,
                        std::shared_ptr<Application::IStoreViewModel> storeViewModel,
                        std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                        std::shared_ptr<ILuckyDaubViewModel> luckyDaubViewModel) {
    _autoDaubViewModel = std::move(autoDaubViewModel);
    _storeViewModel = std::move(storeViewModel);
    _inventoryViewModel = std::move(inventoryViewModel);
    _luckyDaubViewModel = std::move(luckyDaubViewModel);
}

// The animator holds the state, with no second copy in the view. Without an animator it reads as
// Hide, in which taps are ignored.
AutoDaubView::TimerState AutoDaubView::State() const {
    return _animator ? static_cast<TimerState>(_animator->GetInteger("state")) : TimerState::Hide;
}

void AutoDaubView::SetState(TimerState state) {
    if (_animator) {
        _animator->SetInteger("state", static_cast<int>(state));
    }
}

void AutoDaubView::OnStart() {
    ADisposableView::OnStart();
    const int freeLevel = _inventoryViewModel->FreeAutoDaubLevel();
    if (_inventoryViewModel->Level().Value() >= freeLevel) {
        InitAutoDaub();
        return;
    }
    Engine::Ref<AutoDaubView> self(this);
    *_levelChangedDisposable = _inventoryViewModel->Level().Subscribe([self, freeLevel](int level) {
        // The flag keeps a further level change from starting the timer a second time.
        if (!self || level < freeLevel || self->_reachedFreeLevel) {
            return;
        }
        self->_reachedFreeLevel = true;
        // Taken before the work and disposed after it, so that the subscription ends once the
        // lambda has finished with its captures.
        Rx::Disposable ending = *self->_levelChangedDisposable;
        if (self->_animator) {
            self->_animator->Play(BuyEntryState, -1, 0);
        }
        self->InitAutoDaub();
        ending.Dispose();
    });
    if (_buyButton) {
        // Needed besides the state check in the tap handler, which would let ShowFree (4) through.
        _buyButton->SetInteractable(false);
    }
    if (_freeTillLevelText) {
        _freeTillLevelText->SetText(std::string(FreeTillLevel) + std::to_string(freeLevel));
    }
    if (!_inventoryViewModel->IsFreeAutoDaubHintHidden()) {
        SetState(TimerState::ShowFree);
    }
}

void AutoDaubView::OnDestroy() {
    // These two are held in fields outside the DisposeOnDestroy list, so they are ended by hand.
    // The click handler captures a bare this and must not outlast the view.
    _levelChangedDisposable->Dispose();
    _buyConnection->Disconnect();
    ADisposableView::OnDestroy();
}

void AutoDaubView::InitAutoDaub() {
    if (_buyButton) {
        _buyButton->SetInteractable(true);
    }
    // A state is set before the time is subscribed to, because UpdateTimer works out the next
    // state from the current one.
    if (_inventoryViewModel->IsFreeAutoDaubHintHidden()) {
        SetState(TimerState::ShowBuyButton);
    } else {
        SetState(_inventoryViewModel->Level().Value() < _inventoryViewModel->FreeAutoDaubLevel()
                     ? TimerState::Hide
                     : TimerState::ShowBuyButton);
    }
    Engine::Ref<AutoDaubView> self(this);
    _autoDaubViewModel->AutoDaubTimeToExpire()
        .Subscribe([self](Core::TimeSpan left) {
            if (self) {
                self->UpdateTimer(left);
            }
        })
        .AddTo(DisposeOnDestroy());
    _luckyDaubViewModel->IsLuckyDaubRoutineInProgress()
        .Subscribe([self](bool running) {
            if (self) {
                // Switches the view's own object off and on; the subscription lasts until
                // destruction, so it can bring the object back.
                self->Object().SetActive(!running);
            }
        })
        .AddTo(DisposeOnDestroy());
    if (_buyButton) {
        *_buyConnection = _buyButton->onClick().Connect([this] { OnBuyButtonClick(); });
    }
}

void AutoDaubView::OnBuyButtonClick() {
    // Relies on the order of TimerState: Hide (0) and ShowCounter (1) stop here, ShowTimeout (2)
    // and ShowBuyButton (3) go on to the store.
    if (State() <= TimerState::ShowCounter) {
        return;
    }
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    Logging::GlobalContext::Set("game_place", std::string("daub_hint"));
    if (_buyButton) {
        // Blocked until the popup reports back, so repeated taps do not open it twice. The
        // callback enables it again whatever the result, and holds a reference to the button
        // instead of the view.
        _buyButton->SetInteractable(false);
    }
    Engine::Ref<Framework::SpriteRendererButton> button = _buyButton;
    _storeViewModel->OpenPopup(Framework::StoreType::AutoDaubs, false, [button](bool) {
        if (button) {
            button->SetInteractable(true);
        }
    });
}

void AutoDaubView::UpdateTimer(Core::TimeSpan timeLeft) {
    // With no time left the text keeps its last value; the state change is what takes it off the
    // screen.
    if (timeLeft.TotalSeconds() > 0 && _text) {
        _text->SetText(Framework::NumericUtils::GetRemainingShortTime(timeLeft));
    }
    // The casts need TimerState and AutoDaubTimerState to use the same numbers for the same
    // states.
    const auto next = NextAutoDaubTimerState(static_cast<AutoDaubTimerState>(State()), timeLeft);
    if (next != static_cast<AutoDaubTimerState>(State())) {
        SetState(static_cast<TimerState>(next));
    }
}

}  // namespace Tovak::BingoClient
