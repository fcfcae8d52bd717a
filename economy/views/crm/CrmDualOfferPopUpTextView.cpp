/*
 * Keeps the second button's caption as the template had it and writes new captions through the
 * shared label helper, handing that first text over as the fallback.
 */
#include "economy/views/crm/CrmDualOfferPopUpTextView.h"

#include "framework/utils/Utils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::Application::Views {

void CrmDualOfferPopUpTextView::OnCreate() {
    Framework::PopUpTextView::OnCreate();
    // Must be read before the first set, or a pushed caption would become the fallback; without a
    // label it stays nullopt.
    _dualOfferConfirmButtonTextDefaultValue = DualOfferConfirmButtonText();
}

std::optional<std::string> CrmDualOfferPopUpTextView::DualOfferConfirmButtonText() const {
    const Engine::AText* caption = _dualOfferConfirmButtonText.Get();
    return caption != nullptr ? std::optional<std::string>(caption->Text()) : std::nullopt;
}

void CrmDualOfferPopUpTextView::SetDualOfferConfirmButtonText(std::string_view value) {
    Framework::Utils::SetLabelText(_dualOfferConfirmButtonText, value,
                                   _dualOfferConfirmButtonTextDefaultValue.value_or(""));
}

}  // namespace Tovak::Application::Views
