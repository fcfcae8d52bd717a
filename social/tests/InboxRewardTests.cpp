// The inbox's reward messages: the texts by reward type, who owns a reward, and what the button does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/rx/Subject.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/CollectionItemEggLockedRewardData.pb.h"
#include "protocol/common/GenericRewardData.pb.h"
#include "protocol/common/LeaderboardRewardData.pb.h"
#include "protocol/common/MomentsLockedRewardData.pb.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/enums.pb.h"
#include "social/tests/InboxFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;

// Leaves the reward id unset, as the other builders do. Callers set it before adding the reward,
// since the inbox tells rewards apart by that id.
Api::BonusReward League(int place, Api::LeaderboardLeagueType league) {
    Api::BonusReward reward;
    reward.set_type(Api::league_complete_reward);
    reward.mutable_leaderboard_reward_data()->set_place(place);
    reward.mutable_leaderboard_reward_data()->set_league(league);
    return reward;
}

// The payout keeps the order of the list. The unlock level of 12 is what the message must later
// report as its required level.
Api::BonusReward Eggs(std::vector<std::pair<Api::ItemId, int>> items) {
    Api::BonusReward reward;
    reward.set_type(Api::collection_item_egg_reward_level_locked);
    reward.mutable_collection_item_egg_locked_reward_data()->set_unlocks_at_level(12);
    for (const auto& [id, amount] : items) {
        Api::RewardItem* item = reward.add_payout();
        item->set_item_id(id);
        item->set_amount(amount);
    }
    return reward;
}

// Puts the cards into one pack, all under the same set id, so that a lookup can tell them apart by
// card id alone. The unlock level is 20.
Api::BonusReward Pack(std::vector<std::string> cardIds) {
    Api::BonusReward reward;
    reward.set_type(Api::moments_level_locked);
    reward.mutable_moments_locked_reward_data()->set_unlocks_at_level(20);
    Api::PackReward* pack = reward.add_pack_rewards();
    for (const std::string& id : cardIds) {
        Api::CardReward* card = pack->add_cards();
        card->set_set_id("s1");
        card->set_card_id(id);
    }
    return reward;
}

// Runs each row through an inbox of its own and compares the text, the icon and the level, then
// the traits the rows share: a COLLECT button, removal after reading and an inbox that closes
// after the action.
TEST(InboxRewardTest, EachRewardTypeReadsAsWritten) {
    struct Case {
        std::string name;
        Api::BonusReward reward;
        std::string text;
        std::string texture;
        // Stays 0 for the rows whose reward carries no unlock level.
        int level = 0;
    };
    Api::BonusReward event;
    event.set_type(Api::bonus_reward_event);
    event.mutable_event_reward_data()->set_event_name("Summer Fair");
    Api::BonusReward link;
    link.set_type(Api::deep_link);
    link.mutable_deeplink_reward_data()->set_message("A gift for you");
    Api::BonusReward wheel;
    wheel.set_type(Api::wheel_game);
    // The wheel's row names its prize as the other prize rows do; a payout of two items names both.
    Api::BonusReward wheelCoins = wheel;
    Api::RewardItem* coins = wheelCoins.add_payout();
    coins->set_item_id(Api::Coins);
    coins->set_amount(2500);
    // Assigning a protobuf message copies it, so the second item added here leaves wheelCoins with
    // one item and wheel with none.
    Api::BonusReward wheelTwo = wheelCoins;
    Api::RewardItem* credits = wheelTwo.add_payout();
    credits->set_item_id(Api::BingoCredits);
    credits->set_amount(15);
    // The places probe the ordinal ending: 21 takes "st" from its last digit, while 12 and 111
    // take "th" because they end in 12 and 11. Two silver eggs read as a count with no colour, and
    // one gold egg reads as its colour with no count, its 500 coins left unnamed. A plain egg has
    // no colour word, which leaves two spaces in the text. The pack reads as Common because no
    // card lookup is set. The wheel lists its prizes in payout order with grouped thousands, so
    // 2500 becomes 2,500.
    const Case cases[] = {
        {"league 12", League(12, Api::league_gold),
         "You finished 12th in the GOLD league. Here is your reward!", "Popup_Inbox_Icon_Leagues"},
        {"league 21", League(21, Api::league_tin),
         "You finished 21st in the TIN league. Here is your reward!", "Popup_Inbox_Icon_Leagues"},
        {"league 111", League(111, Api::league_baller),
         "You finished 111th in the BALLER league. Here is your reward!", "Popup_Inbox_Icon_Leagues"},
        {"two silver eggs", Eggs({{Api::EggsSilver, 2}}), "You won 2 Eggs! Here is your reward!",
         "Popup_Inbox_Icon_Generic", 12},
        {"one gold egg", Eggs({{Api::EggsGold, 1}, {Api::Coins, 500}}),
         "You won an Gold Egg! Here is your reward!", "Popup_Inbox_Icon_Generic", 12},
        {"one plain egg", Eggs({{Api::EggsPlain, 1}}), "You won an  Egg! Here is your reward!",
         "Popup_Inbox_Icon_Generic", 12},
        {"unknown pack", Pack({"c1", "c2"}), "You won an Common Vorod Eduzova pack! Here is your reward!",
         "Popup_Inbox_Icon_Generic", 20},
        {"event", event, "Here\u2019s your reward from Summer Fair", "Popup_Inbox_Icon_Generic"},
        {"deep link", link, "A gift for you", "Popup_Inbox_Icon_EventReward"},
        {"wheel, no payout", wheel, "Your giveaway reward", "Popup_Inbox_Icon_Generic"},
        {"wheel, coins", wheelCoins, "Your giveaway reward: 2,500 Bingo Coins", "Popup_Inbox_Icon_Generic"},
        {"wheel, coins and credits", wheelTwo, "Your giveaway reward: 2,500 Bingo Coins, 15 Bingo Credits",
         "Popup_Inbox_Icon_Generic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new inbox per row, so index 0 is the row's own message.
        InboxFixture f;
        InboxService& inbox = f.Start();
        // The table is const, so the id goes on a copy.
        Api::BonusReward reward = c.reward;
        reward.set_reward_id("r");
        ASSERT_TRUE(inbox.TryAddToInbox(reward, nullptr));
        const IInboxMessage& message = f.At(0);
        EXPECT_EQ(message.Message(), c.text);
        EXPECT_EQ(message.TextureName(), c.texture);
        EXPECT_EQ(message.ButtonName(), "COLLECT");
        EXPECT_EQ(message.LevelRequired(), c.level);
        EXPECT_TRUE(message.DeleteAfterRead());
        EXPECT_TRUE(message.CloseInboxAfterAction());
    }
}

TEST(InboxRewardTest, APackReadsAsItsRarestKnownCard) {
    InboxFixture f;
    // Assigned before Start. It knows two cards and returns nullopt for the others, which must
    // neither fail nor hide the rarity of a known card.
    f.cards = [](const std::string&, const std::string& cardId) -> std::optional<int> {
        if (cardId == "gold") {
            return Api::moment_rarity_gold;
        }
        if (cardId == "ace") {
            return Api::moment_rarity_ace;
        }
        return std::nullopt;
    };
    InboxService& inbox = f.Start();
    // The known card comes after an unknown one here, and in the next pack the rarest card sits in
    // the middle. A rule that took the first or the last card would give the wrong text.
    Api::BonusReward gold = Pack({"unknown", "gold"});
    gold.set_reward_id("gold");
    Api::BonusReward ace = Pack({"gold", "ace", "unknown"});
    ace.set_reward_id("ace");
    inbox.TryAddToInbox(gold, nullptr);
    inbox.TryAddToInbox(ace, nullptr);
    // Rewards are listed in the order they were added, so the gold pack is at 0 and the ace pack
    // at 1.
    EXPECT_EQ(f.At(0).Message(), "You won an Gold Vorod Eduzova pack! Here is your reward!");
    EXPECT_EQ(f.At(1).Message(), "You won an ACE Vorod Eduzova pack! Here is your reward!");
}

// The same reward runs twice, and only the payout differs. It decides the button's label, while
// the text and the open inbox stay the same in both runs.
TEST(InboxRewardTest, AReferralBonusWithoutPayoutSaysOkayAndKeepsTheInboxOpen) {
    for (const bool withPayout : {false, true}) {
        SCOPED_TRACE(withPayout);
        InboxFixture f;
        InboxService& inbox = f.Start();
        Api::BonusReward reward;
        reward.set_type(Api::referral_login_bonus);
        reward.set_reward_id("ref");
        reward.mutable_generic_reward_data()->set_message("Welcome, friend!");
        if (withPayout) {
            // An item with nothing but an amount is enough: the label follows from a payout being
            // there.
            reward.add_payout()->set_amount(100);
        }
        ASSERT_TRUE(inbox.TryAddToInbox(reward, nullptr));
        EXPECT_EQ(f.At(0).Message(), "Welcome, friend!");
        EXPECT_EQ(f.At(0).ButtonName(), withPayout ? "COLLECT" : "Okay!");
        EXPECT_FALSE(f.At(0).CloseInboxAfterAction());
    }
}

TEST(InboxRewardTest, ARewardIsTakenOnceAndTypesTheInboxDoesNotHoldAreRefused) {
    InboxFixture f;
    InboxService& inbox = f.Start();
    Api::BonusReward league = League(3, Api::league_gold);
    league.set_reward_id("r1");
    EXPECT_TRUE(inbox.TryAddToInbox(league, nullptr));
    // Adding the same id again still returns true, because the inbox does hold that reward. The
    // list and the count below show that no second entry was made.
    EXPECT_TRUE(inbox.TryAddToInbox(league, nullptr));
    Api::BonusReward daily;
    daily.set_type(Api::daily_bonus);
    daily.set_reward_id("r2");
    // False tells the caller that the inbox did not take the reward; its id is missing from the
    // list below.
    EXPECT_FALSE(inbox.TryAddToInbox(daily, nullptr));
    EXPECT_THAT(f.Ids(), ElementsAre("r1"));
    EXPECT_EQ(inbox.NewMessages().Value(), 1);
}

TEST(InboxRewardTest, TheButtonRunsTheRewardsStepAndTheMessageLeavesWhenItYields) {
    InboxFixture f;
    InboxService& inbox = f.Start();
    // Stands for a step still in progress, such as an open pop-up. The test decides when it
    // yields, and so can look at the inbox in between.
    Rx::Subject<Rx::Unit> step;
    int steps = 0;
    Api::BonusReward reward = League(1, Api::league_gold);
    reward.set_reward_id("r");
    inbox.TryAddToInbox(reward, [&] {
        ++steps;
        return Rx::Observable<Rx::Unit>(step);
    });
    Api::BonusReward failing = League(2, Api::league_gold);
    failing.set_reward_id("failing");
    inbox.TryAddToInbox(failing, [] {
        // The error arrives through the observable and is not thrown by the callback itself, so it
        // tests the subscription's error path.
        return Rx::Observable<>::Throw<Rx::Unit>(std::make_exception_ptr(std::runtime_error("no pop-up")));
    });

    f.Click(0);
    EXPECT_EQ(steps, 1);
    // The step has started but not yielded, so the reward stays listed. Removing it on the click
    // would lose it if the step then failed.
    EXPECT_THAT(f.Ids(), ElementsAre("r", "failing"));
    step.OnNext(Rx::Unit());
    EXPECT_THAT(f.Ids(), ElementsAre("failing"));
    // The first reward has left, so index 0 is now the failing one.
    f.Click(0);
    EXPECT_TRUE(f.Logged("no pop-up"));
    // A failed step is logged and the reward stays, still counted as new, so the player can try
    // again.
    EXPECT_THAT(f.Ids(), ElementsAre("failing"));
    EXPECT_EQ(inbox.NewMessages().Value(), 1);
}

}  // namespace
}  // namespace Tovak::Application::Testing
