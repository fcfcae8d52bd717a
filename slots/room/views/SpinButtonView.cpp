/*
 * Turns presses, releases and stop clicks into Spin and StopSpin calls on the slot game service,
 * and shows the buttons that fit the game's state. OnStart leads the sprite and the UI buttons to
 * the same handlers. A press starts a timer; whichever comes first, the timer or the release,
 * decides between auto-spin and a single spin, and _isAutoSpinTriggered tells the release which it
 * was. OnSlotGameStateChanged picks the button shown and whether it can be used.
 */
#include "slots/room/views/SpinButtonView.h"

#include "economy/contracts/views/XpRewardView.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "framework/utils/Utils.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Observable.h"
#include "slots/contracts/ISlotViewModel.h"
#include "slots/contracts/views/PointerPressEvents.h"

namespace Tovak::SlotClient {

namespace {

// The press relay on a button's object, added when the template has none.
PointerPressEvents* PressEventsOf(Engine::Component* button) {
    return button != nullptr ? &button->Object().GetOrAddComponent<PointerPressEvents>() : nullptr;
}

}  // namespace

void SpinButtonView::OnStart() {
    ASlotGameInputView::OnStart();
    // The callbacks hold a Ref rather than a bare pointer and test it first, so that one running
    // after the view is destroyed does nothing.
    Engine::Ref<SpinButtonView> self(this);
    auto onPress = [self](Rx::Unit) {
        if (self) {
            self->OnPress();
        }
    };
    auto onRelease = [self](Rx::Unit) {
        if (self) {
            self->OnRelease();
        }
    };
    if (PointerPressEvents* sprite = PressEventsOf(_spinSpriteButton.Get())) {
        DisposeOnDestroy().Add(
            Rx::Observable<>::FromEvent(sprite->Down(), sprite->Token()).Subscribe(onPress));
        DisposeOnDestroy().Add(
            Rx::Observable<>::FromEvent(sprite->Up(), sprite->Token()).Subscribe(onRelease));
        if (_slotGameContainerService) {
            DisposeOnDestroy().Add(_slotGameContainerService->XpReward().Subscribe([self](int xp) {
                // Experience that arrives while the game is loading is dropped, not kept for
                // later.
                if (!self || !self->_spinXpReward || !self->SlotGameService ||
                    self->SlotGameService->SlotGameState() == SlotGameState::Loading) {
                    return;
                }
                self->DisposeOnDestroy().Add(self->_spinXpReward->SetData(xp).Subscribe([](Rx::Unit) {}));
            }));
        }
    }
    if (PointerPressEvents* ui = PressEventsOf(_spinButton.Get())) {
        DisposeOnDestroy().Add(Rx::Observable<>::FromEvent(ui->Down(), ui->Token()).Subscribe(onPress));
        DisposeOnDestroy().Add(Rx::Observable<>::FromEvent(ui->Up(), ui->Token()).Subscribe(onRelease));
    }
    auto onStop = [self](Rx::Unit) {
        if (self) {
            self->OnStop();
        }
    };
    DisposeOnDestroy().Add(Framework::Utils::OnClickAsObservableSafe(_stopSpriteButton).Subscribe(onStop));
    DisposeOnDestroy().Add(Framework::Utils::OnClickAsObservableSafe(_stopButton).Subscribe(onStop));
    // Each press replaces the timer, so the timer itself is not added to the list; this entry
    // looks up the current one when the list is disposed.
    DisposeOnDestroy().Add(Rx::Disposable::Create([self] {
        if (self) {
            self->CancelAutoSpin();
        }
    }));
}

void SpinButtonView::OnSlotGameStateChanged(SlotGameState state) {
    if (!SlotGameService) {
        return;
    }
    const ISlotGameService& game = *SlotGameService;
    switch (state) {
        case SlotGameState::Loading:
        case SlotGameState::Bonus:
            ShowStop(false);
            SetInteractable(false, false);
            break;
        case SlotGameState::Idle:
            ShowStop(false);
            SetInteractable(true, false);
            break;
        case SlotGameState::SpinStarted:
            ShowStop(true);
            // At this stage only an auto-spin can be stopped, and not during a free spin. Once
            // WasSpinStopped is true the button stays visible but greyed, so a stop is asked for
            // once.
            SetInteractable(false, game.IsAutoSpin() && !game.IsFreeSpin() && !game.WasSpinStopped());
            break;
        case SlotGameState::SpinCanBeStopped:
            ShowStop(true);
            // From here a single spin can be stopped as well as an auto-spin.
            SetInteractable(false, !game.IsFreeSpin() && !game.WasSpinStopped());
            break;
        case SlotGameState::SpinLanding:
            ShowStop(true);
            SetInteractable(false, !game.WasSpinStopped());
            break;
    }
}

void SpinButtonView::OnPress() {
    if ((_spinSpriteButton && _spinSpriteButton->IsInteractable()) ||
        (_stopSpriteButton && _stopSpriteButton->IsInteractable())) {
        PlayButtonSound();
    }
    // The mark and the timer of the last press are cleared before a new timer starts, so two
    // presses in a row never leave two timers running.
    _isAutoSpinTriggered = false;
    CancelAutoSpin();
    Engine::Ref<SpinButtonView> self(this);
    // With _autoSpinPressTime at 1, a release after 0.4 seconds cancels this timer and spins once;
    // a hold past 1 second starts auto-spin here, and the release that follows returns early.
    _autoSpin = Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(_autoSpinPressTime))
                    .Subscribe([self](std::int64_t) {
                        if (!self) {
                            return;
                        }
                        self->_isAutoSpinTriggered = true;
                        self->PlayButtonSound();
                        if (self->SlotGameService) {
                            self->SlotGameService->Spin(true);
                        }
                    });
}

void SpinButtonView::OnRelease() {
    if (_isAutoSpinTriggered) {
        return;
    }
    // Cancelled before the spin, or the timer would still fire and add an auto-spin to the single
    // one.
    CancelAutoSpin();
    if (SlotGameService) {
        SlotGameService->Spin(false);
    }
}

void SpinButtonView::OnStop() {
    PlayButtonSound();
    if (!SlotGameService) {
        return;
    }
    SlotGameService->StopSpin();
    // Applied by hand, so that the stop button follows WasSpinStopped straight away instead of
    // waiting for the next state change.
    OnSlotGameStateChanged(SlotGameService->SlotGameState());
}

void SpinButtonView::PlayButtonSound() {
    if (!AudioService) {
        return;
    }
    if (_spinButtonSound) {
        AudioService->PlaySound(_spinButtonSound, 0, 1);
    } else {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
}

void SpinButtonView::ShowStop(bool stop) {
    Framework::Utils::SetSceneObjectActive(_spinSpriteButton, !stop);
    Framework::Utils::SetSceneObjectActive(_spinButton, !stop);
    Framework::Utils::SetSceneObjectActive(_stopSpriteButton, stop);
    Framework::Utils::SetSceneObjectActive(_stopButton, stop);
}

void SpinButtonView::SetInteractable(bool spin, bool stop) {
    Framework::Utils::SetInteractable(_spinSpriteButton, spin);
    Framework::Utils::SetInteractable(_spinButton, spin);
    Framework::Utils::SetInteractable(_stopSpriteButton, stop);
    Framework::Utils::SetInteractable(_stopButton, stop);
}

void SpinButtonView::CancelAutoSpin() {
    _autoSpin.Dispose();
    // Swapped for an empty one, so a further call has no old timer to dispose.
    _autoSpin = Rx::Disposable();
}

}  // namespace Tovak::SlotClient
