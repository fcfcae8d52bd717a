#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "economy/contracts/popups/RewardItemView.h"
#include "economy/contracts/popups/UnlockableRewardItemView.h"
#include "framework/contracts/InventoryItem.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/images/IImageViewModel.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class RewardItem;
class Unlockable;
}  // namespace Tovak::Api

namespace Tovak::Application {

// Turns a payout into item views: the template's views take what they match, a copy of the dynamic item
// view shows each reward that none of them represents, and the shown views are laid out by priority.
// Collecting plays every shown view's volley together.
class RewardView : public Engine::Component {
public:
    // The template's item views, in template order.
    std::vector<Engine::Ref<ARewardItemView>> _rewardItemViews;
    // Optional: copied for each reward no template view represents; kept inactive.
    Engine::Ref<DynamicRewardItemView> _dynamicRewardItemView;
    // Optional: shows the payout's unlockable.
    Engine::Ref<UnlockableRewardItemView> _unlockableRewardItemView;

    std::shared_ptr<Framework::IFlyingTokenViewModel> FlyingTokenViewModel;
    std::shared_ptr<Framework::IImageViewModel> ImageViewModel;

    // The dynamic copies take their services from here.
    void Init(Di::Optional<Framework::IFlyingTokenViewModel> flyingTokenViewModel,
              Di::Optional<Framework::IImageViewModel> imageViewModel) {
        FlyingTokenViewModel = std::move(flyingTokenViewModel);
        ImageViewModel = std::move(imageViewModel);
    }
    using Level = Di::Level<RewardView>;
    using Injection = Di::Method<&RewardView::Init>;
    using References = Engine::References<&RewardView::_rewardItemViews, &RewardView::_dynamicRewardItemView,
                                          &RewardView::_unlockableRewardItemView>;

    int ActiveRewardsCount = 0;

    virtual void SetPayout(const std::vector<Api::RewardItem>& items);
    virtual void SetPayout(const std::vector<Framework::InventoryItem>& items);
    // Shows the items, then counts each view up to the final items, 100 ms after the one before.
    void SetPayoutWithAnimation(const std::vector<Api::RewardItem>& items,
                                const std::vector<Api::RewardItem>& finalItems, int delayMs);
    // Shows the unlockable in the unlockable item view, or hides that view with none; nothing without one.
    void SetUnlockable(const Api::Unlockable* unlockable);
    // Hides the dynamic template and destroys the copies of the last payout.
    void Clear();
    // Every shown view's volley together; completes when all have (at once with none).
    Rx::Observable<Rx::Unit> Collect();

    std::vector<Api::RewardItem> GetUnrepresentedRewards(const std::vector<Api::RewardItem>& items) const;
    const std::vector<DynamicRewardItemView*>& DynamicViews() const { return dynamicRewardItemViews_; }
    const std::vector<ARewardItemView*>& SortedViews() const { return sortedRewardItemViews_; }

protected:
    virtual bool SkipUnrepresentedRewards() const { return false; }
    virtual void SortRewardItemViews();
    virtual std::vector<Rx::Observable<Rx::Unit>> GatherAllAnimations();

private:
    template <class Item, class ShowTemplate, class ShowDynamic>
    void Fill(const std::vector<Item>& items, ShowTemplate showTemplate, ShowDynamic showDynamic);
    DynamicRewardItemView* MakeDynamicView();

    std::vector<DynamicRewardItemView*> dynamicRewardItemViews_;
    std::vector<ARewardItemView*> sortedRewardItemViews_;
};

}  // namespace Tovak::Application
