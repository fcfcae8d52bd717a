#pragma once

#include <memory>
#include <string>

#include "economy/contracts/IStoreItem.h"
#include "framework/contracts/ApiTypes.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

class IStoreViewModel;
class StoreView;

// One product of a store list or a congratulation: its amount, badges, price and buy button, bound to the
// catalogue item of the product id its template sets. Every part is optional. A price to pay is the
// platform store's price text, or coins for a coin-priced product; a real-money product the platform does
// not offer shows no price and keeps its buy button off. Main thread only.
class StoreItemView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::AText> _defaultAmountLabel;
    Engine::Ref<Engine::AText> _discountAmountLabel;
    Engine::Ref<Engine::AText> _bonusAmountLabel;
    Engine::Ref<Engine::SceneObject> _bonusBadge;
    Engine::Ref<Engine::AText> _label;
    Engine::Ref<Engine::SceneObject> _labelBadge;
    Engine::Ref<Engine::AText> _defaultPriceLabel;
    Engine::Ref<Engine::AText> _oldPriceLabel;
    Engine::Ref<Engine::SceneObject> _oldPriceBadge;
    Engine::Ref<Engine::Button> _buyButton;
    Api::ItemId _tokenItemId{};  // None
    // Where the collected tokens start; the item itself when unset.
    Engine::Ref<Engine::Transform> _tokenAnimationStart;
    Engine::Ref<Engine::SceneObject> _specialBackground;
    // Turns the start into a screen point; none on a screen-space canvas.
    Engine::Ref<Engine::Camera> _viewCamera;
    std::string _id;

    using Level = Di::Level<StoreItemView, Framework::ADisposableView>;
    using References =
        Engine::References<&StoreItemView::_defaultAmountLabel, &StoreItemView::_discountAmountLabel,
                           &StoreItemView::_bonusAmountLabel, &StoreItemView::_bonusBadge, &StoreItemView::_label,
                           &StoreItemView::_labelBadge, &StoreItemView::_defaultPriceLabel,
                           &StoreItemView::_oldPriceLabel, &StoreItemView::_oldPriceBadge,
                           &StoreItemView::_buyButton, &StoreItemView::_tokenAnimationStart,
                           &StoreItemView::_specialBackground, &StoreItemView::_viewCamera>;

    void Init(Di::Optional<Framework::IFlyingTokenViewModel> flyingTokenViewModel,
              Di::Optional<IStoreViewModel> storeViewModel);
    using Injection = Di::Method<&StoreItemView::Init>;

    const std::string& Id() const { return _id; }
    virtual bool IsSoftCurrency() const { return false; }
    // The buy button's state; a product without a price stays off.
    void SetInteractable(bool interactable);
    // The panel the item was filled by; none for a congratulation's item.
    StoreView* GetStoreView() const { return storeView_.Get(); }
    // None until the item is given one.
    const std::shared_ptr<const IStoreItem<IStoreCustomData>>& StoreItem() const { return storeItem_; }
    Core::Event<StoreItemView&>& OnBuy() { return *onBuy_; }

    void SetData(StoreView* storeView, std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem);
    // Coins, bingo credits and lucky coins: the badges, the amount and the price.
    virtual void Populate();
    void PopulateDefaultAmount();
    // The old price, bonus and label badges and the special background, in that order.
    void PopulateBadges();
    void PopulateBonusBadge();
    void PopulateLabelBadge();
    void PopulateOldPriceBadge();
    void PopulateSpecialBackground();
    // One volley of the item's tokens from the item (0.4 s flights 0.1 s apart); emits once the last has
    // left. Emits at once without a flying-token service.
    virtual Rx::Observable<Rx::Unit> Collect();
    void SetActive(bool active);
    bool IsActive() const { return isActive_; }

protected:
    // The platform's price text in the price label; without one the label is empty, the buy button off
    // and the gap logged.
    void PopulatePrice(const Engine::Ref<Engine::AText>& label);
    // The coin price in the credit format.
    void PopulateCoinsPrice(const Engine::Ref<Engine::AText>& label);
    // The amount of the item's currency; 0 for an item looked up without one.
    std::int32_t AmountOrZero() const;
    void OnStart() override;
    void OnDestroy() override;

    std::shared_ptr<Framework::IFlyingTokenViewModel> flyingTokenViewModel_;
    std::shared_ptr<IStoreViewModel> storeViewModel_;

private:
    void Buy();

    std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem_;
    Engine::Ref<StoreView> storeView_;
    bool isActive_ = true;
    bool priced_ = true;
    bool interactable_ = true;
    Engine::NotCopied<Core::Event<StoreItemView&>> onBuy_;
    Engine::NotCopied<Core::EventConnection> click_;
};

}  // namespace Tovak::Application
