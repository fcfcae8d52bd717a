/*
 * Checks how a payout becomes a row of reward tiles and how the bonus pop-up hands that payout
 * over. The first tests fill the row and compare tile names, amounts and order, then cover the
 * amount texts and the count-up. The collect tests confirm or close the pop-up and follow the
 * inventory hold, the flying tokens, the collect callback and the closing in turn. The last ones
 * build the registered pop-ups by address, shoot them, and measure whether the tiles stay inside
 * the panel. Time moves only when a test runs frames or seconds, so the order of those calls is
 * part of what is checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/contracts/popups/BonusRewardPopUpView.h"
#include "economy/contracts/testing/FakePremiumBoostViewModel.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "economy/views/EconomyTemplates.h"
#include "economy/views/rewards/BonusRewardPopUpTemplates.h"
#include "economy/views/rewards/RewardItemIcons.h"
#include "economy/views/tests/RewardViewsFixture.h"
#include "framework/Config.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {
namespace {

using Testing::Item;
using ::testing::ElementsAre;
using Items = std::vector<Api::RewardItem>;

// The fixture comes first because it makes the view, and rewards refers into that view.
// Destruction runs the other way, so the fixture outlives both references.
struct BonusPopUp {
    Testing::RewardViewsFixture f;
    BonusRewardPopUpView& view =
        f.Make<BonusRewardPopUpView>(BonusRewardPopUpTemplates::Build("Bonus", "DAILY BONUS", "Here's your bonus!", false));
    RewardView& rewards = *view._rewardView;

    // The shown item views' names in their sibling order.
    std::vector<std::string> Shown() const {
        // Each entry is the object name, a space and the amount text, for example "Reward_Coins
        // 350", so a wrong sum fails just as a wrong tile does.
        std::vector<std::string> names;
        for (ARewardItemView* item : rewards.SortedViews()) {
            if (item->Object().ActiveSelf()) {
                names.push_back(item->Object().Name() + " " + item->_amountLabel->Text());
            }
        }
        return names;
    }
};

TEST(RewardView, PayoutsFillTheTemplateTilesAndMakeOneDynamicTilePerUnrepresentedReward) {
    struct Case {
        const char* name;
        Items payout;
        std::vector<std::string> shown;
        std::size_t dynamic;
    };
    // Equal ids with a fixed tile are summed, 100 and 250 coins giving 350, while rewards without
    // one get a dynamic tile for each entry, so 2 and 1 gold eggs stay apart. The order comes from
    // priority and not from the payout: the coins are sent last and shown first. The two eggs,
    // equal in priority, keep the order they were sent in.
    const Case cases[] = {
        {"empty", {}, {}, 0},
        {"same id summed in a tile", {Item(Api::Coins, 100), Item(Api::Coins, 250)}, {"Reward_Coins 350"}, 0},
        {"dynamic tiles by priority, one per entry",
         {Item(Api::EggsGold, 2), Item(Api::Xp, 40), Item(Api::EggsGold, 1), Item(Api::Coins, 5)},
         {"Reward_Coins 5", "Reward_Xp 40", "Reward_Dynamic 2", "Reward_Dynamic 1"},
         2},
        {"power-ups summed in their composite", {Item(Api::SingleDaubBooster, 2), Item(Api::CoinBooster, 3)},
         {"Reward_PowerUps 5"}, 0},
        {"unlockables never get a tile",
         {Item(Api::Frame, 1), Item(Api::BingoCredits, 30)},
         {"Reward_BingoCredits 30"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BonusPopUp p;
        p.view.SetPayout(c.payout);
        EXPECT_EQ(p.Shown(), c.shown);
        // The count follows the visible tiles and not the payout entries: two coin entries count
        // as one, and the Frame counts for nothing.
        EXPECT_EQ(p.rewards.ActiveRewardsCount, static_cast<int>(c.shown.size()));
        EXPECT_EQ(p.rewards.DynamicViews().size(), c.dynamic);
    }
}

TEST(RewardView, ASecondPayoutLeavesOnlyItsOwnDynamicTiles) {
    BonusPopUp p;
    p.view.SetPayout({Item(Api::EggsPlain, 1), Item(Api::EggsSilver, 1)});
    p.view.SetPayout({Item(Api::EggsGold, 4)});
    // One frame passes before the row's children are counted, so tiles of the first payout have
    // had time to leave the scene.
    p.f.Frames(1);
    ASSERT_EQ(p.rewards.DynamicViews().size(), 1u);
    EXPECT_EQ(p.rewards.DynamicViews()[0]->_descriptionLabel->Text(), "Egg");
    int dynamicChildren = 0;
    // Walks the scene's children as well as the DynamicViews list, which would not reveal an old
    // tile that was dropped from the list but left in the row.
    for (Engine::SceneObject* child : p.rewards.Object().Children()) {
        dynamicChildren += child->Name() == "Reward_Dynamic" && child->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(dynamicChildren, 1);
}

TEST(RewardItemView, AmountTexts) {
    struct Case {
        Api::ItemId tile;
        int amount;
        const char* text;
    };
    // A booster's amount is turned into hours by its length: 2 of the 24-hour kind give 2 × 24 =
    // 48h, and 1 of the plain kind gives 1h. Coins keep the number and gain a thousands separator.
    const Case cases[] = {
        {Api::AutoDaubBooster24, 2, "48h"},
        {Api::AutoDaubBooster, 1, "1h"},
        {Api::Coins, 12500, "12,500"},
    };
    for (const Case& c : cases) {
        Testing::RewardViewsFixture f;
        // Label and tile are made by hand on the fixture's canvas and not from a template, so the
        // item id and the label must be assigned before SetPayout uses them.
        auto& label = f.canvas.CreateChild<Engine::RectTransform>("Amount").Object().AddComponent<Engine::Label>();
        auto& tile = f.canvas.CreateChild<Engine::RectTransform>("Tile").Object().AddComponent<RewardItemView>();
        tile._itemId = c.tile;
        tile._amountLabel = &label;
        tile.SetPayout(Items{Item(c.tile, c.amount)});
        EXPECT_EQ(label.Text(), c.text) << Api::ItemId_Name(c.tile);
    }
}

TEST(RewardItemView, MomentsPacksShowAsNothingInShadowMode) {
    // The setting is static and shared by the whole test program. It is set before the pop-up is
    // built and put back before the expectation, so a failing check cannot leave it on for later
    // tests.
    Framework::Config::UpdateMomentsConfig(true, true, 0);
    BonusPopUp p;
    p.view.SetPayout({Item(Api::MomentsPackGold, 2), Item(Api::Coins, 10)});
    Framework::Config::ResetToDefaults();
    EXPECT_THAT(p.Shown(), ElementsAre("Reward_Coins 10"));
}

TEST(RewardItemView, ASecondCountUpOnlyCompletesTheFirstUntilTheViewIsEnabledAgain) {
    BonusPopUp p;
    auto* coins = static_cast<RewardItemView*>(p.rewards._rewardItemViews[0].Get());
    // Counts from 100 to 300. Half a second in, the amount is still below 300, so the next call
    // arrives while the count is running.
    p.rewards.SetPayoutWithAnimation({Item(Api::Coins, 100)}, {Item(Api::Coins, 300)}, 0);
    p.f.Run(0.5);
    EXPECT_LT(coins->Amount(), 300);
    // The second call jumps the first count to its end at 300 and drops its own values: neither 1
    // nor 5 appears.
    coins->SetPayoutWithAnimation({Item(Api::Coins, 1)}, {Item(Api::Coins, 5)}, 0);
    EXPECT_EQ(coins->Amount(), 300);
    EXPECT_EQ(coins->_amountLabel->Text(), "300");
    // Switching the object off and on lets the view count up again. The same call then starts at 1
    // at once and reaches 5.
    coins->Object().SetActive(false);
    coins->Object().SetActive(true);
    coins->SetPayoutWithAnimation({Item(Api::Coins, 1)}, {Item(Api::Coins, 5)}, 0);
    EXPECT_EQ(coins->Amount(), 1);
    p.f.Run(1.5);
    EXPECT_EQ(coins->Amount(), 5);
}

// The collect sequence over the real flying tokens.
TEST(BonusRewardPopUpView, CollectingHoldsTheInventoryUntilTheTokensHaveFlownThenCollectsOnceAndCloses) {
    BonusPopUp p;
    std::vector<bool> holdsAtCollect;
    int collections = 0;
    p.view.SetDoOnCollect([&] {
        ++collections;
        // Copies the hold calls made so far at the moment of collecting. Finding true and then
        // false in the copy proves that the hold was released before the callback ran, which a
        // look at the end of the test could not tell.
        holdsAtCollect = p.f.tokens.inventory->holds;
        return Rx::Observable<>::ReturnUnit();
    });
    bool confirmed = false;
    bool finished = false;
    // Both subscriptions stay in named variables, as a discarded one would end before the pop-up
    // confirms.
    const Rx::Disposable watchConfirm = p.view.ConfirmedAsObservable().Subscribe([&](Rx::Unit) { confirmed = true; });
    const Rx::Disposable watch =
        p.view.CloseAnimationFinishedAsObservable().Subscribe([&](Rx::Unit) { finished = true; });
    p.view.SetPayout({Item(Api::Coins, 500), Item(Api::BingoCredits, 30)});
    p.view.Open();
    p.f.Frames(2);
    Engine::Button& speedUp = *p.view._buttonSpeedUp;
    EXPECT_FALSE(speedUp.Object().ActiveSelf());

    p.view.Confirm();
    EXPECT_TRUE(speedUp.Object().ActiveSelf());
    // The first press takes the hold and starts the tokens within the same call, while the collect
    // callback still has to wait.
    EXPECT_THAT(p.f.tokens.inventory->holds, ElementsAre(true));
    EXPECT_EQ(collections, 0);
    // A second press only hurries the tokens: the first left on a 0.4 s flight, the rest fly 0.2 s, so
    // both counters are full before half a second (0.8 s otherwise).
    p.view.Confirm();
    // After the second press the button takes no more input, so a third cannot disturb the
    // sequence.
    EXPECT_FALSE(p.view._confirmButton->Interactable());
    // The collect step runs once every volley has left, a frame before the pop-up confirms.
    ASSERT_TRUE(p.f.tokens.driver.RunUntil([&] { return confirmed; }));
    EXPECT_EQ(collections, 1);
    EXPECT_THAT(holdsAtCollect, ElementsAre(true, false));
    // The waiting state was switched on once and off once by the time the pop-up confirmed.
    EXPECT_THAT(p.f.waiting->waitingCalls, ElementsAre(true, false));
    p.f.Run(0.35);
    EXPECT_EQ(p.f.coins.Amount(), 500);
    EXPECT_EQ(p.f.credits.Amount(), 30);
    // The close animation takes 1.5 s and a frame.
    p.f.Run(1.1);
    // Measured from the confirmation, 0.35 + 1.1 = 1.45 s have passed, just short of the 1.5 s.
    // The next 0.1 s and one frame take it past the end.
    EXPECT_FALSE(finished);
    p.f.Run(0.1);
    p.f.Frames(1);
    EXPECT_TRUE(finished);
    // Checked again after closing, because closing also collects when nothing was confirmed and
    // must not do so a second time here.
    EXPECT_EQ(collections, 1);
}

TEST(BonusRewardPopUpView, AnEmptyPayoutCollectsAtOnceAndCloseEmptiesTheDynamicTiles) {
    BonusPopUp p;
    int collections = 0;
    p.view.SetDoOnCollect([&] {
        ++collections;
        return Rx::Observable<>::ReturnUnit();
    });
    p.view.SetPayout({Item(Api::EggsGold, 1)});
    p.view.Open();
    p.f.Frames(1);
    // Closed without a confirmation: the reward is still collected, and the dynamic tiles are gone
    // within the same call, with no frame in between.
    p.view.Close();
    EXPECT_TRUE(p.rewards.DynamicViews().empty());
    EXPECT_EQ(collections, 1);

    BonusPopUp empty;
    empty.view.SetDoOnCollect([&] {
        ++collections;
        return Rx::Observable<>::ReturnUnit();
    });
    empty.view.SetPayout({});
    empty.view.Open();
    empty.view.Confirm();
    // The counter is shared by both pop-ups, so 2 means one collection each. No frame runs after
    // Confirm: with nothing to fly, collecting happens inside the call.
    EXPECT_EQ(collections, 2);
}

// The daily bonus's pop-up holds the premium boost's panel, off here.
void BindPremiumBoostPanel(Di::Container& container) {
    // Each call makes new fakes that the container then holds, so no state passes from one fixture
    // to the next. The casts give FromInstance a pointer of the interface type it is bound under.
    container.Bind<IPremiumBoostViewModel>().FromInstance(
        std::static_pointer_cast<IPremiumBoostViewModel>(std::make_shared<FakePremiumBoostViewModel>()));
    container.Bind<IStoreViewModel>().FromInstance(
        std::static_pointer_cast<IStoreViewModel>(std::make_shared<FakeStoreViewModel>()));
    container.Bind<Framework::ITimeService>().FromInstance(
        std::static_pointer_cast<Framework::ITimeService>(std::make_shared<Testing::TickedTime>()));
}

TEST(BonusRewardPopUpView, EveryOverlayAddressHoldsAPopUpThatLooksFinished) {
    struct Case {
        std::string_view address;
        Items payout;
        const char* shot;
    };
    const Case cases[] = {
        {EconomyTemplates::DailyBonusRewardPopUp,
         {Item(Api::Coins, 25000), Item(Api::BingoCredits, 40), Item(Api::Xp, 150)}, "bonus-reward"},
        {EconomyTemplates::LogInRewardPopUp, {Item(Api::Coins, 10000), Item(Api::BingoCredits, 25)}, "log-in-reward"},
        {EconomyTemplates::DeepLinkRewardPopUp,
         {Item(Api::Coins, 5000), Item(Api::TripleDaubBooster, 2), Item(Api::EggsGold, 1)}, "deep-link-reward"},
    };
    for (const Case& c : cases) {
        Testing::RewardViewsFixture f(BindPremiumBoostPanel);
        // The fake image source gets the gold egg's icon before the pop-up is filled. Of the three
        // payouts, only the deep link's holds an egg.
        f.tokens.images->icon = RewardItemIcon(Api::EggsGold);
        auto& view = f.Make<BonusRewardPopUpView>(Testing::RewardViewsFixture::Registered(c.address));
        view.SetPayout(c.payout);
        view.Open();
        f.Run(0.5);
        f.Shoot(c.shot);
    }
}

// Every pop-up that shows its payout in the reward row keeps each shown tile inside its panel, for one to
// six payouts: a row whose tiles are wider than it shrinks to fit.
TEST(BonusRewardPopUpView, EveryRowKeepsItsTilesInsideItsPanelForOneToSixPayouts) {
    // Six kinds that do not share a tile with one another. The test takes the first count of them,
    // so a count of 3 means coins, credits and lucky coins.
    const Items payouts = {Item(Api::Coins, 2400),           Item(Api::BingoCredits, 5),
                           Item(Api::LuckyCoins, 3),         Item(Api::AutoDaubBooster24, 2),
                           Item(Api::DoubleDaubBooster, 2), Item(Api::GoldenBallTokens, 3)};
    for (const std::string_view address :
         {EconomyTemplates::DailyBonusRewardPopUp, EconomyTemplates::LogInRewardPopUp,
          EconomyTemplates::DeepLinkRewardPopUp, EconomyTemplates::SoftUpdateRewardPopUp}) {
        Testing::RewardViewsFixture f(BindPremiumBoostPanel);
        auto& view = f.Make<BonusRewardPopUpView>(Testing::RewardViewsFixture::Registered(address));
        // Opened once before any payout, so each larger payout has to be laid out again in a row
        // that is already on screen.
        view.Open();
        Engine::SceneObject& row = view._rewardView->Object();
        Engine::SceneObject* panel = row.Parent();
        // Climbs from the row to its nearest ancestor named "Panel". If there is none the loop
        // ends on null, and the assertion below names the address.
        while (panel != nullptr && panel->Name() != "Panel") {
            panel = panel->Parent();
        }
        ASSERT_NE(panel, nullptr) << address;
        // Measured once, before the first payout, so the comparison holds only as long as the
        // panel keeps its place and size while the row fills.
        const auto frame = panel->GetComponent<Engine::RectTransform>()->WorldCorners();
        for (std::size_t count = 1; count <= payouts.size(); ++count) {
            view.SetPayout(Items(payouts.begin(), payouts.begin() + static_cast<std::ptrdiff_t>(count)));
            // The corners are read only after half a second, so that a row still being laid out is
            // not measured.
            f.Run(0.5);
            if (address == EconomyTemplates::DailyBonusRewardPopUp && (count == 4 || count == 6)) {
                f.Shoot("daily-bonus-popup-" + std::to_string(count) + "-payouts");
            }
            int shown = 0;
            for (Engine::SceneObject* tile : row.Children()) {
                // The row also holds tiles that have no reward now; they are hidden, and their
                // corners say nothing about the layout.
                if (!tile->ActiveSelf()) {
                    continue;
                }
                ++shown;
                const auto corners = tile->GetComponent<Engine::RectTransform>()->WorldCorners();
                // Corners 0 and 2 are the bottom left and the top right.
                EXPECT_GE(corners[0].x, frame[0].x - 0.01f) << address << ", " << count << " payouts: " << tile->Name();
                // The 0.01 on each side allows for rounding in the world coordinates, so a tile
                // that exactly touches the panel's edge still passes.
                EXPECT_LE(corners[2].x, frame[2].x + 0.01f) << address << ", " << count << " payouts: " << tile->Name();
                EXPECT_GE(corners[0].y, frame[0].y - 0.01f) << address << ", " << count << " payouts: " << tile->Name();
                EXPECT_LE(corners[2].y, frame[2].y + 0.01f) << address << ", " << count << " payouts: " << tile->Name();
            }
            // Without this count the test would pass on an empty row, since the bounds are only
            // checked for tiles that show.
            EXPECT_EQ(shown, static_cast<int>(count)) << address;
        }
    }
}

}  // namespace
}  // namespace Tovak::Application::Views
