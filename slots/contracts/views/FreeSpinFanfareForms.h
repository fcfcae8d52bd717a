#pragma once

#include <string>

#include "framework/logging/Log.h"
#include "framework/utils/NumericUtils.h"
#include "framework/utils/Utils.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/rx/Unit.h"

namespace Tovak::SlotClient::FreeSpinFanfareForms {

// The free spins' pop-up of the room's and the solo games shows one of its three forms for the host's
// free-spin state: won (or a restored series), won again, or finished with the series' winnings.
enum class Form { Trigger, Retrigger, Complete };

struct Counts {
    int done = 0;
    int left = 0;
    int reSpins = 0;
    int winnings = 0;
};

// The free-spin members of a host (the room model or a solo game's host share their names).
template <class Host>
Counts Read(const Host& host) {
    return {host.FreeSpinsDone(), host.FreeSpinsLeft(), host.FreeSpinsReSpins(), host.FreeSpinsWinnings()};
}

// Exactly one form: a restored series shows its trigger form; otherwise a series with none left after a
// spin is complete, one that gained spins is won again, and any other state (a first award, a series going
// on) shows the trigger form.
inline Form FormOf(bool isRestoreState, const Counts& counts) {
    if (isRestoreState) {
        return Form::Trigger;
    }
    if (counts.done >= 1 && counts.left == 0) {
        return Form::Complete;
    }
    return counts.reSpins > 0 ? Form::Retrigger : Form::Trigger;
}

// Activates the view and, with its host, logs the show, shows the state's form alone and writes the forms'
// texts; the won-again text (retriggerText of the re-spins) is the view's own. Returns the counts shown.
template <class View, class Host, class RetriggerText>
Counts Show(View& view, const Host* host, bool isRestoreState, RetriggerText retriggerText) {
    view.Object().SetActive(true);
    if (host == nullptr) {
        return {};
    }
    const Counts counts = Read(*host);
    Framework::Log::Debug(Core::Format("FreeSpinFanfareView::Show({0}): {1} / {2} ={3} ({4})",
                                       isRestoreState ? "True" : "False", counts.done, counts.left,
                                       counts.winnings, counts.reSpins));
    const Form form = FormOf(isRestoreState, counts);
    const auto setActive = [](const Engine::Ref<Engine::SceneObject>& object, bool active) {
        if (object) {
            object->SetActive(active);
        }
    };
    setActive(view._triggerState, form == Form::Trigger);
    setActive(view._retriggerState, form == Form::Retrigger);
    setActive(view._completeState, form == Form::Complete);
    const auto setText = [](const Engine::Ref<Engine::AText>& text, std::string value) {
        if (text) {
            text->SetText(std::move(value));
        }
    };
    setText(view._triggerText, Core::Format("{0} FREE SPINS", counts.left));
    setText(view._retriggerText, retriggerText(counts.reSpins));
    setText(view._completeWinText,
            Framework::NumericUtils::CreditFormat(static_cast<float>(counts.winnings)));
    setText(view._completeText, Core::Format("IN {0} FREE SPINS!", counts.done));
    return counts;
}

// A tap on any form's button calls the view's OnButtonClick, for the view's life.
template <class View>
void SubscribeButtons(View& view) {
    Engine::Ref<View> self(&view);
    for (const auto& button : {view._triggerButton, view._retriggerButton, view._completeButton}) {
        view.DisposeOnDestroy().Add(
            Framework::Utils::OnClickAsObservableSafe(button).Subscribe([self](Rx::Unit) {
                if (self) {
                    self->OnButtonClick();
                }
            }));
    }
}

}  // namespace Tovak::SlotClient::FreeSpinFanfareForms
