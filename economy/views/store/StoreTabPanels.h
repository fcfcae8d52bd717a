#pragma once

#include <memory>
#include <vector>

#include "collections/contracts/IMomentsViewModel.h"
#include "economy/contracts/popups/RewardItemView.h"
#include "economy/contracts/store/StoreView.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "platform/rx/CompositeDisposable.h"

namespace Tovak::Application::Views {

// The packs panel: filled only while the player has a moments album; a product the catalogue lacks or that
// is not an available bundle is hidden, the others placed by their Order.
class StorePackView : public StoreView {
public:
    using Level = Di::Level<StorePackView, StoreView>;
    void Init(Di::Optional<IMomentsViewModel> momentsViewModel) { momentsViewModel_ = std::move(momentsViewModel); }
    using Injection = Di::Method<&StorePackView::Init>;
    void Populate() override;

private:
    std::shared_ptr<IMomentsViewModel> momentsViewModel_;
};

// The power-ups panel, with what the player holds of each power-up.
class StorePowerUpView : public StoreView {
public:
    std::vector<Engine::Ref<RewardItemView>> _powerUpItems;
    using Level = Di::Level<StorePowerUpView, StoreView>;
    using References = Engine::References<&StorePowerUpView::_powerUpItems>;
    void Init(std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel) {
        inventoryViewModel_ = std::move(inventoryViewModel);
    }
    using Injection = Di::Method<&StorePowerUpView::Init>;
    void Populate() override;

private:
    std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel_;
};

// The auto-daub panel: below the level up to which auto-daub is free, a buy only says so.
class StoreAutoDaubView : public StoreView {
public:
    using Level = Di::Level<StoreAutoDaubView, StoreView>;
    void Init(std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
              std::shared_ptr<Framework::IGenericPopUpViewModel> genericPopUpViewModel) {
        inventoryViewModel_ = std::move(inventoryViewModel);
        genericPopUpViewModel_ = std::move(genericPopUpViewModel);
    }
    using Injection = Di::Method<&StoreAutoDaubView::Init>;
    void ItemBuy(StoreItemView& item) override;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel_;
    std::shared_ptr<Framework::IGenericPopUpViewModel> genericPopUpViewModel_;
    Engine::NotCopied<Rx::CompositeDisposable> infoPopUps_;
};

// The lucky-coins panel, with the player's lucky-coins balance.
class StoreLuckyCoinsView : public StoreView {
public:
    Engine::Ref<Engine::AText> _balanceText;
    using Level = Di::Level<StoreLuckyCoinsView, StoreView>;
    using References = Engine::References<&StoreLuckyCoinsView::_balanceText>;
    void Init(std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel) {
        inventoryViewModel_ = std::move(inventoryViewModel);
    }
    using Injection = Di::Method<&StoreLuckyCoinsView::Init>;
    void Populate() override;

private:
    std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel_;
};

}  // namespace Tovak::Application::Views
