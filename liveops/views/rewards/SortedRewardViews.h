#pragma once

#include <vector>

#include "economy/contracts/popups/RewardItemView.h"
#include "economy/contracts/popups/RewardView.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Application::Views {

// A reward view that stands its shown item views in fixed slots, in list order: the first shown view in the
// first slot, and so on. More shown views than slots: an error line and the surplus views hidden. Rewards
// that no item view of the list represents are not shown.
class SortedRewardView : public RewardView {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> _rewardItemContainers;
    using Level = Di::Level<SortedRewardView, RewardView>;
    using References = Engine::References<&SortedRewardView::_rewardItemContainers>;

    using RewardView::SetPayout;
    void SetPayout(const std::vector<Api::RewardItem>& items) override;

    // The shown views of the list, in its order.
    static std::vector<ARewardItemView*> GetActiveRewardViews(
        const std::vector<Engine::Ref<ARewardItemView>>& views);

protected:
    bool SkipUnrepresentedRewards() const override { return true; }
    void AssignRewardViewsToContainers(const std::vector<ARewardItemView*>& views);
};

// The slots filled with everything but boosters first, then the boosters, each in its own view while there
// are at most two of them, or all in the one composite view from three on.
class SortedCompositeRewardView : public SortedRewardView {
public:
    std::vector<Engine::Ref<ARewardItemView>> _generalRewardItemViews;
    std::vector<Engine::Ref<ARewardItemView>> _boosterRewardItemViews;
    Engine::Ref<ARewardItemView> _compositeBoosterRewardItemView;
    using Level = Di::Level<SortedCompositeRewardView, SortedRewardView>;
    using References = Engine::References<&SortedCompositeRewardView::_generalRewardItemViews,
                                          &SortedCompositeRewardView::_boosterRewardItemViews,
                                          &SortedCompositeRewardView::_compositeBoosterRewardItemView>;

    using SortedRewardView::SetPayout;
    void SetPayout(const std::vector<Api::RewardItem>& items) override;
    void ToggleBoosterRewardVisibility(bool composite);
};

// The place of every booster together, in the highest booster's picture.
class BoostersRewardItemView : public RewardItemView {
public:
    using Level = Di::Level<BoostersRewardItemView, RewardItemView>;
    bool Matches(Api::ItemId item) const override;
};

}  // namespace Tovak::Application::Views
