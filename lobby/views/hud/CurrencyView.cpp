#include "lobby/views/hud/CurrencyView.h"

#include "framework/formatting/NumberFormat.h"

namespace Tovak::Application::Views {

void CurrencyView::SetAmount(std::int64_t amount) {
    FlyingTokenTargetView::SetAmount(amount);
    if (_valueText) {
        _valueText->SetText(Framework::FormatN0(static_cast<double>(amount)));
    }
}

}  // namespace Tovak::Application::Views
