/*
 * Binds a text label to the game's spin-start event. Start writes and hides the label, then
 * subscribes; from then on the event's flag alone decides whether it shows. The connection is kept
 * in the object so that Stop can end the updates.
 */
#include "slots/solo/SoloSpinsLeftLabel.h"

#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "slots/contracts/ISlotLimitService.h"
#include "slots/solo/SoloSpinFlow.h"

namespace Tovak::Slots {

namespace {

void SetSpinsLeft(Engine::AText* label, const SlotClient::ISlotLimitService* limit) {
    if (label != nullptr && limit != nullptr) {
        label->SetText(Core::Format("spins left {0}", limit->AutoSpinLeft()));
    }
}

}  // namespace

void SoloSpinsLeftLabel::Start(SoloSpinFlow& game, Engine::Ref<Engine::AText> label,
                               std::shared_ptr<SlotClient::ISlotLimitService> limit) {
    // No auto spin runs at the start: the label waits hidden for the first.
    if (Engine::AText* text = label.Get()) {
        text->Object().SetActive(false);
    }
    SetSpinsLeft(label.Get(), limit.get());
    // The handler outlives this call, so it holds its own copies of both arguments and asks the
    // reference for the text again at each spin.
    _connection = game.OnStartSpinAny.Connect([label, limit](bool isAutoSpin) {
        Engine::AText* text = label.Get();
        if (text == nullptr) {
            return;
        }
        text->Object().SetActive(isAutoSpin);
        if (isAutoSpin) {
            SetSpinsLeft(text, limit.get());
        }
    });
}

}  // namespace Tovak::Slots
