#pragma once

#include <vector>

#include "economy/contracts/popups/ARewardItemView.h"
#include "framework/contracts/ApiTypes.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Application::Views {

// The picture of one item kind on a calendar tile, a variant per amount scale of the store (few, more, many).
class LogInBonusStackView : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> _variants;
    Api::ItemId _itemId = static_cast<Api::ItemId>(0);  // None

    using Level = Di::Level<LogInBonusStackView>;
    using References = Engine::References<&LogInBonusStackView::_variants>;

    void SetPayout(const Api::RewardItem& item);
};

// One reward item of a calendar tile or tooltip: the stack of its kind shown, its amount under it (hours for
// auto-daub boosters); collecting flies its tokens, except for moments packs and wild eggs.
class LogInBonusItemView : public ARewardItemView {
public:
    std::vector<Engine::Ref<LogInBonusStackView>> _rewardItemViews;
    Engine::Ref<LogInBonusStackView> _currentRewardItemView;

    using Level = Di::Level<LogInBonusItemView, ARewardItemView>;
    using References = Engine::References<&LogInBonusItemView::_rewardItemViews,
                                          &LogInBonusItemView::_currentRewardItemView>;

    void SetPayout(const Api::RewardItem& item);
    void SetPayout(const std::vector<Api::RewardItem>& items) override;
    void SetPayout(const std::vector<Framework::InventoryItem>& items, bool useIncremented) override;
    void SetPayoutWithAnimation(const std::vector<Api::RewardItem>& baseItems,
                                const std::vector<Api::RewardItem>& finalItems, int delayMs) override;
    int Key() const override { return 2147483647; }
    bool Matches(Api::ItemId) const override { return true; }
    Rx::Observable<Rx::Unit> Collect() override;
    Api::ItemId ShownItem() const;

protected:
    void SetAmountText(int amount) override;
};

}  // namespace Tovak::Application::Views
