/*
 * Fills the starter pack's four labels from the contents worked out of the store item, skipping a
 * label that is not set.
 */
#include "economy/views/congrats/StarterPackCongratsPopupView.h"

#include <string>

#include "economy/views/store/StarterPackContents.h"
#include "framework/utils/NumericUtils.h"

namespace Tovak::Application::Views {

void StarterPackCongratsPopupView::SetData(std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem,
                                           const std::vector<Framework::InventoryItem>& /*items*/) {
    // Without an item the labels keep the text they had.
    if (storeItem == nullptr) {
        return;
    }
    using Framework::NumericUtils;
    const StarterPackContents contents = StarterPackContents::Of(*storeItem);
    if (_coinsAmountText) {
        _coinsAmountText->SetText(NumericUtils::CreditFormat(static_cast<float>(contents.coins)));
    }
    if (_bingoCreditsAmountText) {
        _bingoCreditsAmountText->SetText(NumericUtils::CreditFormat(static_cast<float>(contents.bingoCredits)));
    }
    // Boosters are a plain count, so they skip the credit format used for the two currencies
    // above.
    if (_boosterAmountText) {
        _boosterAmountText->SetText(std::to_string(contents.boosters));
    }
    // The auto-daub label takes its text ready-made from HoursOf, not from a number formatted
    // here.
    if (_autoDaubAmountText) {
        _autoDaubAmountText->SetText(contents.HoursOf());
    }
}

}  // namespace Tovak::Application::Views
