// Which reward items play their collect animation when a reward pop-up with eggs collects.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collections/eggs/views/PreHatchetEggRewardView.h"
#include "collections/eggs/views/tests/EggsViewsFixture.h"
#include "economy/contracts/popups/RewardItemView.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

using ::testing::ElementsAreArray;
using Behaviour = PreHatchetEggRewardView::EggCollectBehaviour;

// An item's place that records its collect animation in the shared list instead of flying tokens.
class FakeItemView final : public RewardItemView {
public:
    using Level = Di::Level<FakeItemView, RewardItemView>;
    // Records the id as soon as it is called, not on subscription. The returned observable emits
    // at once, so nothing here delays the view's own collect.
    Rx::Observable<Rx::Unit> Collect() override {
        collected->push_back(ItemId());
        return Rx::Observable<>::ReturnUnit();
    }
    // Shared rather than held by value: the test fills it in on the template's items but reads it
    // after collecting on an instance made from that template.
    std::shared_ptr<std::vector<Api::ItemId>> collected;
};

using PreHatchetEggRewardViewTest = EggsViewsFixture;

// Coins, a plain egg, a wild egg and a pre-hatched egg collected under each behaviour.
TEST_F(PreHatchetEggRewardViewTest, EachBehaviourLetsItsKindsOfEggFly) {
    auto collected = std::make_shared<std::vector<Api::ItemId>>();
    // The order counts, because ElementsAreArray compares position by position and the ShowAllEggs
    // case expects this very list.
    const std::vector<Api::ItemId> items = {Api::Coins, Api::EggsPlain, Api::EggsPlainWild,
                                            Api::EggsSilverPrehatched};
    std::vector<Api::RewardItem> payout;
    for (Api::ItemId item : items) {
        payout.emplace_back().set_item_id(item);
        payout.back().set_amount(2);
    }
    struct Case {
        Behaviour behaviour;
        std::vector<Api::ItemId> flying;
    };
    // Coins fly under each behaviour. ShowOnlyIntactEggs adds just the plain egg, so the wild and
    // the pre-hatched one stay out of the list.
    for (const Case& c : {Case{Behaviour::ShowNoAnimation, {Api::Coins}},
                          Case{Behaviour::ShowOnlyIntactEggs, {Api::Coins, Api::EggsPlain}},
                          Case{Behaviour::ShowAllEggs, items}}) {
        SCOPED_TRACE(static_cast<int>(c.behaviour));
        auto made = Engine::SceneTemplate::Create<Engine::RectTransform>("Rewards");
        auto& view = made->Root().AddComponent<PreHatchetEggRewardView>();
        view._eggCollectBehaviour = c.behaviour;
        for (Api::ItemId item : items) {
            auto& tile = made->Root().CreateChild<Engine::RectTransform>("Reward_" + std::to_string(item));
            auto& itemView = tile.Object().AddComponent<FakeItemView>();
            itemView.collected = collected;
            itemView._itemId = item;
            itemView._amountLabel =
                &Kit::AddLabel(Kit::Inset(tile.Object(), "TMP_Amount", 0), "0", 40, Engine::Color::White());
            view._rewardItemViews.emplace_back(&itemView);
        }
        templates.push_back(made);
        auto& shown = *context->Container().InstantiateComponent<PreHatchetEggRewardView>(
            *made, Engine::HandleOf(canvas).get());
        f.driver.Step();
        // The list is emptied after the payout is set and before the collect, so what it holds
        // afterwards comes from this case's Collect alone.
        shown.SetPayout(payout);
        collected->clear();
        int done = 0;
        auto collecting = shown.Collect().Subscribe([&done](Rx::Unit) { ++done; });
        // No frame is stepped between subscribing and this check, so the collect has to finish
        // synchronously, including for items that are skipped.
        EXPECT_EQ(done, 1);
        EXPECT_THAT(*collected, ElementsAreArray(c.flying));
        // The instance goes before the next case puts its own under the same canvas.
        shown.Object().Destroy();
        f.driver.Step();
    }
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
