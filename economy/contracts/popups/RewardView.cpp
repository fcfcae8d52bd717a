/*
 * Spreads a payout over item views. Both SetPayout overloads go through Fill, which clears the
 * previous payout, offers the whole list to each template view, then copies the dynamic view for
 * items left over. The resulting sortedRewardItemViews_ is what the animated payout, the sibling
 * ordering and Collect walk, so collecting before a payout is set plays nothing. That list also
 * keeps template views hidden because their amount is 0.
 */
#include "economy/contracts/popups/RewardView.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/Unlockable.pb.h"

namespace Tovak::Application {
namespace {

Api::ItemId IdOf(const Api::RewardItem& item) {
    return item.item_id();
}
Api::ItemId IdOf(const Framework::InventoryItem& item) {
    return item.ItemId;
}
int AmountOf(const Api::RewardItem& item) {
    return item.amount();
}
int AmountOf(const Framework::InventoryItem& item) {
    return item.Amount;
}

}  // namespace

// Template item views keep their state here; Fill sets each of them again. Both lists hold raw
// pointers, so they are emptied along with the destroyed copies.
void RewardView::Clear() {
    if (DynamicRewardItemView* dynamic = _dynamicRewardItemView.Get()) {
        dynamic->Object().SetActive(false);
    }
    ActiveRewardsCount = 0;
    for (DynamicRewardItemView* view : dynamicRewardItemViews_) {
        view->Object().Destroy();
    }
    dynamicRewardItemViews_.clear();
    sortedRewardItemViews_.clear();
}

template <class Item, class ShowTemplate, class ShowDynamic>
void RewardView::Fill(const std::vector<Item>& items, ShowTemplate showTemplate, ShowDynamic showDynamic) {
    Clear();
    std::vector<ARewardItemView*> templateViews;
    for (const Engine::Ref<ARewardItemView>& ref : _rewardItemViews) {
        ARewardItemView* view = ref.Get();
        // Empty references are dropped here because the later loops over sortedRewardItemViews_
        // dereference without a check.
        if (view == nullptr) {
            continue;
        }
        showTemplate(*view);
        const bool shown = view->Amount() > 0;
        view->Object().SetActive(shown);
        ActiveRewardsCount += shown ? 1 : 0;
        templateViews.push_back(view);
    }
    sortedRewardItemViews_ = templateViews;
    std::vector<const Item*> unrepresented;
    for (const Item& item : items) {
        const Api::ItemId id = IdOf(item);
        // A match is by id alone, so a view can represent an item even when it is hidden. Two
        // unmatched items with the same id get a copy each.
        const bool represented = std::any_of(templateViews.begin(), templateViews.end(),
                                             [id](ARewardItemView* view) { return view->Matches(id); });
        // Unlockable ids get no copy; SetUnlockable shows an unlockable in its own view.
        if (AmountOf(item) >= 1 && !represented && !Api::ItemIdExtensions::IsUnlockableItem(id)) {
            unrepresented.push_back(&item);
        }
    }
    // With nothing left over, the list stays in template order and no siblings are moved.
    if (unrepresented.empty()) {
        return;
    }
    if (!_dynamicRewardItemView) {
        // Leftovers are not shown without a dynamic view. That is logged only when there is no
        // unlockable view either and the subclass does not opt out.
        if (!_unlockableRewardItemView && !SkipUnrepresentedRewards()) {
            Framework::Log::Error(fmt::format(
                "RewardView '{0}' has unrepresented rewards ({1}) to show, but _dynamicRewardItemView is null, "
                "ignored",
                Object().Name(), unrepresented.size()));
        }
        return;
    }
    for (const Item* item : unrepresented) {
        DynamicRewardItemView* view = MakeDynamicView();
        if (view == nullptr) {
            continue;
        }
        // Clear switched the source off, so its copy is switched on explicitly.
        view->Object().SetActive(true);
        showDynamic(*view, *item);
        dynamicRewardItemViews_.push_back(view);
        ActiveRewardsCount += view->Amount() > 0 ? 1 : 0;
        sortedRewardItemViews_.push_back(view);
    }
    // Stable, so equal keys keep template views ahead of copies and copies in payout order:
    // template keys 3, 1 and a copy with key 1 become template 1, copy 1, template 3.
    std::stable_sort(sortedRewardItemViews_.begin(), sortedRewardItemViews_.end(),
                     [](ARewardItemView* a, ARewardItemView* b) { return a->Key() < b->Key(); });
    SortRewardItemViews();
}

void RewardView::SetUnlockable(const Api::Unlockable* unlockable) {
    UnlockableRewardItemView* view = _unlockableRewardItemView.Get();
    if (view == nullptr) {
        return;
    }
    view->Object().SetActive(unlockable != nullptr);
    if (unlockable != nullptr) {
        view->SetData(*unlockable);
    }
}

// Needs _dynamicRewardItemView to be set, which Fill checks first. The copy goes beside its
// source, or under this object when the source has no parent. Returns null when no copy or no view
// component results.
DynamicRewardItemView* RewardView::MakeDynamicView() {
    Engine::SceneObject& source = _dynamicRewardItemView->Object();
    Engine::SceneObject* parent = source.Parent() != nullptr ? source.Parent() : &Object();
    Di::ISceneTemplate& copyable = source;
    const std::shared_ptr<Di::ISceneObject> made = copyable.Instantiate(parent, nullptr);
    Engine::SceneObject* copy = Engine::SceneObject::From(made.get());
    if (copy == nullptr) {
        return nullptr;
    }
    auto* view = copy->GetComponent<DynamicRewardItemView>();
    if (view != nullptr) {
        // The qualified calls run the Init of both class levels, so the copy gets both services.
        view->ARewardItemView::Init(FlyingTokenViewModel);
        view->DynamicRewardItemView::Init(ImageViewModel);
    }
    return view;
}

void RewardView::SetPayout(const std::vector<Api::RewardItem>& items) {
    Fill(
        items, [&items](ARewardItemView& view) { view.SetPayout(items); },
        [](DynamicRewardItemView& view, const Api::RewardItem& item) { view.SetPayout(&item); });
}

void RewardView::SetPayout(const std::vector<Framework::InventoryItem>& items) {
    Fill(
        items, [&items](ARewardItemView& view) { view.SetPayout(items, false); },
        [](DynamicRewardItemView& view, const Framework::InventoryItem& item) { view.SetPayout(&item); });
}

void RewardView::SetPayoutWithAnimation(const std::vector<Api::RewardItem>& items,
                                        const std::vector<Api::RewardItem>& finalItems, int delayMs) {
    // Goes first because it rebuilds the sorted list walked below.
    SetPayout(items);
    int delay = delayMs;
    for (ARewardItemView* view : sortedRewardItemViews_) {
        view->SetPayoutWithAnimation(items, finalItems, delay);
        // Only views with an amount push the next start back: from 500 with amounts 5, 0, 3 the
        // delays are 500, 600, 600.
        if (view->Amount() >= 1) {
            delay += 100;
        }
    }
}

void RewardView::SortRewardItemViews() {
    for (ARewardItemView* view : sortedRewardItemViews_) {
        // Moving each view to the end in turn leaves the siblings in list order.
        view->Object().SetAsLastSibling();
    }
}

std::vector<Rx::Observable<Rx::Unit>> RewardView::GatherAllAnimations() {
    std::vector<Rx::Observable<Rx::Unit>> steps;
    for (ARewardItemView* view : sortedRewardItemViews_) {
        // A hidden view contributes an already finished step, so the result keeps one entry per
        // sorted view.
        steps.push_back(view->Object().ActiveSelf() ? view->Collect() : Rx::Observable<>::ReturnUnit());
    }
    return steps;
}

Rx::Observable<Rx::Unit> RewardView::Collect() {
    return Rx::Observable<>::WhenAll(GatherAllAnimations());
}

// Works from the template views alone and changes nothing. Unlike Fill, it keeps unlockable ids in
// the result.
std::vector<Api::RewardItem> RewardView::GetUnrepresentedRewards(const std::vector<Api::RewardItem>& items) const {
    std::vector<Api::RewardItem> left;
    for (const Api::RewardItem& item : items) {
        const bool represented = std::any_of(_rewardItemViews.begin(), _rewardItemViews.end(), [&](const auto& ref) {
            return ref && ref->Matches(item.item_id());
        });
        if (item.amount() >= 1 && !represented) {
            left.push_back(item);
        }
    }
    return left;
}

}  // namespace Tovak::Application
