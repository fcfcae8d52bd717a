#include "slots/room/views/FreeSpinView.h"

#include <string>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "slots/contracts/ISlotGameService.h"
#include "slots/contracts/ISlotViewModel.h"

namespace Tovak::SlotClient {

namespace {
const int ShowTrigger = Engine::Animator::StringToHash("Show");
const int HideTrigger = Engine::Animator::StringToHash("Hide");
}  // namespace

void FreeSpinView::OnCreate() {
    _animator = Object().GetComponent<Engine::Animator>();
}

void FreeSpinView::OnStart() {
    _isHidden = true;
    if (!_slotGameService || !_slotGameContainerService) {
        return;
    }
    Engine::Ref<FreeSpinView> self(this);
    *_slotGameStateChange = _slotGameService->SlotGameStateChanged().Subscribe([self](Rx::Unit) {
        if (self) {
            self->OnStateChanged();
        }
    });
}

void FreeSpinView::OnDestroy() {
    _slotGameStateChange->Dispose();
}

void FreeSpinView::OnStateChanged() {
    const int left = _slotGameContainerService->FreeSpinsLeft();
    switch (_slotGameService->SlotGameState()) {
        case SlotGameState::Idle:
        case SlotGameState::SpinLanding:
            if (!_isHidden && left <= 0) {
                _isHidden = true;
                if (_animator) {
                    _animator->SetTrigger(HideTrigger);
                }
            }
            break;
        case SlotGameState::SpinStarted:
            if (_isHidden && left > 0) {
                _isHidden = false;
                if (_animator) {
                    _animator->SetTrigger(ShowTrigger);
                }
            }
            if (_freeSpinText) {
                _freeSpinText->SetText(std::to_string(left));
            }
            break;
        default:
            break;
    }
}

}  // namespace Tovak::SlotClient
