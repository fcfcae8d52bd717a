#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/popups/PopUpTextView.h"

namespace Tovak::Application::Views {

// The texts of the dual-offer pop-up, with the second button's caption: an empty caption falls back to
// the template's, and an empty result hides it.
class CrmDualOfferPopUpTextView final : public Framework::PopUpTextView {
public:
    CrmDualOfferPopUpTextView() = default;
    CrmDualOfferPopUpTextView(const CrmDualOfferPopUpTextView& other) = default;
    // Takes the texts of a generic pop-up built by a layout.
    explicit CrmDualOfferPopUpTextView(const Framework::PopUpTextView& texts) : PopUpTextView(texts) {}

    Engine::Ref<Engine::AText> _dualOfferConfirmButtonText;
    using Level = Di::Level<CrmDualOfferPopUpTextView, Framework::PopUpTextView>;
    using References = Engine::References<&CrmDualOfferPopUpTextView::_dualOfferConfirmButtonText>;

    std::optional<std::string> DualOfferConfirmButtonText() const;
    void SetDualOfferConfirmButtonText(std::string_view value);

protected:
    void OnCreate() override;

private:
    std::optional<std::string> _dualOfferConfirmButtonTextDefaultValue;
};

}  // namespace Tovak::Application::Views
