/*
 * Shows an amount as whole-number text and refits it on each change.
 */
#include "lobby/views/hud/CurrencyView.h"

#include "framework/formatting/NumberFormat.h"
#include "lobby/contracts/views/TextFit.h"

namespace Tovak::Application::Views {

void CurrencyView::SetAmount(std::int64_t amount) {
    FlyingTokenTargetView::SetAmount(amount);
    if (_valueText) {
        // Read once, before the first fit can shrink the label, so shorter amounts later return to
        // full size.
        if (fullFontSize_ <= 0) {
            fullFontSize_ = _valueText->FontSize();
        }
        _valueText->SetText(Framework::FormatN0(static_cast<double>(amount)));
        FitToWidth(*_valueText, fullFontSize_);
    }
}

}  // namespace Tovak::Application::Views
