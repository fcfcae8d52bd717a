/*
 * Shows the starter pack's contents, part values, price and countdown, and keeps the entry hidden
 * once the offer is bought. Two paths set the visibility: Populate asks the offer view model for
 * the current state, and the handler connected in Init reacts to a purchase made while the entry
 * exists. Both compare against the same OfferId.
 */
#include "economy/views/store/StarterPackItemView.h"

#include <string>
#include <utility>

#include "economy/views/store/StarterPackContents.h"
#include "framework/utils/NumericUtils.h"
#include "framework/utils/Utils.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views {
namespace {

using Framework::NumericUtils;

// An unset label is skipped, so a template may leave out any of these texts.
void Write(const Engine::Ref<Engine::AText>& label, std::string text) {
    if (Engine::AText* shown = label.Get()) {
        shown->SetText(std::move(text));
    }
}

}  // namespace

void StarterPackItemView::Init(Di::Optional<ISpecialOfferViewModel> specialOfferViewModel) {
    specialOfferViewModel_ = std::move(specialOfferViewModel);
    // Without the offer view model no purchase is listened for, and Populate treats the pack as
    // not bought.
    if (specialOfferViewModel_ == nullptr) {
        return;
    }
    // The store's own settings still list the pack until the store opens again: the offer's purchase hides
    // it.
    *purchased_ = specialOfferViewModel_->OfferPurchased().Connect([this](const std::string& offerId) {
        // The event reports every offer's purchase by id, so the others must be filtered out here.
        if (offerId == OfferId) {
            Object().SetActive(false);
        }
    });
}

void StarterPackItemView::OnDestroy() {
    // The handler captures this, so it is cut off before the base class tears down.
    purchased_->Disconnect();
    StoreItemView::OnDestroy();
}

void StarterPackItemView::Populate() {
    if (StoreItem() == nullptr) {
        return;
    }
    PopulateOldPriceBadge();
    PopulateBonusBadge();
    PopulateLabelBadge();
    PopulatePrice(_defaultPriceLabel);
    // Contents come from the bundle itself, so the amounts are written even when the custom data
    // carries no starter pack values.
    const StarterPackContents contents = StarterPackContents::Of(*StoreItem());
    Write(_coinsAmountText, NumericUtils::CreditFormat(static_cast<float>(contents.coins)));
    Write(_bingoCreditsAmountText, NumericUtils::CreditFormat(static_cast<float>(contents.bingoCredits)));
    Write(_boosterAmountText, std::to_string(contents.boosters));
    Write(_autoDaubAmountText,
          Framework::Utils::FormatAutoDaubReward(Api::AutoDaubBooster, contents.autoDaubHours));
    // The value figures are the server's dollar values, not prices to pay.
    if (const auto* offer = dynamic_cast<const IStoreStarterPackOfferData*>(&StoreItem()->CustomData())) {
        // Reached only when the custom data is starter pack offer data; otherwise the value labels
        // and the timer keep what they had.
        Write(_coinsPriceText, NumericUtils::MoneyFormat(offer->CoinsValuePrice()));
        Write(_bingoCreditsPriceText, NumericUtils::MoneyFormat(offer->BingoCreditsValuePrice()));
        Write(_boosterPriceText, NumericUtils::MoneyFormat(offer->BoosterValuePrice()));
        Write(_autoDaubPriceText, NumericUtils::MoneyFormat(offer->AutoDaubBoosterValuePrice()));
        Write(_totalPriceText, NumericUtils::MoneyFormat(offer->TotalValuePrice()));
        if (OfferTimerView* timer = _timer.Get()) {
            timer->SetData(offer->TimerUntil());
        }
    }
    const bool bought =
        specialOfferViewModel_ != nullptr && specialOfferViewModel_->IsOfferPurchased(OfferId);
    // Set in both directions, so populating again can bring back an entry hidden earlier if the
    // offer is not reported as bought.
    Object().SetActive(!bought);
}

}  // namespace Tovak::Application::Views
