#pragma once

#include <memory>

#include "economy/contracts/ISpecialOfferViewModel.h"
#include "economy/contracts/store/OfferTimerView.h"
#include "economy/contracts/store/StoreItemView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::Application::Views {

// The starter pack in the offers panel: its contents with the value of each part, its price and
// countdown; shown only while the offer has not been bought, and hidden at once when it is bought while
// shown.
class StarterPackItemView : public StoreItemView {
public:
    static constexpr const char* OfferId = "com.tovak.starterpack.1";

    Engine::Ref<Engine::AText> _coinsAmountText;
    Engine::Ref<Engine::AText> _bingoCreditsAmountText;
    Engine::Ref<Engine::AText> _boosterAmountText;
    Engine::Ref<Engine::AText> _autoDaubAmountText;
    Engine::Ref<Engine::AText> _coinsPriceText;
    Engine::Ref<Engine::AText> _bingoCreditsPriceText;
    Engine::Ref<Engine::AText> _boosterPriceText;
    Engine::Ref<Engine::AText> _autoDaubPriceText;
    Engine::Ref<Engine::AText> _totalPriceText;
    Engine::Ref<OfferTimerView> _timer;
    Engine::Ref<Engine::SceneObject> _purchasedPanel;
    using Level = Di::Level<StarterPackItemView, StoreItemView>;
    using References = Engine::References<
        &StarterPackItemView::_coinsAmountText, &StarterPackItemView::_bingoCreditsAmountText,
        &StarterPackItemView::_boosterAmountText, &StarterPackItemView::_autoDaubAmountText,
        &StarterPackItemView::_coinsPriceText, &StarterPackItemView::_bingoCreditsPriceText,
        &StarterPackItemView::_boosterPriceText, &StarterPackItemView::_autoDaubPriceText,
        &StarterPackItemView::_totalPriceText, &StarterPackItemView::_timer,
        &StarterPackItemView::_purchasedPanel>;

    void Init(Di::Optional<ISpecialOfferViewModel> specialOfferViewModel);
    using Injection = Di::Method<&StarterPackItemView::Init>;

    void Populate() override;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<ISpecialOfferViewModel> specialOfferViewModel_;
    Engine::NotCopied<Core::EventConnection> purchased_;
};

}  // namespace Tovak::Application::Views
