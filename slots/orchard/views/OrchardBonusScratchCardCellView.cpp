/*
 * Links one card cell to its scene objects: clicks on its button leave as an event carrying the
 * cell's index, while multiplier text and animator triggers come in from the owner. The click
 * subscription is made in OnStart and disposed of in OnDestroy.
 */
#include "slots/orchard/views/OrchardBonusScratchCardCellView.h"

#include "framework/sprites/SpriteRendererButton.h"
#include "framework/utils/Utils.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/AText.h"
#include "platform/rx/Observable.h"

namespace Tovak::SlotClient {

const char* OrchardBonusScratchCardCellView::TriggerOf(State state) {
    switch (state) {
        case State::Replace:
            return "Replaced";
        case State::LevelOne:
            return "Level_1";
        case State::LevelTwo:
            return "Level_2";
        case State::LevelThree:
            return "Level_3";
        // Reset leaves the switch for the shared return below, which also catches a value outside
        // the enum, so every path yields a trigger name.
        case State::Reset:
            break;
    }
    return "Reset";
}

void OrchardBonusScratchCardCellView::OnStart() {
    Engine::Ref<OrchardBonusScratchCardCellView> self(this);
    *_click = Framework::Utils::OnClickAsObservableSafe(_daubButton).Subscribe([self](Rx::Unit) {
        if (self) {
            self->_onClick->Raise(self->_cellIndex);
        }
    });
}

void OrchardBonusScratchCardCellView::OnDestroy() {
    _click->Dispose();
}

void OrchardBonusScratchCardCellView::SetIsInteractable(bool interactable) {
    Framework::Utils::SetInteractable(_daubButton, interactable);
}

bool OrchardBonusScratchCardCellView::IsInteractable() const {
    return _daubButton && _daubButton->IsInteractable();
}

void OrchardBonusScratchCardCellView::SetNumber(float multiplier) {
    const std::string text = Core::Format("x{0}", multiplier);
    for (const Engine::Ref<Engine::AText>& label : _multiplierTexts) {
        if (label) {
            label->SetText(text);
        }
    }
}

void OrchardBonusScratchCardCellView::SetState(State state) {
    // Stored before the animator is looked up, so CurrentState reports the last state asked for
    // even on a cell with no animator.
    _state = state;
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetTrigger(TriggerOf(state));
    }
}

}  // namespace Tovak::SlotClient
