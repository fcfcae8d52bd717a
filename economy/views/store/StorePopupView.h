#pragma once

#include <memory>
#include <vector>

#include "bingo/contracts/ILuckyDaubService.h"
#include "collections/contracts/IMomentsViewModel.h"
#include "economy/contracts/IPurchaseResult.h"
#include "economy/contracts/ISpecialOfferViewModel.h"
#include "economy/contracts/IStoreViewModel.h"
#include "economy/contracts/popups/IEconomyPopUps.h"
#include "economy/contracts/store/StoreView.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/contracts/StoreType.h"
#include "framework/popups/APopUpView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "platform/rx/CompositeDisposable.h"

namespace Tovak::Application::Views {

// The store: one panel per store tab behind its toggle (panel and toggle i belong to the tab numbered i),
// the catalogue's name, the slot-bucks balance, and the coins and bingo credits the player holds (the store
// covers the top bar, so what they hold stays in view while they buy). It holds one count of the overlay's
// pop-up lock from Open to Close. A buy locks its panel until the purchase fails or its congratulation has
// closed. The slot-bucks tab is never shown.
class StorePopupView : public Framework::APopUpView {
public:
    static constexpr std::size_t PacksTab = 3;
    static constexpr double RewardedVideoOfferDelaySeconds = 0.25;

    Engine::Ref<Engine::AText> _tierText;
    std::vector<Engine::Ref<StoreView>> _stores;
    std::vector<Engine::Ref<Engine::Toggle>> _toggles;
    Engine::Ref<Engine::AText> _diveVodedAmount;
    Engine::Ref<Engine::AText> _coinsAmount;
    Engine::Ref<Engine::AText> _bingoCreditsAmount;
    using Level = Di::Level<StorePopupView, Framework::APopUpView>;
    using References =
        Engine::References<&StorePopupView::_tierText, &StorePopupView::_stores, &StorePopupView::_toggles,
                           &StorePopupView::_diveVodedAmount, &StorePopupView::_coinsAmount,
                           &StorePopupView::_bingoCreditsAmount>;

    void Init(std::shared_ptr<IStoreViewModel> storeViewModel,
              std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
              Di::Optional<ISpecialOfferViewModel> specialOfferViewModel,
              std::shared_ptr<Framework::IOverlayPopUpViewModel> overlayPopUpViewModel,
              std::shared_ptr<IEconomyPopUps> economyPopUps, Di::Optional<IMomentsViewModel> momentsViewModel,
              Di::Optional<BingoClient::ILuckyDaubService> luckyDaubService);
    using Injection = Di::Method<&StorePopupView::Init>;

    using APopUpView::Open;
    void Open(Framework::StoreType storeType, bool activateRewardedVideoOffer);
    void Close() override;
    void ItemBuy(StoreItemView& item);
    void PopulateStores();
    void UpdateInventory();
    void OnPendingItemBought(const std::shared_ptr<const IPurchaseResult>& purchase);

    bool IsInitialized() const { return _isInitialized; }
    bool IsStarted() const { return _isStarted; }
    bool HoldsPopUpLock() const { return lockHeld_; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnTabChanged(std::size_t index, bool on);
    void SwitchTab(Framework::StoreType storeType, bool activateRewardedVideoOffer);
    void ReleaseLock();
    StoreView* Panel(Framework::StoreType storeType) const;

    std::shared_ptr<IStoreViewModel> _storeViewModel;
    std::shared_ptr<Framework::IInventoryViewModel> _inventoryViewModel;
    std::shared_ptr<ISpecialOfferViewModel> _specialOfferViewModel;
    std::shared_ptr<Framework::IOverlayPopUpViewModel> _overlayPopUpViewModel;
    std::shared_ptr<IEconomyPopUps> _economyPopUps;
    std::shared_ptr<IMomentsViewModel> _momentsViewModel;
    std::shared_ptr<BingoClient::ILuckyDaubService> _luckyDaubService;
    bool _isInitialized = false;
    bool _isStarted = false;
    bool lockHeld_ = false;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
    Engine::NotCopied<Rx::CompositeDisposable> subscriptions_;
};

}  // namespace Tovak::Application::Views
