/*
 * Drives the SPIN, STOP and bet buttons of a solo game and keeps their state and texts in step
 * with the game service. OnCreate subscribes to the game's initialisation, and OnStart wires the
 * buttons, the experience badge, the state changes and the rolling payout. Input goes to the game
 * as Spin, Stop or bet calls, and the game's notifications come back through OnStateChanged and
 * WinText. OnPress and OnRelease share a timer and a flag that tell a tap from a hold.
 */
#include "slots/solo/views/SoloSlotControlsView.h"

#include <cstdint>
#include <functional>

#include "economy/contracts/views/XpRewardView.h"
#include "framework/utils/NumericUtils.h"
#include "framework/utils/Utils.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Observable.h"
#include "slots/contracts/solo/ISlotGameContainerService.h"
#include "slots/contracts/views/PointerPressEvents.h"
#include "slots/solo/ABaseSlotGameService.h"

namespace Tovak::Slots {

namespace {

// An unset button is skipped, so callers need not test each reference first.
void SetInteractable(const Engine::Ref<Engine::Button>& button, bool interactable) {
    if (button) {
        button->SetInteractable(interactable);
    }
}

}  // namespace

// The bet shows as soon as the game has read it: the game initialises in the frame that opens it, before
// this view starts.
// The view's own store of subscriptions is made at its start, so this one is held apart until destruction.
void SoloSlotControlsView::OnCreate() {
    Framework::ADisposableView::OnCreate();
    if (ABaseSlotGameService* game = _slotGameService.Get()) {
        *_whenInitialized =
            game->WhenInitialized().Subscribe([self = Engine::Ref<SoloSlotControlsView>(this)] {
                // The callback holds an engine reference and tests it, so a notification that
                // outlives the view does nothing.
                if (self) {
                    self->ShowBet();
                }
            });
    }
}

void SoloSlotControlsView::OnDestroy() {
    _whenInitialized->Dispose();
    Framework::ADisposableView::OnDestroy();
}

void SoloSlotControlsView::OnStart() {
    Framework::ADisposableView::OnStart();
    ABaseSlotGameService* game = _slotGameService.Get();
    // Without a game nothing is wired, and the calls at the end of this method that need one are
    // not reached.
    if (game == nullptr) {
        return;
    }
    Engine::Ref<SoloSlotControlsView> self(this);
    // Shared wiring for the plain click buttons. The view and the game are tested before the
    // action runs, which is why the actions below use both without a test of their own.
    const auto onClick = [&](const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
        DisposeOnDestroy().Add(
            Framework::Utils::OnClickAsObservableSafe(button).Subscribe([self, action](Rx::Unit) {
                if (self && self->_slotGameService) {
                    self->PlayButtonSound();
                    action();
                }
            }));
    };
    // SPIN listens to press and release instead of a click, because the length of the hold decides
    // between one spin and auto-spin.
    if (_spinButton) {
        auto& press = _spinButton->Object().GetOrAddComponent<SlotClient::PointerPressEvents>();
        DisposeOnDestroy().Add(
            Rx::Observable<>::FromEvent(press.Down(), press.Token()).Subscribe([self](Rx::Unit) {
                if (self) {
                    self->OnPress();
                }
            }));
        DisposeOnDestroy().Add(
            Rx::Observable<>::FromEvent(press.Up(), press.Token()).Subscribe([self](Rx::Unit) {
                if (self) {
                    self->OnRelease();
                }
            }));
    }
    if (_slotGameContainerService) {
        DisposeOnDestroy().Add(_slotGameContainerService->XpReward().Subscribe([self](int xp) {
            // A value that arrives during Loading is dropped, not kept for later.
            if (!self || !self->_spinXpReward || !self->_slotGameService ||
                self->_slotGameService->SlotGameState() == SlotGameState::Loading) {
                return;
            }
            self->DisposeOnDestroy().Add(self->_spinXpReward->SetData(xp).Subscribe([](Rx::Unit) {}));
        }));
    }
    // _autoSpin is replaced on each press, so this one entry disposes whichever timer is current
    // at destruction.
    DisposeOnDestroy().Add(Rx::Disposable::Create([self] {
        if (self) {
            self->_autoSpin.Dispose();
        }
    }));
    onClick(_stopButton, [self] {
        static_cast<ISlotGameService&>(*self->_slotGameService).Stop();
        // A stopped spin keeps its state until it lands; the button is spent at once.
        self->OnStateChanged();
    });
    // The bet text is refreshed here because OnStateChanged sets only the buttons.
    onClick(_betUpButton, [self] {
        self->_slotGameService->IncreaseBetPerLine();
        self->ShowBet();
    });
    onClick(_betDownButton, [self] {
        self->_slotGameService->DecreaseBetPerLine();
        self->ShowBet();
    });
    DisposeOnDestroy().Add(game->SlotGameStateChanged().Subscribe([self](Rx::Unit) {
        if (self) {
            self->OnStateChanged();
        }
    }));
    DisposeOnDestroy().Add(game->RollingPayout().Subscribe([self](int payout) {
        if (self && self->_winText) {
            self->_winText->SetText(self->WinText(payout));
        }
    }));
    // A series under way shows its winnings from the start.
    if (_winText && _slotGameContainerService && _slotGameContainerService->FreeSpinsWinnings() >= 1) {
        // The total is shown directly, since WinText would take off the spin's Payout: winnings of
        // 500 with a Payout of 120 would read as 380 at a rolling payout of 0.
        _winText->SetText(Framework::NumericUtils::CreditFormat(
            static_cast<float>(_slotGameContainerService->FreeSpinsWinnings())));
    }
    // Sets the texts and buttons once from the game's present state, without waiting for its next
    // change.
    ShowBet();
    OnStateChanged();
}

void SoloSlotControlsView::OnPress() {
    if (_spinButton && _spinButton->IsInteractable()) {
        PlayButtonSound();
    }
    // Each press starts afresh: the flag from an earlier hold is cleared and any timer still
    // pending is dropped.
    _isAutoSpinTriggered = false;
    _autoSpin.Dispose();
    Engine::Ref<SoloSlotControlsView> self(this);
    _autoSpin = Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(_autoSpinPressTime))
                    .Subscribe([self](std::int64_t) {
                        if (!self || !self->_slotGameService) {
                            return;
                        }
                        // Set before the spin starts, so that the release ending this hold finds
                        // it and does not ask for a second spin.
                        self->_isAutoSpinTriggered = true;
                        self->PlayButtonSound();
                        self->_slotGameService->Spin(true);
                    });
}

// With a press time of 1 second, a release after 0.4 s cancels the timer and spins once; a release
// after 1.5 s finds the flag set and returns.
void SoloSlotControlsView::OnRelease() {
    if (_isAutoSpinTriggered) {
        return;
    }
    _autoSpin.Dispose();
    if (_slotGameService) {
        _slotGameService->Spin(false);
    }
}

void SoloSlotControlsView::PlayButtonSound() {
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
}

std::string SoloSlotControlsView::WinText(int rollingPayout) const {
    int shown = rollingPayout;
    if (_slotGameContainerService && _slotGameService) {
        // What the series had won before this spin. With winnings of 500 and a Payout of 120 it is
        // 380, so a rolling payout of 50 shows 430 and ends at 500. With winnings of 0 it is -120
        // and is left out, so 50 shows as 50.
        const int earlier = _slotGameContainerService->FreeSpinsWinnings() - _slotGameService->Payout();
        if (earlier >= 0) {
            shown += earlier;
        }
    }
    // Zero or less shows as a dash, not as a credit amount.
    return shown > 0 ? Framework::NumericUtils::CreditFormat(static_cast<float>(shown)) : std::string("-");
}

void SoloSlotControlsView::ShowBet() {
    if (_betText && _slotGameService) {
        _betText->SetText(
            Framework::NumericUtils::CreditFormat(static_cast<float>(_slotGameService->TotalBet())));
    }
}

void SoloSlotControlsView::OnStateChanged() {
    const ABaseSlotGameService& game = *_slotGameService;
    const SlotGameState state = game.SlotGameState();
    // Loading does not count as running, so SPIN is then visible but disabled, and STOP is hidden.
    const bool running = state != SlotGameState::Loading && state != SlotGameState::Idle;
    // STOP can be visible yet disabled: during a free spin, after a stop, or in a single spin that
    // has not reached SpinCanBeStopped. An auto-spin can be stopped in each running state.
    const bool stoppable = !game.IsFreeSpin() && !game.WasSpinStopped() &&
                           (state == SlotGameState::SpinCanBeStopped || (running && game.IsAutoSpin()));
    if (_spinButton) {
        _spinButton->Object().SetActive(!running);
    }
    if (_stopButton) {
        _stopButton->Object().SetActive(running);
    }
    SetInteractable(_spinButton, state == SlotGameState::Idle);
    SetInteractable(_stopButton, stoppable);
    const bool betting = state == SlotGameState::Idle && !game.IsFreeSpin();
    SetInteractable(_betUpButton, betting);
    SetInteractable(_betDownButton, betting);
}

}  // namespace Tovak::Slots
