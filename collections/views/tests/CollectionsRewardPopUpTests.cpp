// The caught animal's and the completed set's reward pop-up, and the look-up pop-up, headless.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/views/CollectionCompleteView.h"
#include "collections/views/CollectionImageLookupPopupView.h"
#include "collections/views/CollectionItemView.h"
#include "collections/views/CollectionsPopUpTemplates.h"
#include "collections/views/CollectionsRewardPopUpView.h"
#include "collections/views/tests/CollectionsViewsFixture.h"
#include "economy/contracts/popups/RewardItemView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RichText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/CollectionItemRewardData.pb.h"
#include "protocol/common/CollectionRewardData.pb.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// The order is fixed, coins first and XP second, and both entries are present even for an amount
// of 0. The screenshot test relies on this when it overwrites entry 1 to swap XP for another item.
std::vector<Api::RewardItem> Payout(int coins, int xp) {
    std::vector<Api::RewardItem> payout(2);
    payout[0].set_item_id(Api::Coins);
    payout[0].set_amount(coins);
    payout[1].set_item_id(Api::Xp);
    payout[1].set_amount(xp);
    return payout;
}

// The default collection is the one the fixture registers. Passing an empty collectionId instead
// makes a catch that belongs to no collection. The strings are taken by value so that they can be
// moved into the message.
Api::CollectionItemRewardData Caught(std::string itemId, int multiplier, float xpMultiplier,
                                     Api::CollectionItemRarity rarity, std::string collectionId = "forest") {
    Api::CollectionItemRewardData data;
    data.set_collection_item_id(std::move(itemId));
    data.set_multiplier(multiplier);
    data.set_xp_multiplier(xpMultiplier);
    data.set_rarity(rarity);
    data.set_collection_id(std::move(collectionId));
    return data;
}

class CollectionsRewardPopUpTest : public ::testing::Test, public CollectionsViewsFixture {
protected:
    // The set-up differs between the two animals on purpose: the silver fox drives the plate and
    // multiplier checks, while the plain owl's name carries tags to prove that names are escaped.
    // gtest builds a new fixture for each test, so a test may change the collections without
    // affecting the next.
    CollectionsRewardPopUpTest() {
        Know(CollectionMaker("forest", "Forest")
                 .Item("fox", "Fox", Api::rarity_silver, 1, 1)
                 .Item("owl", "<b>Owl</b>", Api::rarity_plain, 1, 1)
                 .Set(Api::rarity_gold, true)
                 .Make());
    }

    // Each call builds another view and steps the driver once before handing it over. The caller
    // then gives it its data and payout and calls Open, in that order. A test that needs several
    // pop-ups destroys each one before asking for the next.
    CollectionsRewardPopUpView& PopUp() {
        CollectionsRewardPopUpView& view =
            Instantiate<CollectionsRewardPopUpView>(CollectionsPopUpTemplates::BuildRewardPopUp());
        f.driver.Step();
        return view;
    }

    // The amounts the reward row shows, by item.
    static std::vector<std::string> Amounts(CollectionsRewardPopUpView& view) {
        std::vector<std::string> amounts;
        // Inactive reward views are skipped, so the result holds just the rows a player would see.
        // Each entry joins the object's name and its label, as in "Reward_Coins 150".
        for (const auto& item : view._rewardView->_rewardItemViews) {
            if (item->Object().ActiveSelf()) {
                amounts.push_back(item->Object().Name() + " " + item->_amountLabel->Text());
            }
        }
        return amounts;
    }
};

// Multiplier 2: the row starts before the multipliers (300 coins halved, 50 XP over 2.5) and counts up
// after 2.2 s, when the badge shows; the collect button follows 1.5 s later.
TEST_F(CollectionsRewardPopUpTest, AMultipliedCatchRevealsItsBadgeThenItsButtonAndCountsUp) {
    // Listed before the pop-up opens, since the new-pet badge is checked straight after Open.
    collections->newPets = {"fox"};
    CollectionsRewardPopUpView& view = PopUp();
    view.SetData(Caught("fox", 2, 2.5f, Api::rarity_silver));
    view.SetPayout(Payout(300, 50));
    view.Open();
    EXPECT_EQ(view._congratsHeader->Text(), "YOU CAUGHT");
    EXPECT_EQ(view._description->Text(), "Fox");
    EXPECT_EQ(view._multiplierCoeficient->Text(), "x 2");
    EXPECT_TRUE(view._newPetBadge->ActiveSelf());
    EXPECT_TRUE(view._silverPlate->ActiveSelf());
    EXPECT_FALSE(view._goldenPlate->ActiveSelf());
    EXPECT_FALSE(view._loader->ActiveSelf());
    ASSERT_NE(view.CurrentFigure(), nullptr);
    EXPECT_EQ(view.CurrentFigure()->Id(), "fox");
    // Read before any time has passed, so these are the starting amounts. Coins are divided by the
    // whole multiplier, 300 / 2 = 150, and XP by its own one, 50 / 2.5 = 20.
    EXPECT_THAT(Amounts(view), ElementsAre("Reward_Coins 150", "Reward_Xp 20"));
    EXPECT_THAT(audio->calls, Contains("PlaySound(CollectionItemReward, 0, 1)"));

    // The waits add up from Open and bracket each step: 2.1 s is just before the badge at 2.2 s
    // and 2.3 s just after it. 3.8 s is just past the button at 2.2 + 1.5 = 3.7 s. Changing one
    // wait shifts every later check.
    Wait(2.1);
    EXPECT_FALSE(view._multiplierHolder->ActiveSelf());
    Wait(0.2);
    EXPECT_TRUE(view._multiplierHolder->ActiveSelf());
    EXPECT_FALSE(view._buttonCollectHolder->ActiveSelf());
    Wait(1.5);
    EXPECT_TRUE(view._buttonCollectHolder->ActiveSelf());
    EXPECT_TRUE(view.IsAnimationCompleted());
    // At 5.8 s after Open the count-up has ended, and the row must show exactly the payout's
    // amounts, with no rounding left over from the divided start.
    Wait(2);
    EXPECT_THAT(Amounts(view), ElementsAre("Reward_Coins 300", "Reward_Xp 50"));
}

// Multiplier 1: no multiplier text and no badge, the button at 2.2 s; a name that looks like markup shows as
// it is; a press of the speed-up before that shows the button at once.
TEST_F(CollectionsRewardPopUpTest, AnUnmultipliedCatchShowsItsButtonAfterTheAppearanceOrAtOnceWhenHurried) {
    for (const bool hurried : {false, true}) {
        SCOPED_TRACE(hurried ? "hurried" : "waited");
        CollectionsRewardPopUpView& view = PopUp();
        view.SetData(Caught("owl", 1, 1, Api::rarity_plain));
        view.SetPayout(Payout(40, 10));
        view.Open();
        EXPECT_EQ(view._multiplierCoeficient->Text(), "");
        EXPECT_EQ(view._description->Text(), Engine::RichText::Escape("<b>Owl</b>"));
        // Stripping tags must give back the whole name, angle brackets included. Had the name been
        // set unescaped, its b tags would count as markup and be stripped here.
        EXPECT_EQ(Engine::RichText::StripTags(view._description->Text()), "<b>Owl</b>");
        if (hurried) {
            // No time passes between Open and this press, so the button can only be showing
            // because of the speed-up.
            view._buttonSpeedUp->Press();
            EXPECT_TRUE(view._buttonCollectHolder->ActiveSelf());
        } else {
            Wait(2.1);
            EXPECT_FALSE(view._buttonCollectHolder->ActiveSelf());
            Wait(0.2);
            EXPECT_TRUE(view._buttonCollectHolder->ActiveSelf());
        }
        EXPECT_FALSE(view._multiplierHolder->ActiveSelf());
        view.Object().Destroy();
        f.driver.Step();
    }
}

// Collecting an animal sends it, in its rarity and at 100 units, to the top bar; an item of no collection
// is named by its id with blanks and shows the placeholder.
TEST_F(CollectionsRewardPopUpTest, CollectingACatchFliesItToTheTopBar) {
    CollectionsRewardPopUpView& view = PopUp();
    // Cleared before SetData, so there is no art to find for the animal: the placeholder is active
    // and no figure is created.
    collections->collectionData = nullptr;
    view.SetData(Caught("snow_leopard", 1, 1, Api::rarity_gold, ""));
    view.SetPayout(Payout(40, 10));
    view.Open();
    EXPECT_EQ(view._description->Text(), "snow leopard");
    EXPECT_TRUE(view._uknownPetSprite->ActiveSelf());
    EXPECT_EQ(view.CurrentFigure(), nullptr);
    // 2.3 s is past the 2.2 s at which an unmultiplied catch shows its collect button, so the
    // press comes once the button is up.
    Wait(2.3);
    view._confirmButton->Press();
    Wait(0.5);
    // The entry reads id, rarity, size: gold is the 2 here, as it is in the set test's
    // RemoveCollectionSet call.
    EXPECT_THAT(tokens->sent, ElementsAre("snow_leopard 2 100"));
    EXPECT_THAT(audio->calls, Contains("PlaySound(CollectionsFlyToTop, 0, 1)"));
    // Spending a set belongs to completed sets alone; collecting a single animal must leave the
    // sets untouched.
    EXPECT_THAT(*collections->calls, Not(Contains(::testing::StartsWith("RemoveCollectionSet"))));
}

// A completed set: its header, the placeholder picture without art, its name in the description, and
// collecting spends the set of its rarity.
TEST_F(CollectionsRewardPopUpTest, ACompletedSetShowsItsPictureAndCollectingSpendsIt) {
    CollectionsRewardPopUpView& view = PopUp();
    Api::CollectionRewardData data;
    data.set_collection_id("forest");
    data.set_rarity(Api::rarity_gold);
    view.SetData(data);
    view.SetPayout(Payout(1000, 0));
    view.Open();
    EXPECT_EQ(view._congratsHeader->Text(), "Set Complete!");
    EXPECT_EQ(view._description->Text(), "The Forest set");
    ASSERT_NE(view.FullCollectionIcon(), nullptr);
    EXPECT_EQ(view.FullCollectionIcon()->Name(), "UnknownCompleteCollection");
    auto* complete = view.FullCollectionIcon()->GetComponent<CollectionCompleteView>();
    ASSERT_NE(complete, nullptr);
    EXPECT_TRUE(complete->_goldenEffects[0]->ActiveSelf());
    EXPECT_FALSE(complete->_silverEffects[0]->ActiveSelf());
    EXPECT_EQ(complete->_items[0]->Color(), complete->_goldenColor);
    EXPECT_FALSE(view._petIconHolder->ActiveSelf());
    EXPECT_THAT(audio->calls, Contains("PlaySound(CollectionSetRewardGold, 0, 1)"));
    // A set keeps its button back longer than a plain catch, which would have shown it by 2.3 s.
    // It is still hidden at 3.6 s, and the press comes at 3.8 s.
    Wait(3.6);
    EXPECT_FALSE(view._buttonCollectHolder->ActiveSelf());
    Wait(0.2);
    view._confirmButton->Press();
    Wait(0.5);
    EXPECT_THAT(*collections->calls, Contains("RemoveCollectionSet(forest, 2)"));
    // The counterpart of the catch test: a set is spent through the service and sends nothing
    // flying to the top bar.
    EXPECT_TRUE(tokens->sent.empty());
}

TEST_F(CollectionsRewardPopUpTest, TheRewardPopUpScreenshots) {
    collections->newPets = {"fox"};
    Backdrop();
    {
        CollectionsRewardPopUpView& view = PopUp();
        view.SetData(Caught("fox", 2, 2.5f, Api::rarity_silver));
        view.SetPayout(Payout(300, 50));
        view.Open();
        // Longer than the 5.8 s that the multiplied catch needs for its badge, button and
        // count-up, so the picture shows the final 300 and 50.
        Wait(6);
        Shoot("reward-caught");
        // Removed before the next block, because all three pictures are taken over the same
        // backdrop and a leftover pop-up would appear in them.
        view.Object().Destroy();
        f.driver.Step();
    }
    {
        CollectionsRewardPopUpView& view = PopUp();
        Api::CollectionRewardData data;
        data.set_collection_id("forest");
        data.set_rarity(Api::rarity_gold);
        view.SetData(data);
        std::vector<Api::RewardItem> payout = Payout(1000, 0);
        // Replaces the zero XP entry, so the set's picture shows two rewards with real amounts:
        // 1000 coins and 5 credits.
        payout[1].set_item_id(Api::BingoCredits);
        payout[1].set_amount(5);
        view.SetPayout(payout);
        view.Open();
        Wait(4);
        Shoot("reward-set");
        view.Object().Destroy();
        f.driver.Step();
    }
    {
        auto& view =
            Instantiate<CollectionImageLookupPopupView>(CollectionsPopUpTemplates::BuildImageLookupPopUp());
        f.driver.Step();
        // This pop-up takes just an image, with no payout. The image comes from the fixture's
        // collection data, which must therefore not be null here.
        view.SetData(collections->collectionData->LookupImage());
        view.Open();
        Wait(1);
        Shoot("lookup");
    }
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
