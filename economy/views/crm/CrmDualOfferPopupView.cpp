/*
 * Adds a second button to the shared CRM pop-up: a press goes through DualOfferConfirm, which
 * clears both buttons' actions, runs the second one's and then confirms. The button, its image and
 * its text component are each looked up when needed, and a missing one skips just its own step.
 */
#include "economy/views/crm/CrmDualOfferPopupView.h"

#include "economy/views/crm/CrmDualOfferPopUpTextView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {

void CrmDualOfferPopupView::OnStart() {
    Application::CrmDualOfferPopupView::OnStart();
    if (Engine::Button* button = _dualOfferConfirmButton.Get()) {
        DisposeOnDestroy().Add(
            button->OnClickAsObservable().Subscribe([this](Rx::Unit) { DualOfferConfirm(); }));
    }
}

void CrmDualOfferPopupView::ShowButtons(bool shown) {
    Application::CrmDualOfferPopupView::ShowButtons(shown);
    if (Engine::Button* button = _dualOfferConfirmButton.Get()) {
        button->Object().SetActive(shown);
    }
}

void CrmDualOfferPopupView::SetDualOfferButtonData(Color32 color, const std::string& text) {
    if (Engine::Image* image = _dualOfferButtonImage.Get()) {
        image->SetColor(Engine::Color::FromBytes(color.r, color.g, color.b, color.a));
    }
    if (auto* texts = dynamic_cast<CrmDualOfferPopUpTextView*>(Text.Get())) {
        texts->SetDualOfferConfirmButtonText(text);
    }
}

void CrmDualOfferPopupView::DualOfferConfirm() {
    // Copied out and cleared before it runs, so a second press, even one made from inside the
    // action, finds nothing left to run.
    const std::function<void()> action = doOnDualOfferConfirm;
    doOnDualOfferConfirm = nullptr;
    // The main button's action does not run: the confirm that follows only closes.
    SetDoOnConfirm(nullptr);
    if (action) {
        action();
    }
    Confirm();
}

}  // namespace Tovak::Application::Views
