#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "economy/contracts/IChainOfferViewModel.h"
#include "economy/contracts/IStoreViewModel.h"
#include "economy/contracts/popups/OfferPopUpViews.h"
#include "economy/views/crm/ChainOfferItemView.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "net/IEventStatusService.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/CompositeDisposable.h"

namespace Tovak::Api {
class ChainOfferItem;
class PopupChainOffer;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IApplicationService;
class IFlyingTokenViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IEventStatusService;
}  // namespace Tovak::Net

namespace Tovak::Application {
class IChainOfferViewModel;
class IStoreViewModel;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

// The chain-offer pop-up: a row of step slots from the step to take next, with arrows between them. The
// current slot takes its step (bought first when paid); the row then scrolls to the next one, and slots
// past the end of a chain that does not loop hide, the arrows going from the right. It keeps its own
// position in the offer and closes when the chain has nothing more to show.
class CrmChainOfferPopupView final : public Application::CrmChainOfferPopupView {
public:
    using Application::CrmChainOfferPopupView::CrmChainOfferPopupView;

    using AnimationType = ChainOfferItemView::AnimationType;
    static constexpr const char* State = "state";
    // The most payout entries a slot shows.
    static constexpr std::size_t ShownPayoutEntries = 4;

    Engine::Ref<Engine::Animator> _offersRootAnimator;
    std::vector<Engine::Ref<ChainOfferItemView>> _offerItemViews;
    std::vector<Engine::Ref<Engine::SceneObject>> _arrows;
    double _scrollAnimationDuration = 1.85;
    double _unlockAnimationDuration = 0.72;
    using Level = Di::Level<CrmChainOfferPopupView, Application::CrmChainOfferPopupView>;
    using References =
        Engine::References<&CrmChainOfferPopupView::_offersRootAnimator,
                           &CrmChainOfferPopupView::_offerItemViews, &CrmChainOfferPopupView::_arrows>;

    void Init(std::shared_ptr<IChainOfferViewModel> chainOfferViewModel,
              std::shared_ptr<IStoreViewModel> storeViewModel,
              std::shared_ptr<Framework::IApplicationService> applicationService,
              Di::Optional<Framework::IFlyingTokenViewModel> flyingTokenViewModel,
              Di::Optional<Net::IEventStatusService> eventStatusService);
    using Injection = Di::Method<&CrmChainOfferPopupView::Init>;

    void SetData(const Api::PopupChainOffer& offer) override;
    void Open() override;
    void Close() override;
    void PressSlot(int slot);

    int DisabledOffers() const { return _disabledOffers; }
    int CurrentOfferItemIndex() const { return _currentOfferItemIndex; }
    int CurrentOfferViewIndex() const { return _currentOfferViewIndex; }
    bool IsAnimationInProgress() const { return _isAnimationInProgress; }
    const Api::PopupChainOffer* Offer() const { return _offer.get(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    int SlotCount() const { return static_cast<int>(_offerItemViews.size()); }
    int ArrowCount() const { return static_cast<int>(_arrows.size()); }
    // The step at a position of the ordered steps, past the end modulo the steps on a looped chain.
    std::optional<int> Position(int position) const;
    int NextPosition(int position) const;
    void FillSlots();
    void FillSlot(int slot, std::optional<int> position);
    std::vector<Api::RewardItem> ShownPayout(const Api::ChainOfferItem& step) const;
    void ShowAnimation(int slot, AnimationType type);
    void Claim();
    Rx::Observable<bool> Collection(bool taken);
    void NextOrClose(bool collected);
    void ShowNext();
    void Schedule(double seconds, std::function<void()> then);

    std::shared_ptr<IChainOfferViewModel> _chainOfferViewModel;
    std::shared_ptr<IStoreViewModel> _storeViewModel;
    std::shared_ptr<Framework::IApplicationService> _applicationService;
    std::shared_ptr<Framework::IFlyingTokenViewModel> _flyingTokenViewModel;
    std::shared_ptr<Net::IEventStatusService> _eventStatusService;

    std::vector<Engine::SceneObject*> _offerRoots;
    std::shared_ptr<Api::PopupChainOffer> _offer;
    std::vector<std::shared_ptr<const Api::ChainOfferItem>> _sortedOfferItems;
    bool _isAnimationInProgress = false;
    bool _isEggRewardPending = false;
    int _currentOfferViewIndex = 0;
    int _currentOfferItemIndex = 0;
    int _disabledOffers = -1;
    Engine::NotCopied<Rx::Disposable> _claimOfferDisposable;
    Engine::NotCopied<Rx::Disposable> _updateStoreDisposable;
    Engine::NotCopied<Rx::CompositeDisposable> _waits;
};

}  // namespace Tovak::Application::Views
