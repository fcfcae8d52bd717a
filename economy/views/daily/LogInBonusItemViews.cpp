/*
 * Shows one reward item by switching on the stack of its kind, and within that stack the variant
 * for its amount. The stack chosen by SetPayout is remembered, and both the amount's format and
 * the collect animation are decided from it rather than from the reward item itself.
 */
#include "economy/views/daily/LogInBonusItemViews.h"

#include <fmt/format.h>

#include "economy/contracts/store/StoreConfig.h"
#include "framework/Config.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/logging/Log.h"
#include "framework/utils/Utils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::Views {
namespace {

bool IsMomentsPack(Api::ItemId item) {
    return item == Api::MomentsPackCommon || item == Api::MomentsPackAce || item == Api::MomentsPackGold;
}

bool IsAutoDaub(Api::ItemId item) {
    return item == Api::AutoDaubBooster || item == Api::AutoDaubBooster24 || item == Api::AutoDaubBooster168;
}

}  // namespace

void LogInBonusStackView::SetPayout(const Api::RewardItem& item) {
    // A stack without variants has a single look, so no scale index is needed.
    if (_variants.empty()) {
        return;
    }
    const int index = StoreConfig::GetScaleIndex(_itemId, item.amount());
    // With three variants the valid indexes are 0 to 2; for -1 or 3 the error is logged and the
    // variants stay as they were.
    if (index < 0 || index >= static_cast<int>(_variants.size())) {
        Framework::Log::Error(fmt::format("Scale index is out of range: {0}.", index));
        return;
    }
    for (std::size_t i = 0; i < _variants.size(); ++i) {
        if (_variants[i]) {
            _variants[i]->SetActive(static_cast<int>(i) == index);
        }
    }
}

void LogInBonusItemView::SetPayout(const Api::RewardItem& item) {
    // In shadow mode a moments pack leaves the view untouched: no stack is switched and no amount
    // is set.
    if (Framework::Config::MomentsShadowMode() && IsMomentsPack(item.item_id())) {
        return;
    }
    LogInBonusStackView* shown = nullptr;
    for (const Engine::Ref<LogInBonusStackView>& stack : _rewardItemViews) {
        if (stack) {
            stack->Object().SetActive(false);
            // The first stack with the item's kind wins; the loop still runs on, so that the
            // remaining stacks are hidden.
            if (shown == nullptr && stack->_itemId == item.item_id()) {
                shown = stack.Get();
            }
        }
    }
    if (shown == nullptr && !_rewardItemViews.empty()) {
        Framework::Log::Error("Reward Calendar: reward item not supported - " +
                              Api::ItemId_Name(item.item_id()));
        // An unsupported item borrows the first stack, and ShownItem then reports that stack's
        // kind. If that reference is unset, nothing is shown and only the amount is set.
        shown = _rewardItemViews.front().Get();
    }
    // Stored before the amount is set, because SetAmountText chooses its format by the shown item.
    _currentRewardItemView = shown;
    if (shown != nullptr) {
        shown->Object().SetActive(true);
        shown->SetPayout(item);
    }
    SetAmountValue(item.amount());
}

// This view holds a single item, so the list forms required by the base class leave it unchanged.
void LogInBonusItemView::SetPayout(const std::vector<Api::RewardItem>&) {}
void LogInBonusItemView::SetPayout(const std::vector<Framework::InventoryItem>&, bool) {}
void LogInBonusItemView::SetPayoutWithAnimation(const std::vector<Api::RewardItem>&,
                                                const std::vector<Api::RewardItem>&, int) {}

Api::ItemId LogInBonusItemView::ShownItem() const {
    // Zero stands for no item, before the first payout or when no stack could be shown.
    return _currentRewardItemView ? _currentRewardItemView->_itemId : static_cast<Api::ItemId>(0);
}

void LogInBonusItemView::SetAmountText(int amount) {
    const Api::ItemId item = ShownItem();
    // Auto-daub items return here even without a label, so the base class's plain amount is not
    // used for them.
    if (IsAutoDaub(item)) {
        if (_amountLabel) {
            _amountLabel->SetText(Framework::Utils::FormatAutoDaubReward(item, amount));
        }
        return;
    }
    ARewardItemView::SetAmountText(amount);
}

Rx::Observable<Rx::Unit> LogInBonusItemView::Collect() {
    const Api::ItemId item = ShownItem();
    // Nothing flies in these cases, yet a unit is returned so that a caller waiting for all items
    // still completes.
    if (IsMomentsPack(item) || Api::ItemIdExtensions::IsWildEgg(item) || FlyingTokenViewModel == nullptr) {
        return Rx::Observable<>::ReturnUnit();
    }
    // The start point and amount are read on subscription, when the tile is in its place, while
    // the item was fixed when Collect was called.
    return Rx::Observable<>::Defer([this, item] {
        return FlyingTokenViewModel->SendItemTokenVolley(item, StartScreenPoint(), Amount(), 0, 0.4f, 0.1f, 0,
                                                         0, 0);
    });
}

}  // namespace Tovak::Application::Views
