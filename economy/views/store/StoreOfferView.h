/*
 * Ties together what the offers panel needs: scene references, services handed in through Init,
 * and the subscriptions and tiles the panel owns. StorePopupView drives it through Populate,
 * Interactable, SetRewardedVideoOfferActive and UpdateIndividualPurchaseLimits, while the
 * lifecycle overrides start and stop the background work. The tile list, its connections and its
 * image requests are built and torn down together.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/contracts/IRewardedVideoService.h"
#include "economy/contracts/popups/RewardView.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "lobby/contracts/views/RewardedVideoView.h"
#include "economy/contracts/store/StoreView.h"
#include "economy/views/store/StoreOfferItemView.h"
#include "economy/views/store/StoreWebLinkBannerView.h"
#include "framework/images/IImageViewModel.h"
#include "platform/di/Declarations.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Application::Views {

// The offers panel: the web-shop banner on top, the fixed offers (the starter pack), the server's bundles
// built anew at each fill in ascending Order, the rewarded-video entry and the invite reward. While the
// panel shows, the bundles' purchase counters are refreshed (every 5 s when one has a global limit).
class StoreOfferView : public StoreView {
public:
    static constexpr double LimitsPollSeconds = 5;
    // The same margin serves tiles and the rewarded-video entry, as both scroll through SnapTo.
    static constexpr float ScrollMargin = 120;

    Engine::Ref<RewardView> _inviteFriendReward;
    Engine::Ref<RewardedVideoView> _rewardedVideoReward;
    Engine::Ref<StoreWebLinkBannerView> _storeWebLinkBanner;
    // Parent of the bundle tiles; when it is not set they are created under the panel's own
    // object.
    Engine::Ref<Engine::RectTransform> _storeBundleContent;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    std::shared_ptr<Engine::SceneTemplate> _offerItemTemplate;
    // May be null; the premium boost offer then uses _offerItemTemplate, whose absence stops the
    // fill.
    std::shared_ptr<Engine::SceneTemplate> _premiumBoostItemTemplate;
    using Level = Di::Level<StoreOfferView, StoreView>;
    using References = Engine::References<&StoreOfferView::_inviteFriendReward, &StoreOfferView::_rewardedVideoReward,
                                          &StoreOfferView::_storeWebLinkBanner, &StoreOfferView::_storeBundleContent,
                                          &StoreOfferView::_scrollRect>;

    void Init(std::shared_ptr<IStoreViewModel> storeViewModel, Di::Optional<IRewardedVideoService> rewardedVideoService,
              Di::Optional<Framework::IImageViewModel> imageViewModel, std::shared_ptr<Di::Instantiator> instantiator);
    using Injection = Di::Method<&StoreOfferView::Init>;

    void Populate() override;
    void Interactable(bool interactable) override;
    void SetRewardedVideoOfferActive();
    // One limits request, then the counters refreshed.
    void UpdateIndividualPurchaseLimits();

    const std::vector<Engine::Ref<StoreOfferItemView>>& StoreBundleOffers() const { return _storeBundleOffers; }
    // True once a fill has run to its end with a view model present; later fills do not reset it.
    bool IsInitialized() const { return _isInitialized; }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BuildBundles();
    void DestroyBundles();
    void ScrollToRequestedItem();
    void SnapTo(Engine::RectTransform& target);
    void RequestLimits();
    void RefreshLimits();
    void StopLimits();

    // This service and the image view model are optional and may be null, so their uses are
    // guarded.
    std::shared_ptr<IRewardedVideoService> rewardedVideoService_;
    std::shared_ptr<Framework::IImageViewModel> imageViewModel_;
    std::shared_ptr<Di::Instantiator> instantiator_;
    std::vector<Engine::Ref<StoreOfferItemView>> _storeBundleOffers;
    // Filled by BuildBundles and emptied by DestroyBundles, in step with _storeBundleOffers.
    Engine::NotCopied<std::vector<Core::EventConnection>> bundleConnections_;
    Engine::NotCopied<std::vector<Rx::Disposable>> imageRequests_;
    // Holds the poll timer; cleared, not disposed, so the panel can be enabled again.
    Engine::NotCopied<Rx::CompositeDisposable> _disposeOnClose;
    // Holds at most one limits request: setting a new one disposes the one before.
    Engine::NotCopied<Rx::SerialDisposable> _offersLimitDisposable;
    Engine::NotCopied<Rx::SerialDisposable> scrollDelay_;
    bool _isInitialized = false;
    bool _isStarted = false;
};

}  // namespace Tovak::Application::Views
