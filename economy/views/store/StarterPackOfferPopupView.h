/*
 * Declares a pop-up that reads one offer from the store view model and sends the player on to the
 * store. Init must supply the view model before Open or ItemBuy, which use it without a check.
 * Open fills the labels through PopulateOffer, and the looked-up item stays available through
 * OfferStoreItem.
 */
#pragma once

#include <memory>
#include <string>

#include "economy/contracts/IStoreViewModel.h"
#include "economy/contracts/popups/OfferPopUpViews.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {

// The starter pack's advert: what the pack holds and its value. Its button does not buy: it closes the
// pop-up and opens the store on the offers tab, where the pack is bought.
class StarterPackOfferPopupView final : public Application::StarterPackOfferPopupView {
public:
    Engine::Ref<Engine::Button> _buyButton;
    // The key for the catalogue lookup, read on each PopulateOffer, so a changed value takes
    // effect at the next opening.
    std::string _offerId = "com.tovak.starterpack.1";
    Engine::Ref<Engine::AText> _totalValueText;
    // Receives the total value discount price, while the label above gets the total value followed
    // by " VALUE".
    Engine::Ref<Engine::AText> _discountValueText;
    Engine::Ref<Engine::AText> _coinsAmountText;
    Engine::Ref<Engine::AText> _bingoCreditsAmountText;
    Engine::Ref<Engine::AText> _boosterAmountText;
    Engine::Ref<Engine::AText> _autoDaubAmountText;
    using Level = Di::Level<StarterPackOfferPopupView, Application::StarterPackOfferPopupView>;
    using References =
        Engine::References<&StarterPackOfferPopupView::_buyButton, &StarterPackOfferPopupView::_totalValueText,
                           &StarterPackOfferPopupView::_discountValueText, &StarterPackOfferPopupView::_coinsAmountText,
                           &StarterPackOfferPopupView::_bingoCreditsAmountText,
                           &StarterPackOfferPopupView::_boosterAmountText,
                           &StarterPackOfferPopupView::_autoDaubAmountText>;

    void Init(std::shared_ptr<IStoreViewModel> storeViewModel) { _storeViewModel = std::move(storeViewModel); }
    using Injection = Di::Method<&StarterPackOfferPopupView::Init>;

    void Open() override;
    // Replaces the held item even when the lookup finds nothing; in that case the labels are left
    // as they are.
    void PopulateOffer();
    void ItemBuy();
    // Null before the first PopulateOffer and after a lookup that found no item.
    const std::shared_ptr<IStoreItem<IStoreStarterPackOfferData>>& OfferStoreItem() const { return _offerStoreItem; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IStoreViewModel> _storeViewModel;
    std::shared_ptr<IStoreItem<IStoreStarterPackOfferData>> _offerStoreItem;
    // Connected in OnStart and cleared in OnDestroy, which bounds the time its handler may use
    // this view.
    Engine::NotCopied<Core::EventConnection> click_;
};

}  // namespace Tovak::Application::Views
