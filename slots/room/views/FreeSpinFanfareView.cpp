#include "slots/room/views/FreeSpinFanfareView.h"

#include <string>

#include "framework/logging/Log.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "framework/utils/NumericUtils.h"
#include "framework/utils/Utils.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "slots/contracts/ISlotViewModel.h"

namespace Tovak::SlotClient {

namespace {

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void SetText(const Engine::Ref<Engine::AText>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

}  // namespace

void FreeSpinFanfareView::OnStart() {
    Framework::ADisposableView::OnStart();
    Engine::Ref<FreeSpinFanfareView> self(this);
    for (const auto& button : {_triggerButton, _retriggerButton, _completeButton}) {
        DisposeOnDestroy().Add(Framework::Utils::OnClickAsObservableSafe(button).Subscribe([self](Rx::Unit) {
            if (self) {
                self->OnButtonClick();
            }
        }));
    }
}

void FreeSpinFanfareView::Show(bool isRestoreState) {
    Object().SetActive(true);
    if (!_slotGameContainerService) {
        return;
    }
    const ISlotViewModel& model = *_slotGameContainerService;
    const int done = model.FreeSpinsDone();
    const int left = model.FreeSpinsLeft();
    const int reSpins = model.FreeSpinsReSpins();
    const int winnings = model.FreeSpinsWinnings();
    Framework::Log::Debug(Core::Format("FreeSpinFanfareView::Show({0}): {1} / {2} ={3} ({4})",
                                       isRestoreState ? "True" : "False", done, left, winnings, reSpins));
    SetActive(_triggerState, isRestoreState || (done == 0 && left > 0));
    SetActive(_retriggerState, !isRestoreState && reSpins > 0);
    SetActive(_completeState, !isRestoreState && done >= 1 && left == 0);
    Framework::Log::Debug(
        Core::Format("FreeSpinFanfareView::Show(): FreeSpinsState = {0} / {1} = {2}", done, left, winnings));
    SetText(_triggerText, Core::Format("{0} FREE SPINS", left));
    SetText(_retriggerText, std::to_string(reSpins + 1));
    SetText(_completeWinText, Framework::NumericUtils::CreditFormat(static_cast<float>(winnings)));
    SetText(_completeText, Core::Format("IN {0} FREE SPINS!", done));
}

void FreeSpinFanfareView::Hide() {
    Object().SetActive(false);
}

void FreeSpinFanfareView::OnButtonClick() {
    _animationFinished->Raise();
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    Hide();
}

}  // namespace Tovak::SlotClient
