#include "slots/orchard/views/OrchardBonusWheelWedgeView.h"

#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::SlotClient {

namespace {

void CopyText(const Engine::Ref<Engine::AText>& from, const Engine::Ref<Engine::AText>& to) {
    if (from && to) {
        to->SetText(from->Text());
        to->Object().SetActive(from->Object().ActiveSelf());
    }
}

void CopyActive(const Engine::Ref<Engine::SceneObject>& from, const Engine::Ref<Engine::SceneObject>& to) {
    if (from && to) {
        to->SetActive(from->ActiveSelf());
    }
}

}  // namespace

void OrchardBonusWheelWedgeView::SetData(int value) {
    // The value stands out over the word: a size of 11% of the text's own, as first written, leaves it
    // unreadable in this text engine, whose percentages are of the text's size.
    const std::string text = Core::Format("<size=\"160%\">{0}</size>\nPicks", value);
    for (const Engine::Ref<Engine::AText>& label : {_defaultText, _highlightText}) {
        if (label) {
            label->SetText(text);
        }
    }
}

void OrchardBonusWheelWedgeView::CopyState(const OrchardBonusWheelWedgeView& other) {
    CopyText(other._defaultText, _defaultText);
    CopyText(other._highlightText, _highlightText);
    CopyActive(other._evenState, _evenState);
    CopyActive(other._oddState, _oddState);
    CopyActive(other._jackpotState, _jackpotState);
}

}  // namespace Tovak::SlotClient
