#pragma once

#include <string>

#include "economy/contracts/popups/OfferPopUpViews.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {

// The CRM pop-up with two buttons: the second runs its own action, then closes the pop-up the way a
// confirm does (without the close action).
class CrmDualOfferPopupView final : public Application::CrmDualOfferPopupView {
public:
    using Application::CrmDualOfferPopupView::CrmDualOfferPopupView;

    Engine::Ref<Engine::Button> _dualOfferConfirmButton;
    Engine::Ref<Engine::Image> _dualOfferButtonImage;
    using Level = Di::Level<CrmDualOfferPopupView, Application::CrmDualOfferPopupView>;
    using References = Engine::References<&CrmDualOfferPopupView::_dualOfferConfirmButton,
                                          &CrmDualOfferPopupView::_dualOfferButtonImage>;

    void SetDualOfferButtonData(Color32 color, const std::string& text) override;
    void DualOfferConfirm();

protected:
    void OnStart() override;
    void ShowButtons(bool shown) override;
};

}  // namespace Tovak::Application::Views
