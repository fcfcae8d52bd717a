#include "slots/solo/views/SoloSlotControlsView.h"

#include <functional>

#include "framework/utils/NumericUtils.h"
#include "framework/utils/Utils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "slots/contracts/solo/ISlotGameContainerService.h"
#include "slots/solo/ABaseSlotGameService.h"

namespace Tovak::Slots {

namespace {

void SetInteractable(const Engine::Ref<Engine::Button>& button, bool interactable) {
    if (button) {
        button->SetInteractable(interactable);
    }
}

}  // namespace

void SoloSlotControlsView::OnStart() {
    Framework::ADisposableView::OnStart();
    ABaseSlotGameService* game = _slotGameService.Get();
    if (game == nullptr) {
        return;
    }
    Engine::Ref<SoloSlotControlsView> self(this);
    const auto onClick = [&](const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
        DisposeOnDestroy().Add(
            Framework::Utils::OnClickAsObservableSafe(button).Subscribe([self, action](Rx::Unit) {
                if (self && self->_slotGameService) {
                    if (self->AudioService) {
                        self->AudioService->PlaySound(Framework::AudioItem::ButtonTap);
                    }
                    action();
                }
            }));
    };
    onClick(_spinButton, [self] { self->_slotGameService->Spin(false); });
    onClick(_stopButton, [self] {
        static_cast<ISlotGameService&>(*self->_slotGameService).Stop();
        // A stopped spin keeps its state until it lands; the button is spent at once.
        self->OnStateChanged();
    });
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
        _winText->SetText(Framework::NumericUtils::CreditFormat(
            static_cast<float>(_slotGameContainerService->FreeSpinsWinnings())));
    }
    ShowBet();
    OnStateChanged();
}

std::string SoloSlotControlsView::WinText(int rollingPayout) const {
    int shown = rollingPayout;
    if (_slotGameContainerService && _slotGameService) {
        const int earlier = _slotGameContainerService->FreeSpinsWinnings() - _slotGameService->Payout();
        if (earlier >= 0) {
            shown += earlier;
        }
    }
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
    const bool running = state != SlotGameState::Loading && state != SlotGameState::Idle;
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
