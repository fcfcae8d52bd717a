/*
 * Runs the starter pack pop-up from opening to the jump into the store. Open looks the offer up
 * and fills the labels; OnStart connects the button to ItemBuy, which closes the pop-up and asks
 * the store view model for the offers tab. The button stays disabled from the tap until the
 * store's callback runs.
 */
#include "economy/views/store/StarterPackOfferPopupView.h"

#include <string>

#include "economy/views/store/StarterPackContents.h"
#include "framework/contracts/AudioItem.h"
#include "framework/logging/Log.h"
#include "framework/utils/NumericUtils.h"
#include "platform/logging/GlobalContext.h"

namespace Tovak::Application::Views {

using Framework::NumericUtils;

void StarterPackOfferPopupView::OnStart() {
    Application::StarterPackOfferPopupView::OnStart();
    if (Engine::Button* button = _buyButton.Get()) {
        *click_ = button->OnClick().Connect([this] { ItemBuy(); });
    }
}

void StarterPackOfferPopupView::OnDestroy() {
    *click_ = {};
    // The click connection is released first, as its handler captures this.
    Application::StarterPackOfferPopupView::OnDestroy();
}

void StarterPackOfferPopupView::Open() {
    Application::StarterPackOfferPopupView::Open();
    // The offer is looked up anew on each opening, so the figures follow the catalogue at that
    // moment.
    PopulateOffer();
}

void StarterPackOfferPopupView::PopulateOffer() {
    _offerStoreItem = _storeViewModel->GetStoreOfferItem(_offerId);
    if (_offerStoreItem == nullptr) {
        // Without the offer in the catalogue the template's figures stay.
        Framework::Log::Error("StarterPackOfferPopupView: no store item for '" + _offerId + "'");
        // The stored item is already null at this point, so OfferStoreItem() reports the failed
        // lookup too.
        return;
    }
    const IStoreStarterPackOfferData& data = _offerStoreItem->CustomData();
    const StarterPackContents contents = StarterPackContents::Of(*_offerStoreItem);
    // The value figures are the server's dollar values, not prices to pay.
    if (_totalValueText) {
        _totalValueText->SetText(NumericUtils::MoneyFormat(data.TotalValuePrice()) + " VALUE");
    }
    if (_discountValueText) {
        _discountValueText->SetText(NumericUtils::MoneyFormat(data.TotalValueDiscountPrice()));
    }
    if (_coinsAmountText) {
        _coinsAmountText->SetText(NumericUtils::CreditFormat(static_cast<float>(contents.coins)));
    }
    if (_bingoCreditsAmountText) {
        _bingoCreditsAmountText->SetText(NumericUtils::CreditFormat(static_cast<float>(contents.bingoCredits)));
    }
    if (_boosterAmountText) {
        _boosterAmountText->SetText(std::to_string(contents.boosters));
    }
    if (_autoDaubAmountText) {
        // HoursOf supplies the joining words as well, for example "26 hours of", so the template's
        // text must continue from there.
        _autoDaubAmountText->SetText(contents.HoursOf());
    }
}

void StarterPackOfferPopupView::ItemBuy() {
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    Close();
    if (Engine::Button* button = _buyButton.Get()) {
        // Blocks a second tap from opening the store twice; the callback below lifts it.
        button->SetInteractable(false);
    }
    // Both values are set before OpenPopup, so they are in place while the store opens.
    Logging::GlobalContext::Set("game_place", std::string("starter_offer_popup"));
    Logging::GlobalContext::Set("placement", std::string("starter_pack"));
    // The callback gets its own reference to the button instead of capturing this, since the
    // pop-up has been told to close and may be gone when the callback runs. Get() is checked there
    // for the same reason.
    Engine::Ref<Engine::Button> button(_buyButton);
    _storeViewModel->OpenPopup(Framework::StoreType::Offers, false, [button](bool) {
        if (Engine::Button* shown = button.Get()) {
            shown->SetInteractable(true);
        }
    });
}

}  // namespace Tovak::Application::Views
