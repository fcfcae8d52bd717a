#include "slots/solo/views/FreeSpinFanfareView.h"

#include <string>

#include "framework/logging/Log.h"
#include "framework/utils/NumericUtils.h"
#include "framework/utils/Utils.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "slots/contracts/solo/ISlotGameContainerService.h"

namespace Tovak::Slots {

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
    const ISlotGameContainerService& host = *_slotGameContainerService;
    const int done = host.FreeSpinsDone();
    const int left = host.FreeSpinsLeft();
    const int reSpins = host.FreeSpinsReSpins();
    const int winnings = host.FreeSpinsWinnings();
    Framework::Log::Debug(Core::Format("FreeSpinFanfareView::Show({0}): {1} / {2} ={3} ({4})",
                                       isRestoreState ? "True" : "False", done, left, winnings, reSpins));
    const bool complete = !isRestoreState && done >= 1 && left == 0;
    const bool retrigger = !isRestoreState && !complete && reSpins > 0;
    SetActive(_triggerState, !complete && !retrigger);
    SetActive(_retriggerState, retrigger);
    SetActive(_completeState, complete);
    SetText(_triggerText, Core::Format("{0} FREE SPINS", left));
    SetText(_retriggerText, Core::Format("+{0} FREE SPINS", reSpins));
    SetText(_completeWinText, Framework::NumericUtils::CreditFormat(static_cast<float>(winnings)));
    SetText(_completeText, Core::Format("IN {0} FREE SPINS!", done));
}

void FreeSpinFanfareView::Hide() {
    Object().SetActive(false);
}

void FreeSpinFanfareView::OnButtonClick() {
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    Hide();
    _animationFinished->OnNext(Rx::Unit());
}

}  // namespace Tovak::Slots
