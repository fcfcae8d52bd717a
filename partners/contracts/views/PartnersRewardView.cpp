/*
 * Lays a payout out the ordinary way and then decides whether one combined picture replaces it.
 * Both SetPayout overloads call the base first, because ShowCombined hides the views that the base
 * has laid out.
 */
#include "partners/contracts/views/PartnersRewardView.h"

#include <algorithm>

#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::Views {
namespace {

// Amounts of 0 or less do not count: 5, 0 and 3 fold into one picture, 5 and 0 do not.
template <class Item, class Amount>
bool FoldsIntoOne(const std::vector<Item>& items, Amount amountOf) {
    return std::count_if(items.begin(), items.end(), [&](const Item& item) { return amountOf(item) > 0; }) >=
           2;
}

}  // namespace

void PartnersRewardView::SetPayout(const std::vector<Api::RewardItem>& items) {
    RewardView::SetPayout(items);
    ShowCombined(FoldsIntoOne(items, [](const Api::RewardItem& item) { return item.amount(); }));
}

void PartnersRewardView::SetPayout(const std::vector<Framework::InventoryItem>& items) {
    RewardView::SetPayout(items);
    ShowCombined(FoldsIntoOne(items, [](const Framework::InventoryItem& item) { return item.Amount; }));
}

void PartnersRewardView::ShowCombined(bool combined) {
    combined_ = combined;
    if (combined) {
        // The base has laid out every item; they all give way to the one picture.
        for (const Engine::Ref<ARewardItemView>& view : _rewardItemViews) {
            if (view) {
                view->Object().SetActive(false);
            }
        }
        for (DynamicRewardItemView* view : DynamicViews()) {
            view->Object().SetActive(false);
        }
    }
    // Switched in both directions, so a view reused for a smaller payout does not keep the picture
    // of the earlier one.
    if (_combinedRewardsView) {
        _combinedRewardsView->SetActive(combined);
    }
}

}  // namespace Tovak::Application::Views
