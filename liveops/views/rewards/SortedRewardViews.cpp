/*
 * Lays out the reward views that have an amount into a row of slots after each payout. Both
 * SetPayout methods let RewardView take the items first, then collect the views to show and hand
 * them to AssignRewardViewsToContainers. The composite view also replaces its single booster views
 * with one combined view when more than two of them have an amount.
 */
#include "liveops/views/rewards/SortedRewardViews.h"

#include <fmt/format.h>

#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::Views {

// Keeps the order of the list passed in, which becomes the slot order; unset references and views
// with no amount are left out.
std::vector<ARewardItemView*> SortedRewardView::GetActiveRewardViews(
    const std::vector<Engine::Ref<ARewardItemView>>& views) {
    std::vector<ARewardItemView*> shown;
    for (const Engine::Ref<ARewardItemView>& ref : views) {
        if (ARewardItemView* view = ref.Get(); view != nullptr && view->Amount() > 0) {
            shown.push_back(view);
        }
    }
    return shown;
}

void SortedRewardView::SetPayout(const std::vector<Api::RewardItem>& items) {
    RewardView::SetPayout(items);
    AssignRewardViewsToContainers(GetActiveRewardViews(_rewardItemViews));
}

void SortedRewardView::AssignRewardViewsToContainers(const std::vector<ARewardItemView*>& views) {
    // Too few slots is logged but does not stop the layout: with 4 views and 3 slots, the first
    // three are placed and the fourth is hidden below.
    if (views.size() > _rewardItemContainers.size()) {
        Framework::Log::Error(
            fmt::format("Not enough containers for reward views. Expected: {}, Available: {}", views.size(),
                        _rewardItemContainers.size()));
    }
    // A slot without a view is left out, so that a row that lays its slots out centres the shown ones.
    for (std::size_t i = 0; i < _rewardItemContainers.size(); ++i) {
        if (Engine::SceneObject* slot = _rewardItemContainers[i].Get()) {
            slot->SetActive(i < views.size());
        }
    }
    for (std::size_t i = 0; i < views.size(); ++i) {
        Engine::SceneObject* slot =
            i < _rewardItemContainers.size() ? _rewardItemContainers[i].Get() : nullptr;
        if (slot == nullptr) {
            views[i]->Object().SetActive(false);
            continue;
        }
        views[i]->Object().SetParent(slot, false);
        // Clears any offset left from the former parent, so the view sits at its slot's origin.
        views[i]->GetTransform().SetLocalPosition({0, 0, 0});
    }
}

void SortedCompositeRewardView::SetPayout(const std::vector<Api::RewardItem>& items) {
    // Calls RewardView directly because the plain sorted layout would place single boosters and
    // the combined view side by side.
    RewardView::SetPayout(items);
    std::vector<ARewardItemView*> laidOut = GetActiveRewardViews(_generalRewardItemViews);
    const std::vector<ARewardItemView*> boosters = GetActiveRewardViews(_boosterRewardItemViews);
    // Two boosters still show one by one; a third switches to the combined view, which takes a
    // single slot after the general rewards.
    const bool composite = boosters.size() > 2;
    // Has to run before the slots are assigned, since it would show again a booster view that was
    // hidden for lack of a slot.
    ToggleBoosterRewardVisibility(composite);
    if (composite) {
        if (ARewardItemView* all = _compositeBoosterRewardItemView.Get();
            all != nullptr && all->Amount() > 0) {
            laidOut.push_back(all);
        }
    } else {
        laidOut.insert(laidOut.end(), boosters.begin(), boosters.end());
    }
    AssignRewardViewsToContainers(laidOut);
}

void SortedCompositeRewardView::ToggleBoosterRewardVisibility(bool composite) {
    if (ARewardItemView* all = _compositeBoosterRewardItemView.Get()) {
        all->Object().SetActive(composite && all->Amount() > 0);
    }
    for (const Engine::Ref<ARewardItemView>& ref : _boosterRewardItemViews) {
        if (ARewardItemView* view = ref.Get()) {
            view->Object().SetActive(!composite && view->Amount() > 0);
        }
    }
}

bool BoostersRewardItemView::Matches(Api::ItemId item) const {
    return Api::ItemIdExtensions::IsBooster(item);
}

}  // namespace Tovak::Application::Views
