/*
 * Builds the offers panel from the store view model: fixed offers get their data in place, while
 * bundle tiles are destroyed and instantiated again at each Populate. Populate runs BuildBundles,
 * which sorts, creates and fills the tiles and starts their art requests, and then settles the
 * sibling order and a pending scroll request. OnEnable starts the purchase-limit requests, whose
 * answers reach the tiles through RefreshLimits; OnDisable stops them. Callbacks hold either this,
 * with a subscription disposed at teardown, or an Engine::Ref that is checked before use.
 */
#include "economy/views/store/StoreOfferView.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/contracts/IRewardedVideoService.h"
#include "economy/contracts/IStoreViewModel.h"
#include "economy/contracts/store/StoreConfig.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeHelper.h"
#include "framework/utils/LayoutExtensions.h"
#include "lobby/contracts/views/RewardedVideoView.h"
#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"
#include "protocol/common/StoreTimedLimit.pb.h"

namespace Tovak::Application::Views {
namespace {

using OfferItem = std::shared_ptr<IStoreItem<IStoreOfferItemData>>;

// Listed while the server makes it available and its end, when it reads, lies ahead.
bool Listed(const OfferItem& item, Core::DateTime utcNow) {
    const IStoreOfferItemData& data = item->CustomData();
    if (!data.IsStoreAvailable) {
        return false;
    }
    const std::optional<Core::DateTime> until = Core::DateTime::TryParseLenient(data.TimerUntil);
    // An end that cannot be read keeps the offer listed. An end equal to utcNow already drops it,
    // as the comparison is strict.
    return !until || until->ToUniversalTime() > utcNow;
}

}  // namespace

void StoreOfferView::Init(std::shared_ptr<IStoreViewModel> storeViewModel,
                          Di::Optional<IRewardedVideoService> rewardedVideoService,
                          Di::Optional<Framework::IImageViewModel> imageViewModel,
                          std::shared_ptr<Di::Instantiator> instantiator) {
    StoreView::Init(std::move(storeViewModel));
    rewardedVideoService_ = std::move(rewardedVideoService);
    imageViewModel_ = std::move(imageViewModel);
    instantiator_ = std::move(instantiator);
}

void StoreOfferView::OnStart() {
    StoreView::OnStart();
    _isStarted = true;
}

void StoreOfferView::OnEnable() {
    if (RewardedVideoView* video = _rewardedVideoReward.Get()) {
        video->UpdateState();
    }
    const auto limited = [this](bool global) {
        return std::any_of(_storeBundleOffers.begin(), _storeBundleOffers.end(), [&](const auto& ref) {
            const StoreOfferItemView* view = ref.Get();
            return view != nullptr && StoreViewModel != nullptr &&
                   (global ? StoreViewModel->HasOfferGlobalPurchaseLimit(view->Id())
                           : StoreViewModel->HasOfferIndividualPurchaseLimit(view->Id()));
        });
    };
    // With a global limit the first request goes out without delay and further ones follow at 5,
    // 10 and 15 seconds and so on, in unscaled time so that a changed time scale does not alter
    // the pace. With individual limits alone one request is made here, and
    // UpdateIndividualPurchaseLimits asks again when called, as after a purchase.
    if (limited(true)) {
        _disposeOnClose->Add(Rx::Observable<>::Timer(Core::TimeSpan::Zero(),
                                                      Core::TimeSpan::FromSeconds(LimitsPollSeconds),
                                                      Core::TimeKind::Unscaled)
                                 .Subscribe([this](std::int64_t) { RequestLimits(); }));
    } else if (limited(false)) {
        RequestLimits();
    }
}

void StoreOfferView::OnDisable() {
    StopLimits();
}

void StoreOfferView::OnDestroy() {
    StopLimits();
    scrollDelay_->Dispose();
    DestroyBundles();
    StoreView::OnDestroy();
}

void StoreOfferView::StopLimits() {
    // Setting an empty disposable drops the running request yet leaves the serial slot usable, and
    // Clear does the same for the poll timer. Dispose would shut both for good, and the next
    // OnEnable could not subscribe again.
    _offersLimitDisposable->Set(Rx::Disposable());
    _disposeOnClose->Clear();
}

void StoreOfferView::UpdateIndividualPurchaseLimits() {
    RequestLimits();
}

void StoreOfferView::RequestLimits() {
    if (StoreViewModel == nullptr) {
        return;
    }
    // The earlier request is cancelled before the new one is made, so a late answer cannot refresh
    // the counters in between.
    _offersLimitDisposable->Set(Rx::Disposable());
    // A failed request leaves the counters as they were.
    _offersLimitDisposable->Set(StoreViewModel->GetStoreOffersLimits().Subscribe(
        [this](Rx::Unit) { RefreshLimits(); },
        [](std::exception_ptr) { Framework::Log::Warn("StoreOfferView: the purchase limits did not arrive."); },
        [] {}));
}

void StoreOfferView::RefreshLimits() {
    for (const Engine::Ref<StoreOfferItemView>& ref : _storeBundleOffers) {
        StoreOfferItemView* view = ref.Get();
        // Offers without either kind of limit are skipped and keep the hidden counter that their
        // Populate set.
        if (view == nullptr || (!StoreViewModel->HasOfferIndividualPurchaseLimit(view->Id()) &&
                                !StoreViewModel->HasOfferGlobalPurchaseLimit(view->Id()))) {
            continue;
        }
        const Api::StoreTimedLimit* limit = StoreViewModel->GetStoreOfferItemLimit(view->Id());
        if (limit == nullptr) {
            // Without its counter the offer cannot be told apart from a sold-out one; the others still
            // get theirs.
            view->SetActive(false);
            continue;
        }
        view->SetPurchaseLimits(limit->current_purchase_counter(), limit->limit_value());
    }
}

// Works from the bottom of the list to the top, because SetAsFirstSibling puts an object before
// its siblings. For objects under one parent, with _items holding A then B and both known to the
// model, the bundles come last, B stands above A, and the banner, moved last, stands above both.
void StoreOfferView::Populate() {
    if (RewardView* invite = _inviteFriendReward.Get()) {
        invite->Object().SetActive(false);
    }
    if (RewardedVideoView* video = _rewardedVideoReward.Get()) {
        if (RewardView* reward = video->GetRewardView(); reward != nullptr && rewardedVideoService_ != nullptr) {
            reward->SetPayout(rewardedVideoService_->RewardedVideoReward());
        }
        video->UpdateState();
    }
    BuildBundles();
    for (const Engine::Ref<StoreItemView>& ref : _items) {
        StoreItemView* item = ref.Get();
        if (item == nullptr || StoreViewModel == nullptr) {
            continue;
        }
        if (auto offer = StoreViewModel->GetStoreOfferItem(item->Id())) {
            item->SetData(this, std::move(offer));
            item->Populate();
            item->Object().SetAsFirstSibling();
        }
    }
    if (StoreWebLinkBannerView* banner = _storeWebLinkBanner.Get()) {
        banner->Object().SetAsFirstSibling();
    }
    ScrollToRequestedItem();
}

void StoreOfferView::DestroyBundles() {
    // Connections and image requests go before the tiles, so neither a tile event nor late art is
    // delivered to a tile being destroyed. The list is emptied last, and a second call then finds
    // nothing to do.
    bundleConnections_->clear();
    for (Rx::Disposable& request : *imageRequests_) {
        request.Dispose();
    }
    imageRequests_->clear();
    for (auto ref = _storeBundleOffers.rbegin(); ref != _storeBundleOffers.rend(); ++ref) {
        if (StoreOfferItemView* view = ref->Get()) {
            view->Object().Destroy();
        }
    }
    _storeBundleOffers.clear();
}

void StoreOfferView::BuildBundles() {
    DestroyBundles();
    if (StoreViewModel == nullptr) {
        return;
    }
    const Core::DateTime utcNow = Framework::DateTimeHelper::UtcServerTime();
    std::vector<OfferItem> bundles;
    for (OfferItem& item : StoreViewModel->GetStoreBundleItems()) {
        if (item != nullptr && Listed(item, utcNow)) {
            bundles.push_back(std::move(item));
        }
    }
    // Sorted by falling Order because each tile is then put in front of the earlier ones: Orders
    // 3, 2, 1 end as siblings 1, 2, 3. Equal Orders keep the model's sequence in the sort and so
    // end up reversed.
    std::stable_sort(bundles.begin(), bundles.end(), [](const OfferItem& a, const OfferItem& b) {
        return a->CustomData().Order > b->CustomData().Order;
    });
    Engine::SceneObject& content = _storeBundleContent ? _storeBundleContent->Object() : Object();
    for (OfferItem& item : bundles) {
        if (!StoreViewModel->IsBundleAvailable(item->Id())) {
            continue;
        }
        const bool premium = item->Id() == StoreConfig::PremiumDailyBonusBoostOffer() && _premiumBoostItemTemplate;
        const std::shared_ptr<Engine::SceneTemplate>& source = premium ? _premiumBoostItemTemplate : _offerItemTemplate;
        // Leaving here skips the end of the fill, so on a first fill _isInitialized stays false
        // and a scroll request stays pending in the model.
        if (source == nullptr || instantiator_ == nullptr) {
            Framework::Log::Error("StoreOfferView: no offer item template");
            return;
        }
        const std::shared_ptr<Di::ISceneObject> made = instantiator_->InstantiateTemplate(*source, &content);
        Engine::SceneObject* object = Engine::SceneObject::From(made.get());
        StoreOfferItemView* view = object != nullptr ? object->GetComponent<StoreOfferItemView>() : nullptr;
        if (view == nullptr) {
            Framework::Log::Error("StoreOfferView: the offer item template has no StoreOfferItemView");
            return;
        }
        object->SetAsFirstSibling();
        object->Transform().SetLocalPosition({0, 0, 0});
        object->Transform().SetLocalScale({1, 1, 1});
        // The address is copied out first, because SetData below takes item away.
        const std::string artUrl = item->CustomData().ArtUrl;
        view->SetData(this, std::move(item));
        view->Populate();
        bundleConnections_->push_back(Listen(*view));
        if (imageViewModel_ != nullptr && !artUrl.empty()) {
            // Art may arrive after the tile is gone, so the callback holds a Ref and checks it
            // instead of keeping a plain pointer.
            Engine::Ref<StoreOfferItemView> shown(view);
            imageRequests_->push_back(
                imageViewModel_->RequestSprite(artUrl, [shown](std::shared_ptr<Engine::Sprite> sprite) {
                    if (StoreOfferItemView* target = shown.Get()) {
                        target->SetImage(std::move(sprite));
                    }
                }));
        }
        _storeBundleOffers.emplace_back(view);
    }
    if (Engine::RectTransform* bundleContent = _storeBundleContent.Get()) {
        Engine::Vector2 position = bundleContent->AnchoredPosition();
        position.y = 0;
        bundleContent->SetAnchoredPosition(position);
    }
    for (const Engine::Ref<StoreItemView>& ref : _items) {
        if (StoreItemView* item = ref.Get()) {
            item->Object().SetAsFirstSibling();
        }
    }
    _isInitialized = true;
    ScrollToRequestedItem();
}

void StoreOfferView::Interactable(bool interactable) {
    StoreView::Interactable(interactable);
    for (const Engine::Ref<StoreOfferItemView>& ref : _storeBundleOffers) {
        if (StoreOfferItemView* view = ref.Get()) {
            view->SetInteractable(interactable);
        }
    }
}

void StoreOfferView::ScrollToRequestedItem() {
    // A request made before the first finished fill is left in the model and picked up by the call
    // at the end of BuildBundles.
    if (!_isInitialized || StoreViewModel == nullptr) {
        return;
    }
    const std::shared_ptr<const IStoreItem<IStoreItemData>> requested = StoreViewModel->ItemScrollTo();
    if (requested == nullptr) {
        return;
    }
    StoreItemView* found = nullptr;
    for (const Engine::Ref<StoreItemView>& ref : _items) {
        if (StoreItemView* item = ref.Get(); item != nullptr && item->Id() == requested->Id()) {
            found = item;
            break;
        }
    }
    for (const Engine::Ref<StoreOfferItemView>& ref : _storeBundleOffers) {
        // A fixed offer wins over a bundle with the same id; once found is set, the remaining
        // tiles change nothing.
        if (StoreOfferItemView* view = ref.Get(); found == nullptr && view != nullptr && view->Id() == requested->Id()) {
            found = view;
        }
    }
    if (found == nullptr) {
        return;
    }
    Engine::Ref<StoreItemView> target(found);
    // The short wait lets the current fill finish its reordering before the scroll is worked out;
    // the Ref covers a tile destroyed during it. Setting scrollDelay_ replaces a scroll still
    // waiting, so the latest request wins.
    scrollDelay_->Set(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(0.1), Core::TimeKind::Unscaled)
                          .Subscribe([this, target](std::int64_t) {
                              if (StoreItemView* item = target.Get()) {
                                  if (auto* rect = dynamic_cast<Engine::RectTransform*>(&item->Object().Transform())) {
                                      SnapTo(*rect);
                                  }
                              }
                          }));
    // Cleared as soon as the target is found, so the second call, from Populate, does not scroll
    // again. A request whose item is not found stays and is tried again at the next fill.
    StoreViewModel->SetItemScrollTo(nullptr);
}

void StoreOfferView::SetRewardedVideoOfferActive() {
    if (RewardedVideoView* video = _rewardedVideoReward.Get()) {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&video->Object().Transform())) {
            SnapTo(*rect);
        }
    }
}

void StoreOfferView::SnapTo(Engine::RectTransform& target) {
    if (Engine::ScrollRect* scroll = _scrollRect.Get()) {
        Framework::SnapTo(*scroll, target, ScrollMargin);
    }
}

}  // namespace Tovak::Application::Views
