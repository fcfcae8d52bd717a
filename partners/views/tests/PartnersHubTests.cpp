// The partners hub, its slots and the event's pop-ups over a fake event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "partners/contracts/views/PartnersRewardView.h"
#include "partners/views/popups/PartnersEventCompletedPopup.h"
#include "partners/views/popups/PartnersRewardPopUpView.h"
#include "partners/views/tests/PartnersViewsFixture.h"
#include "partners/views/wheel/PartnersMiniGameView.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/PaintedAhead.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Application::Views {
namespace {

using Branch = PartnersScreen::Branch;

using namespace Testing;

// Runs the partners hub over a fake event and checks what it opens with, what its slots show,
// which rewards it offers and how it behaves once the event has ended. A test fills the fixture's
// event and fake view models first and opens the hub afterwards, because the opening branch and
// the slots' progress come from the state found at opening. Presses are raised straight on the
// buttons, and the fixture's driver steps frames and time so that delayed effects can be checked
// at chosen moments. The calls recorded by the fakes show whether a reward was claimed once or a
// screen was asked for.
TEST(PartnersHubTest, TheHubTakesOneBranchOnOpening) {
    struct Case {
        const char* name;
        bool completed;
        bool ended;
        bool tutorial;
        Branch branch;
    };
    // Each row switches off the condition that won in the row before, so the order is completed,
    // ended, tutorial, then pending rewards. The first row sets all three flags to prove that
    // completion beats the others.
    const Case cases[] = {
        {"completed wins over the rest", true, true, true, Branch::GrandPrize},
        {"ended", false, true, true, Branch::Ended},
        {"tutorial", false, false, true, Branch::Tutorial},
        {"the pending rewards", false, false, false, Branch::PendingRewards},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HubFixture f;
        AddCollab(f.Event(), 0, "Ann", 100, 0, {500});
        f.partners->isCompleted = c.completed;
        f.partners->hasPartnersEnded = c.ended;
        f.partners->showTutorial = c.tutorial;
        PartnersScreen& hub = f.OpenHub();
        EXPECT_EQ(hub.OpeningBranch(), c.branch);
        EXPECT_EQ(hub.IsEnded(), c.ended);
        // The invite button follows the ended flag and not the branch: in the first row the grand
        // prize branch is taken, yet inviting is still locked because the event is over.
        EXPECT_EQ(hub._hubs[0]->_inviteBtn->IsInteractable(), !c.ended);
        EXPECT_EQ(hub._tokensAmount->Text(), "1,250");
    }
}

// Builds the grand prize with one payout entry for each pair, in the given order and with zero
// amounts kept, so that the view under test has to filter them. The fixed id is what the claim
// test looks for among the collected rewards.
std::shared_ptr<Api::BonusReward> Prize(std::vector<std::pair<Api::ItemId, int>> items) {
    auto prize = std::make_shared<Api::BonusReward>();
    prize->set_reward_id("grand");
    for (const auto& [item, amount] : items) {
        Api::RewardItem& entry = *prize->add_payout();
        entry.set_item_id(item);
        entry.set_amount(amount);
    }
    return prize;
}

// The hub of a completed event over four complete partnerships, whose grand prize waits.
PartnersScreen& OpenCompletedHub(HubFixture& f, std::shared_ptr<Api::BonusReward> prize) {
    // Each pair totals 3000 + 2001 = 5001, one point past the last requirement of 5000, because
    // the complete effect needs a total above it and not equal to it.
    for (int position = 0; position < 4; ++position) {
        AddCollab(f.Event(), position, "P" + std::to_string(position), 3000, 2001, {2500, 5000});
    }
    // A partner's points count towards the shown total as far as they have been seen, so the seen
    // score must reach 2001 or the pairs would stay below 5000.
    f.partners->seenScore = 2001;
    // The event's own main payout is set apart from the prize passed in, which may hold other
    // items; the prize is what the completed pop-up shows.
    Api::RewardItem& shown = *f.Event().add_main_payout();
    shown.set_item_id(Api::ItemId::Coins);
    shown.set_amount(250000);
    f.partners->isCompleted = true;
    f.partners->mainReward = std::move(prize);
    return f.OpenHub();
}

TEST(PartnersHubTest, TheGrandPrizeIsClaimedOnceHoweverOftenCollectIsPressed) {
    struct Case {
        const char* name;
        bool closeFirst;
    };
    // Both ways out of the pop-up have to lead to the same single claim: collecting and then
    // closing, and closing first with the presses arriving while the pop-up is on its way out.
    for (const Case c : {Case{"collect pressed three times, then close", false},
                         Case{"closed, then collect pressed", true}}) {
        SCOPED_TRACE(c.name);
        HubFixture f;
        PartnersScreen& hub = OpenCompletedHub(f, Prize({{Api::ItemId::Coins, 250000}}));
        PartnersEventCompletedPopup* popUp = hub.EventCompletedPopUp();
        ASSERT_NE(popUp, nullptr);
        EXPECT_FALSE(popUp->_rewardView->ShowsCombined());
        EXPECT_FALSE(popUp->_payoutText->Object().ActiveSelf()) << "the coins' tile says it";
        if (!c.closeFirst) {
            f.Shoot("partners-hub-grand-prize");
        }
        if (c.closeFirst) {
            popUp->_closeButton->OnClick().Raise();
        }
        for (int press = 0; press < 3; ++press) {
            popUp->_confirmButton->OnClick().Raise();
        }
        popUp->_closeButton->OnClick().Raise();
        // The view model raising its last milestone again finds the prize claimed.
        f.partners->RewardCollected().Raise(true);
        // The two runs add up to two seconds. The claim and the effect are checked after half a
        // second, and the pop-up's removal after the full time, well past the second it stays
        // after closing.
        f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
        EXPECT_EQ(f.partners->mainRewardsCollected, std::vector<std::string>{"grand"});
        EXPECT_TRUE(hub._completeFx->ActiveSelf());
        f.driver.RunFor(Core::TimeSpan::FromSeconds(1.5));
        EXPECT_EQ(hub.EventCompletedPopUp(), nullptr) << "the pop-up goes a second after it has closed";
    }
}

TEST(PartnersHubTest, TwoOrMorePositiveRewardsFoldIntoOneCombinedPicture) {
    struct Case {
        const char* name;
        std::vector<std::pair<Api::ItemId, int>> payout;
        bool combined;
        int tiles;
    };
    // Amounts above zero decide, not the number of entries: 500 coins with two zero amounts is one
    // reward and keeps its tile. An item without a tile still counts, so 1000 coins and 50 tokens
    // fold together.
    const Case cases[] = {
        {"one reward", {{Api::ItemId::Coins, 250000}}, false, 1},
        {"one positive and zero amounts",
         {{Api::ItemId::Coins, 500}, {Api::ItemId::Xp, 0}, {Api::ItemId::BingoCredits, 0}},
         false,
         1},
        {"two rewards", {{Api::ItemId::Coins, 250000}, {Api::ItemId::BingoCredits, 300}}, true, 0},
        {"an item without a tile among them",
         {{Api::ItemId::Coins, 1000}, {Api::ItemId::PartnersTokens, 50}},
         true,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HubFixture f;
        PartnersScreen& hub = OpenCompletedHub(f, Prize(c.payout));
        PartnersEventCompletedPopup* popUp = hub.EventCompletedPopUp();
        ASSERT_NE(popUp, nullptr);
        PartnersRewardView& view = *popUp->_rewardView;
        EXPECT_EQ(view.ShowsCombined(), c.combined);
        EXPECT_EQ(view._combinedRewardsView->ActiveSelf(), c.combined);
        // Tiles come from two sources, the view's fixed ones and those it makes at run time, and
        // both are counted by whether they are active. A combined picture must leave neither kind
        // showing.
        int tiles = 0;
        for (const auto& tile : view._rewardItemViews) {
            tiles += tile->Object().ActiveSelf() ? 1 : 0;
        }
        for (const DynamicRewardItemView* tile : view.DynamicViews()) {
            tiles += tile->Object().ActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(tiles, c.tiles);
        // The size is tested before the second entry is read, since the single-reward case has no
        // such entry. This picks the coins and credits case for the text and the picture.
        if (c.combined && c.payout.size() == 2 && c.payout[1].first == Api::ItemId::BingoCredits) {
            EXPECT_EQ(popUp->_payoutText->Text(), "250,000 coins \u00B7 300 credits");
            f.Shoot("partners-hub-grand-prize-combined");
        }
    }
}

TEST(PartnersHubTest, SlotsShowTheNextMilestoneAndTheEffectNeedsEveryTotalPastItsLastRequirement) {
    struct Case {
        const char* name;
        int collabs;
        int extra;  // points past the last requirement
        bool effect;
    };
    // With nothing seen of a partner's score, 5000 + 0 equals the last requirement and completes
    // the slot without the effect, while 5001 is past it. Three pairs at 5001 are not enough, as
    // the fourth slot is empty.
    const Case cases[] = {
        {"equal to the last requirement", 4, 0, false},
        {"one point past", 4, 1, true},
        {"fewer collabs than slots", 3, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HubFixture f;
        for (int position = 0; position < c.collabs; ++position) {
            AddCollab(f.Event(), position, "P", 5000 + c.extra, 0, {2500, 5000});
        }
        PartnersScreen& hub = f.OpenHub();
        EXPECT_TRUE(hub._hubs[0]->IsCompleted());
        EXPECT_EQ(hub._completeFx->ActiveSelf(), c.effect);
    }
    // The total is 1500 points plus the partner's seen 1000, which is 2500. That milestone is
    // reached, so the track runs from 2500 to 5000: 0 of 2500.
    HubFixture f;
    f.partners->seenScore = 1000;
    AddCollab(f.Event(), 0, "Ann", 1500, 1000, {2500, 5000});
    PartnersScreen& hub = f.OpenHub();
    EXPECT_FALSE(hub._hubs[0]->IsCompleted());
    EXPECT_EQ(hub._hubs[0]->ProgressValue(), 0) << "a shown total of 2500 starts the track to 5000";
    EXPECT_EQ(hub._hubs[0]->ProgressMaximum(), 2500);
    EXPECT_EQ(hub._hubs[0]->_progressText->Text(), "0 / 2500");
}

TEST(PartnersHubTest, ServerDataOutsideTheLayoutIsSkippedOrShownAsReached) {
    HubFixture f;
    // Positions 7 and -1 have no slot in the layout. These two come first in the event, so a hub
    // that filled its slots by list order and not by position would show them in slot 0.
    AddCollab(f.Event(), 7, "Lost", 100, 0, {500});
    AddCollab(f.Event(), -1, "Lost too", 100, 0, {500});
    AddCollab(f.Event(), 1, "<b>Bo</b>", 10, 0, {});
    AddCollab(f.Event(), 2, "Cy", 600, 0, {500, 500, 900});
    AddCollab(f.Event(), 3, "", 0, 0, {500});
    PartnersScreen& hub = f.OpenHub();
    EXPECT_FALSE(hub._hubs[0]->HasPartner()) << "no position_index 0 came";
    EXPECT_TRUE(hub._hubs[1]->IsCompleted()) << "no milestones reads as reached";
    // A player's name may hold rich text markup. The opening bracket is wrapped in noparse, so the
    // tag is shown as typed and does not make the name bold.
    EXPECT_NE(hub._hubs[1]->_partnerName->Text().find("<noparse><</noparse>b>"), std::string::npos)
        << hub._hubs[1]->_partnerName->Text();
    // Worked through: 600 is past both milestones of 500, so the track runs from 500 to 900 and
    // shows 600 - 500 = 100 of 900 - 500 = 400. The equal pair must not give a track of length
    // zero.
    EXPECT_EQ(hub._hubs[2]->ProgressValue(), 100) << "equal milestones: the next above the total is 900";
    EXPECT_EQ(hub._hubs[2]->ProgressMaximum(), 400);
    // A pair whose partner has no name counts as an open slot: it keeps its invite button although
    // an entry for position 3 came.
    EXPECT_FALSE(hub._hubs[3]->HasPartner());
    EXPECT_TRUE(hub._hubs[3]->_inviteBtn->Object().ActiveSelf());
}

TEST(PartnersHubTest, SlotsOpenOnlyWhileTheEventRunsAndTheEndedHubShowsTheConversionOnClose) {
    HubFixture f;
    AddCollab(f.Event(), 0, "Ann", 100, 0, {500});
    PartnersScreen& hub = f.OpenHub();
    // An empty slot raises the event with a null collab, which is recorded as an invite, while a
    // filled one passes its collab. The list therefore shows both what opened and in which order.
    std::vector<std::string> opened;
    const Core::EventConnection connection =
        hub.SlotOpened().Connect([&opened](const Api::PartnersCollab* collab) {
            opened.push_back(collab ? collab->collab_id() : "invite");
        });
    hub._hubs[0]->_hubBtn->OnClick().Raise();
    hub._hubs[1]->_inviteBtn->OnClick().Raise();
    // The flag changes while the hub stays open. The next press reads it at once and opens
    // nothing, but closing still goes by the state found at opening, so no conversion is fetched.
    f.partners->hasPartnersEnded = true;
    hub._hubs[1]->_inviteBtn->OnClick().Raise();
    EXPECT_EQ(opened, (std::vector<std::string>{"collab-0", "invite"}));
    hub.Close();
    EXPECT_TRUE(f.rewards->calls->empty()) << "the event had not ended when the hub opened";

    HubFixture ended;
    ended.partners->hasPartnersEnded = true;
    PartnersScreen& endedHub = ended.OpenHub();
    // Closing twice must still fetch the rewards and show the conversion once; a second round
    // would double the entries in the recorded calls.
    endedHub.Close();
    endedHub.Close();
    ended.driver.StepFrames(2);
    EXPECT_EQ(*ended.rewards->calls,
              (std::vector<std::string>{"FetchRewards", "ShowPartnersTokensConvertReward"}));
}

TEST(PartnersHubTest, TheCountdownRunsToEndedAndAnUnreadableEndRunsNone) {
    {
        // This end time cannot be read as a date, so no countdown starts and its panel stays
        // hidden.
        HubFixture f(std::make_shared<StatusWithEnd>("soon"));
        PartnersScreen& hub = f.OpenHub();
        EXPECT_FALSE(hub._timerPanel->ActiveSelf());
    }
    const auto status = std::make_shared<StatusWithEnd>();
    HubFixture f(status);
    // The end is set after the fixture is made because it is counted from the driver's clock,
    // which belongs to the fixture. The fixture holds the same status object and so sees the
    // change.
    status->SetEnd((f.driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(65)).ToIsoString());
    PartnersScreen& hub = f.OpenHub();
    EXPECT_TRUE(hub._timerPanel->ActiveSelf());
    // Just the minutes are compared, as the seconds of the 65 depend on how much time has passed
    // while the hub opened.
    EXPECT_EQ(hub._timerLabel->Text().substr(0, 3), "1m ") << hub._timerLabel->Text();
    f.driver.RunFor(Core::TimeSpan::FromSeconds(70));
    EXPECT_EQ(hub._timerLabel->Text(), "ENDED");
    EXPECT_TRUE(hub._eventEnded->ActiveSelf());
}

TEST(PartnersHubTest, TheHubAndThePopUpsLookFinished) {
    const auto status = std::make_shared<StatusWithEnd>();
    HubFixture f(status);
    status->SetEnd((f.driver.Clock().UtcNow() + Core::TimeSpan::FromHours(52)).ToIsoString());
    AddCollab(f.Event(), 0, "Annabelle", 1800, 400, {1000, 2500, 5000});
    AddCollab(f.Event(), 1, "Bo", 6000, 0, {2500, 5000});
    Api::RewardItem& payout = *f.Event().add_main_payout();
    payout.set_item_id(Api::ItemId::Coins);
    payout.set_amount(250000);
    // The seen score of 300 lies below the partner's 400, and that difference is what marks the
    // slot as progressed.
    f.partners->seenScore = 300;
    PartnersScreen& hub = f.OpenHub();
    EXPECT_TRUE(hub._hubs[0]->WasProgressed());
    f.Shoot("partners-hub");
    hub._infoBtn->OnClick().Raise();
    f.Shoot("partners-hub-rules");
    // Each screen is switched off before the next is made, so that it does not show behind the
    // next one in the saved picture.
    hub.Object().SetActive(false);

    PartnersTutorialLobbyPopup& tutorial =
        f.Make<PartnersTutorialLobbyPopup>(PartnersTemplates::BuildTutorialLobbyPopup());
    tutorial.Open();
    f.Shoot("partners-lobby-tutorial-popup");
    tutorial.Object().SetActive(false);

    PartnersEventFinishedPopupView& ended =
        f.Make<PartnersEventFinishedPopupView>(PartnersTemplates::BuildEventEndedPopup());
    Api::BonusReward conversion;
    Api::RewardItem& coins = *conversion.add_payout();
    coins.set_item_id(Api::ItemId::Coins);
    coins.set_amount(12000);
    ended.SetData(conversion);
    ended.Open();
    EXPECT_EQ(ended._payoutText->Text(), "12,000 coins");
    f.Shoot("partners-ended-popup");
}

// Builds a milestone's waiting reward under the given id. The rewards fake looks it up by that id,
// so it has to match the reward id set on the milestone or nothing would be offered.
std::shared_ptr<Api::BonusReward> Pending(std::string id, std::vector<std::pair<Api::ItemId, int>> items) {
    auto reward = std::make_shared<Api::BonusReward>();
    reward->set_reward_id(std::move(id));
    for (const auto& [item, amount] : items) {
        Api::RewardItem& entry = *reward->add_payout();
        entry.set_item_id(item);
        entry.set_amount(amount);
    }
    return reward;
}

TEST(PartnersHubTest, PendingRewardsAreSummedByItemIntoOnePopUpWhoseCollectTakesEachOnce) {
    HubFixture f;
    // Complete, with the partner's final score seen: offered on opening.
    Api::PartnersCollab& done = AddCollab(f.Event(), 0, "Ann", 4000, 1000, {2500, 5000});
    done.mutable_milestones(0)->set_reward_id("m0");
    done.mutable_milestones(1)->set_reward_id("m1");
    // Not complete: its pending reward waits for the wheel.
    AddCollab(f.Event(), 1, "Bo", 100, 1000, {2500, 5000}).mutable_milestones(0)->set_reward_id("b0");
    f.partners->seenScore = 1000;
    f.rewards->bonusRewardsById["m0"] = Pending("m0", {{Api::ItemId::Coins, 500}, {Api::ItemId::Xp, 20}});
    f.rewards->bonusRewardsById["m1"] = Pending("m1", {{Api::ItemId::Coins, 1000}});
    f.rewards->bonusRewardsById["b0"] = Pending("b0", {{Api::ItemId::Coins, 7}});
    PartnersScreen& hub = f.OpenHub();
    PartnersRewardPopUpView* popUp = hub.RewardPopUp();
    ASSERT_NE(popUp, nullptr);
    // Coins from both milestones are added, 500 + 1000 = 1500, and the 20 XP stand beside them.
    // Bo's 7 coins are left out, because 100 + 1000 = 1100 points do not complete that pair.
    EXPECT_EQ(popUp->_payoutText->Text(), "1,500 coins \u00B7 20 XP");
    f.Shoot("partners-pending-rewards");
    // The second press comes before any time has passed, so it tests that a collect already under
    // way is not started again. Each id may appear once in the calls, in the milestones' order.
    popUp->_confirmButton->OnClick().Raise();
    popUp->_confirmButton->OnClick().Raise();
    f.driver.RunFor(Core::TimeSpan::FromSeconds(3));
    EXPECT_EQ(*f.rewards->calls,
              (std::vector<std::string>{"CollectBonusReward m0", "CollectBonusReward m1"}));
    EXPECT_EQ(hub.RewardPopUp(), nullptr) << "the pop-up goes once closed";

    // The same unfinished pair as Bo's above, now in an ended event: there is no wheel left to
    // wait for, so its reward is offered on opening.
    HubFixture ended;
    ended.partners->hasPartnersEnded = true;
    AddCollab(ended.Event(), 1, "Bo", 100, 1000, {2500, 5000}).mutable_milestones(0)->set_reward_id("b0");
    ended.rewards->bonusRewardsById["b0"] = Pending("b0", {{Api::ItemId::Coins, 7}});
    EXPECT_NE(ended.OpenHub().RewardPopUp(), nullptr) << "after the end every collab's rewards are offered";

    HubFixture none;
    // This pair is complete at 4000 + 1000 = 5000, but its milestones carry no waiting reward, so
    // completion alone must not open the pop-up.
    AddCollab(none.Event(), 0, "Ann", 4000, 1000, {2500, 5000});
    none.partners->seenScore = 1000;
    EXPECT_EQ(none.OpenHub().RewardPopUp(), nullptr) << "no pending reward, no pop-up";
}

// A slot's tap opens the wheel screen over the hub, all its pictures at once: the wheel's pictures (its
// painted wedge and pointer too) are painted ahead while the hub shows, and kept.
TEST(PartnersHubTest, TheWheelScreensPicturesArePaintedAheadWhileTheHubShows) {
    HubFixture f;
    PartnersScreen& hub = f.OpenHub();
    ASSERT_NE(hub._miniGameTemplate, nullptr);
    EXPECT_EQ(Engine::Testing::PicturesNotPaintedAheadAndKept(hub._miniGameTemplate->Root()),
              std::vector<std::string>{});
}

TEST(PartnersHubTest, ASlotOpensItsWheelAndACompletedPartnershipShowsItsRewardASecondLater) {
    HubFixture f;
    // The wheel's choices have to be in place before it opens: one bet, twelve equal wins and 100
    // tokens against a price of 20, enough for the spin.
    f.partners->bets = {1};
    f.partners->possibleWins = std::vector<int>(12, 10);
    f.partners->tokensForBet = 20;
    f.partners->tokens.SetValue(100);
    f.partners->seenScore = 300;
    // The pair starts at 4600 + 300 = 4900, one win short of the last requirement.
    AddCollab(f.Event(), 0, "Ann", 4600, 300, {2500, 5000});
    PartnersScreen& hub = f.OpenHub();
    hub._hubs[0]->_hubBtn->OnClick().Raise();
    f.driver.StepFrames(2);
    PartnersMiniGameView* wheel = hub.MiniGame();
    ASSERT_NE(wheel, nullptr);
    f.SeedWheel(*wheel);
    EXPECT_EQ(wheel->Collab()->collab_id(), "collab-0");
    f.partners->playResult = PartnersGameResult{3, 200};
    wheel->_partnersWheelGame->_spinBtn->OnClick().Raise();
    // The event's points move up by the 200 just won, from 4600 to 4800, as they would after a
    // real play. With the partner's 300 the total is 5100, past 5000, and the pair is complete.
    f.Event().mutable_collabs(0)->set_collected_points(4800);
    f.driver.RunFor(Core::TimeSpan::FromSeconds(3.5));
    // The wheel has stopped and the track is at its top; the reward waits its second.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(1.2));
    EXPECT_EQ(hub.RewardPopUp(), nullptr);
    // By now 3.5 + 1.2 + 1.5 = 6.2 seconds have run since the spin. The check at 4.7 seconds
    // proves that the reward is held back, and this one that it does come.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(1.5));
    PartnersRewardPopUpView* popUp = hub.RewardPopUp();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->_payoutText->Text(), "1,000 coins");
    f.Shoot("partners-milestone");
    // Earlier entries are cleared so that the check below sees just what the collect press adds:
    // the pair's pending rewards marked as shown.
    f.partners->pendingRewardsShown.clear();
    popUp->_confirmButton->OnClick().Raise();
    f.driver.RunFor(Core::TimeSpan::FromSeconds(2));
    EXPECT_EQ(f.partners->pendingRewardsShown, std::vector<std::string>{"collab-0"});

    // After closing, the hub must forget the wheel; if it kept the old one, the next tap on the
    // slot could find it still set and open nothing.
    wheel->_closeBtn->OnClick().Raise();
    f.driver.StepFrames(2);
    EXPECT_EQ(hub.MiniGame(), nullptr);
    hub._hubs[0]->_hubBtn->OnClick().Raise();
    EXPECT_NE(hub.MiniGame(), nullptr) << "the slot opens its wheel again";
}

}  // namespace
}  // namespace Tovak::Application::Views
