/*
 * Writes the bought amount into one label, after the base class has taken the same data.
 */
#include "economy/views/congrats/VirtualCurrencyCongratsPopupView.h"

#include <stdexcept>

#include "framework/utils/NumericUtils.h"

namespace Tovak::Application::Views {

void VirtualCurrencyCongratsPopupView::SetData(std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem,
                                               const std::vector<Framework::InventoryItem>& items) {
    // Runs before the checks, so the base gets its call even with a null item or no label.
    CongratsPopupView::SetData(storeItem, items);
    if (storeItem == nullptr || !_amountText) {
        return;
    }
    std::int32_t amount = 0;
    // An item that throws a logic_error for its amount is shown as zero.
    try {
        amount = storeItem->Amount();
    } catch (const std::logic_error&) {
        amount = 0;
    }
    _amountText->SetText(Framework::NumericUtils::CreditFormat(static_cast<float>(amount)));
}

}  // namespace Tovak::Application::Views
