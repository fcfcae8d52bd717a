// The event reward pop-up and the slot layouts of its reward view, headless.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/logging/testing/LogCapture.h"
#include "liveops/views/popups/EventRewardPopUpTemplates.h"
#include "liveops/views/popups/EventRewardPopUpView.h"
#include "liveops/views/rewards/EventRewardTiles.h"
#include "liveops/views/rewards/SortedRewardViews.h"
#include "liveops/views/tests/EventViewsFixture.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::vector<Api::RewardItem> Items(const std::vector<std::pair<Api::ItemId, int>>& items) {
    std::vector<Api::RewardItem> made;
    for (const auto& [id, amount] : items) {
        Api::RewardItem& item = made.emplace_back();
        item.set_item_id(id);
        item.set_amount(amount);
    }
    return made;
}

class EventRewardPopUpTest : public ::testing::Test, public EventViewsFixture {
protected:
    // The pop-up opened on a stage reward of the event "staged" of the type, with a title picture's address.
    EventRewardPopUpView& OpenStageReward(Api::EventType type, const std::vector<Api::RewardItem>& payout) {
        Api::BonusReward reward;
        for (const Api::RewardItem& item : payout) {
            *reward.add_payout() = item;
        }
        Api::EventRewardData& data = *reward.mutable_event_reward_data();
        data.set_event_id("staged");
        data.set_event_type(type);
        data.set_image_url("/event-art/quest.png");
        EventRewardPopUpView& view =
            Instantiate<EventRewardPopUpView>(EventRewardPopUpTemplates::BuildEventRewardPopUp());
        f.driver.Step();
        view.SetData(reward);
        view.Open();
        return view;
    }
    // The name of the tile each slot holds, "" for an empty or hidden one.
    static std::vector<std::string> Slots(const SortedRewardView& view) {
        std::vector<std::string> slots;
        for (const auto& slot : view._rewardItemContainers) {
            std::string name;
            for (Engine::SceneObject* child : slot->Children()) {
                if (child->ActiveSelf()) {
                    name = child->Name();
                }
            }
            slots.push_back(slot->ActiveSelf() ? name : "");
        }
        return slots;
    }
};

// Three boosters and two general items in four slots: the general items first, then the boosters' one
// composite tile; two boosters stand each in its own slot; more tiles than slots: an error and the surplus
// hidden.
TEST_F(EventRewardPopUpTest, TheCompositeViewFoldsThreeBoostersIntoOneSlotAndHidesWhatHasNoSlot) {
    struct Case {
        const char* name;
        std::vector<std::pair<Api::ItemId, int>> payout;
        std::vector<std::string> slots;
        bool error;
    };
    const std::vector<Case> cases = {
        {"three boosters",
         {{Api::CoinBooster, 1},
          {Api::Coins, 500},
          {Api::DoubleDaubBooster, 2},
          {Api::Xp, 40},
          {Api::InstantWinBooster, 1}},
         {"Reward_Coins", "Reward_Xp", "Reward_PowerUps", ""},
         false},
        {"two boosters",
         {{Api::CoinBooster, 1}, {Api::Coins, 500}, {Api::DoubleDaubBooster, 2}},
         {"Reward_Coins", "Reward_CoinBooster", "Reward_DoubleDaubBooster", ""},
         false},
        {"five tiles",
         {{Api::Coins, 5}, {Api::BingoCredits, 5}, {Api::Xp, 5}, {Api::Pack, 1}, {Api::CoinBooster, 1}},
         {"Reward_Coins", "Reward_BingoCredits", "Reward_Xp", "Reward_Pack"},
         true},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Framework::LogCapture console;
        SortedCompositeRewardView& view = EventRewardTiles::BuildRow(canvas, {0, 200}, 4);
        f.driver.Step();
        view.SetPayout(Items(c.payout));
        EXPECT_THAT(Slots(view), ElementsAreArray(c.slots));
        EXPECT_EQ(console.Contains(Framework::ConsoleLevel::Error,
                                   "Not enough containers for reward views. Expected: 5, Available: 4"),
                  c.error);
        view.Object().Destroy();
        f.driver.Step();
    }
}

// The animator plays the count of shown rewards within 1 to 4; none logs an error and plays 1.
TEST_F(EventRewardPopUpTest, ThePopUpsStateIsTheShownRewardsBoundedToOneToFour) {
    struct Case {
        std::vector<std::pair<Api::ItemId, int>> payout;
        int state;
        bool error;
    };
    const std::vector<Case> cases = {
        {{{Api::Coins, 5},
          {Api::BingoCredits, 5},
          {Api::Xp, 5},
          {Api::Pack, 1},
          {Api::LuckyCoins, 3},
          {Api::CoinBooster, 1}},
         4,
         false},
        {{{Api::Coins, 5}, {Api::Xp, 5}}, 2, false},
        {{}, 1, true},
    };
    for (const Case& c : cases) {
        Framework::LogCapture console;
        Api::BonusReward reward;
        for (const Api::RewardItem& item : Items(c.payout)) {
            *reward.add_payout() = item;
        }
        reward.mutable_event_reward_data()->set_event_id("basic");
        EventRewardPopUpView& view =
            Instantiate<EventRewardPopUpView>(EventRewardPopUpTemplates::BuildEventRewardPopUp());
        f.driver.Step();
        view.SetData(reward);
        view.Open();
        EXPECT_EQ(view.Animator()->GetInteger("state"), c.state);
        EXPECT_EQ(console.Contains(Framework::ConsoleLevel::Error,
                                   "EventBonusRewardPopUpView::SetPopupActive(True): 0"),
                  c.error);
        view.Object().Destroy();
        f.driver.Step();
    }
}

TEST_F(EventRewardPopUpTest, TheRewardPopUpScreenshot) {
    events->pendingStages["staged"] = 1;
    EventRewardPopUpView& view = OpenStageReward(
        Api::item_collection_event, Items({{Api::Coins, 2500}, {Api::Xp, 120}, {Api::DoubleDaubBooster, 2}}));
    EXPECT_TRUE(view._titleImage->Object().ActiveSelf()) << "a collection event shows its title picture";
    EXPECT_EQ(view._badge->_counterText->Text(), "1");
    Wait(1);
    Shoot("event-reward");
}

// The panel holds the title picture's place only while the picture shows: without it the description
// stands a short gap under the band, with it the picture fills that gap. The badge of waiting stage rewards
// stays inside the band, clear of its title.
TEST_F(EventRewardPopUpTest, ThePanelTakesTheTitlePicturesPlaceOnlyWhenItShowsAndTheBadgeStaysInTheBand) {
    struct Case {
        Api::EventType type;
        const char* picture;
        bool titleShown;
    };
    for (const Case c : {Case{Api::item_collection_event, "", true},
                         Case{Api::basic_event, "event-reward-no-title", false}}) {
        SCOPED_TRACE(c.titleShown ? "collection event" : "plain event");
        events->pendingStages["staged"] = 2;
        EventRewardPopUpView& view = OpenStageReward(c.type, Items({{Api::Coins, 2500}, {Api::Xp, 120}}));
        Wait(1);
        ASSERT_EQ(view._titleImage->Object().ActiveSelf(), c.titleShown);
        const auto box = [&](const char* name) { return BoxOf(*view.Object().Find(name)); };
        const Box band = box("Rim/Panel/Header");
        const float gap = band.bottom - box("Rim/Panel/TMP_Description").top;
        if (c.titleShown) {
            EXPECT_GT(gap, 300) << "the picture stands between the band and the description";
        } else {
            EXPECT_LT(gap, 120) << "no empty place under the band";
        }
        EXPECT_TRUE(view._badge->Object().ActiveSelf());
        EXPECT_TRUE(band.Holds(BoxOf(view._badge->Object())));
        EXPECT_LE(box("Rim/Panel/Header/TMP_Title").right, BoxOf(view._badge->Object()).left)
            << "the title clear of the badge";
        EXPECT_GE(box("Rim/Panel/BTN_Collect").bottom, box("Rim/Panel").bottom + 30)
            << "the collect button inside the panel";
        if (*c.picture != 0) {
            Shoot(c.picture);
        }
        view.Object().Destroy();
        f.driver.Step();
    }
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
