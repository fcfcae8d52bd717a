// The server-less partners event: its rules on a seeded random source, and the service on the manual clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "framework/Config.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "partners/simulation/ServerlessPartnersService.h"
#include "platform/core/Random.h"
#include "platform/core/TestDriver.h"
#include "protocol/api/PartnersEventResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Mock {
namespace {

using ::testing::ElementsAre;
namespace Rules = PartnersSimulationRules;

// DrawField returns the index of the drawn field, not its value. Ten fields can win, so an even
// share of 2000 draws is 200 each; the bound of 120 leaves room for chance.
TEST(PartnersSimulationRulesTest, TheWheelDrawsOnlyFieldsOfWeightAboveZeroAndEachAlike) {
    Core::Random random(7);
    std::map<int, int> wins;
    for (int draw = 0; draw < 2000; ++draw) {
        const std::optional<int> field = Rules::DrawField(Rules::Wheel(), random);
        ASSERT_TRUE(field.has_value());
        ++wins[*field];
    }
    EXPECT_EQ(wins.count(0), 0u) << "2137 never wins";
    EXPECT_EQ(wins.count(10), 0u) << "300 never wins";
    EXPECT_EQ(wins.size(), 10u);
    for (const auto& [field, count] : wins) {
        EXPECT_GT(count, 120) << "field " << field;
    }
    // When the weights are all zero there is nothing to draw and the result is empty. With weights
    // 0 and 3 just the second field can come up, so the answer is its index 1, whatever the source
    // gives.
    EXPECT_EQ(Rules::DrawField({{5, 0}, {7, 0}}, random), std::nullopt);
    EXPECT_EQ(Rules::DrawField({{5, 0}, {7, 3}}, random), 1);
}

TEST(PartnersSimulationRulesTest, OneSeedMakesOneEventAndItsPlayers) {
    Core::Random first(11);
    Core::Random second(11);
    const Api::PartnersEventResponse event = Rules::MakeEvent(first);
    // Both sources start from seed 11 and neither has drawn before, so the two events must match
    // byte for byte.
    EXPECT_EQ(event.SerializeAsString(), Rules::MakeEvent(second).SerializeAsString());
    EXPECT_EQ(event.collabs_size(), 4);
    ASSERT_EQ(event.unlockables_size(), 1);
    EXPECT_EQ(event.unlockables(0).id(), 1);
    EXPECT_EQ(event.unlockables(0).type(), Api::frame);
    const std::vector<Api::BasePlayerInfo> players = Rules::MakePlayers(3, "PInv", first);
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(players[0].display_name(), "PInv" + players[0].player_id().substr(0, 5));
    EXPECT_NE(players[0].player_id(), players[1].player_id());
    EXPECT_EQ(Rules::FirstFreeCollab(event), 0);
}

TEST(PartnersSimulationRulesTest, AReachedMilestoneGetsOneRewardIdOnce) {
    Core::Random random(3);
    Api::PartnersEventResponse event = Rules::MakeEvent(random);
    // The two partners' points count together: 2400 and 2600 make 5000, which neither reaches
    // alone, and a total equal to a milestone already reaches it.
    event.mutable_collabs(1)->set_collected_points(2400);
    event.mutable_collabs(1)->set_partner_collected_points(2600);
    event.mutable_collabs(0)->mutable_base_partner_info()->set_player_id("taken");
    EXPECT_EQ(Rules::FirstFreeCollab(event), 1);
    const std::vector<std::string> granted = Rules::CheckRewards(event, random);
    ASSERT_EQ(granted.size(), 2u) << "5000 points reach 2500 and 5000";
    EXPECT_EQ(event.collabs(1).milestones(0).reward_id(), granted[0]);
    EXPECT_EQ(event.collabs(1).milestones(1).reward_id(), granted[1]);
    EXPECT_TRUE(event.collabs(1).milestones(2).reward_id().empty());
    // The first call wrote reward ids into the milestones, and a milestone with an id is not
    // granted again, so the same points yield nothing the second time.
    EXPECT_TRUE(Rules::CheckRewards(event, random).empty());
}

class ServerlessPartnersServiceTest : public ::testing::Test {
protected:
    ServerlessPartnersServiceTest() {
        Framework::Config::SetPlayerId("player-1");
        service->Initialize();
    }
    ~ServerlessPartnersServiceTest() override { service->Dispose(); }

    // Runs the frame loop past any answer delay.
    void Answer() { driver.RunFor(Core::TimeSpan::FromSeconds(1)); }

    // The frame loop runs between the call and the checks because the answer comes on that loop.
    // EXPECT does not stop the test, so the result is read just when the task has completed.
    bool Accept(const std::string& id) {
        Tasks::Task<bool> accept = service->AcceptPartnerInvite(id, true, {});
        Answer();
        EXPECT_TRUE(accept.IsCompleted());
        return accept.IsCompleted() && accept.Result();
    }

    std::optional<Application::PartnersGameResult> Play(const std::string& collabId, int bet) {
        Tasks::Task<std::optional<Application::PartnersGameResult>> play =
            service->PlayGame("", collabId, bet);
        // Nothing has run the frame loop yet, so the task must still be waiting. This holds for an
        // unknown collab too, which is turned down after the delay.
        EXPECT_FALSE(play.IsCompleted()) << "after a delay";
        Answer();
        EXPECT_TRUE(play.IsCompleted());
        return play.IsCompleted() ? play.Result() : std::nullopt;
    }

    Core::TestDriver driver;
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<ServerlessPartnersService> service =
        std::make_shared<ServerlessPartnersService>(nullptr, storage, 42);
};

TEST_F(ServerlessPartnersServiceTest, FourAcceptedRequestsFillTheSlotsAndAFifthFindsNone) {
    std::vector<std::string> accepted;
    const Core::EventConnection watched =
        service->PlayerAccepted().Connect([&accepted](const std::string& id) { accepted.push_back(id); });
    // A copy, since an accept takes the player out of the service's own list while the loop below
    // still walks the requests.
    const std::vector<Api::BasePlayerInfo> requests = service->PartnershipInvites();
    ASSERT_EQ(requests.size(), 4u);
    for (const Api::BasePlayerInfo& request : requests) {
        EXPECT_TRUE(Accept(request.player_id()));
    }
    for (int index = 0; index < 4; ++index) {
        const Api::PartnersCollab& collab = service->ActiveEvent()->collabs(index);
        // The slots fill in request order, and the collab takes the accepted player's id as its
        // own id, which is why other tests here pass a player id where a collab id is asked for.
        EXPECT_EQ(collab.collab_id(), requests[static_cast<std::size_t>(index)].player_id());
        EXPECT_EQ(collab.base_partner_info().player_id(), collab.collab_id());
        EXPECT_EQ(collab.collected_points(), 100);
        EXPECT_EQ(collab.position_index(), index);
    }
    EXPECT_EQ(accepted.size(), 4u);
    EXPECT_TRUE(service->PartnershipInvites().empty());
    EXPECT_FALSE(Accept("anyone"));

    Tasks::Task<bool> invite = service->AcceptPartnerInvite("s", false, {});
    ASSERT_TRUE(invite.IsCompleted()) << "an invite to a suggestion answers at once";
    EXPECT_TRUE(invite.Result());
}

TEST_F(ServerlessPartnersServiceTest, APlaySpendsTwentyTokensABetUnitAndAddsTheWonValueTimesTheBet) {
    const std::string id = service->PartnershipInvites()[0].player_id();
    ASSERT_TRUE(Accept(id));
    const std::vector<int> wins = service->PossibleWins();
    const std::optional<Application::PartnersGameResult> result = Play(id, 5);
    ASSERT_TRUE(result.has_value());
    // WinField is an index into PossibleWins, and the bet multiplies the value found there: a
    // field worth 10 at bet 5 would add 50 points to the 100 that an accepted collab starts with.
    // The price is 20 tokens times 5, so the balance goes from 50 to -50.
    EXPECT_EQ(result->WinValue, wins[static_cast<std::size_t>(result->WinField)] * 5);
    EXPECT_EQ(service->Tokens().Value(), 50 - 100) << "no floor";
    EXPECT_EQ(service->ActiveEvent()->collabs(0).collected_points(), 100 + result->WinValue);
    EXPECT_EQ(Play("nobody", 5), std::nullopt);
    EXPECT_EQ(service->Tokens().Value(), -50) << "an unknown collab changes nothing";
}

TEST_F(ServerlessPartnersServiceTest, MilestoneRewardsAreCollectedOneACallAndTheGrandPrizeWaitsForAll) {
    const std::vector<Api::BasePlayerInfo> requests = service->PartnershipInvites();
    for (const Api::BasePlayerInfo& request : requests) {
        ASSERT_TRUE(Accept(request.player_id()));
    }
    const std::string first = requests[0].player_id();
    service->ActiveEvent()->mutable_collabs(0)->set_collected_points(2490);
    ASSERT_TRUE(Play(first, 5).has_value());
    ASSERT_EQ(service->PendingRewards().size(), 1u);
    std::vector<bool> collected;
    const Core::EventConnection watched =
        service->RewardCollected().Connect([&collected](bool last) { collected.push_back(last); });
    // A call takes at most one pending reward. The first raises the event; the second raises
    // nothing and still completes without an error, unlike the call for an unknown collab below,
    // which faults before the frame loop runs.
    for (int call = 0; call < 2; ++call) {
        Tasks::Task<> shown = service->ShowPendingRewards(first);
        Answer();
        ASSERT_TRUE(shown.IsCompletedSuccessfully());
    }
    EXPECT_THAT(collected, ElementsAre(false)) << "the second call finds nothing pending";
    EXPECT_TRUE(service->ShowPendingRewards("nobody").IsFaulted());

    // A single play checks the milestones of all four collabs, not just the played one. Each has
    // five, 20 in all, and one was granted and collected above, which leaves 19.
    for (int index = 0; index < 4; ++index) {
        service->ActiveEvent()->mutable_collabs(index)->set_collected_points(30000);
    }
    ASSERT_TRUE(Play(first, 1).has_value());
    ASSERT_EQ(service->PendingRewards().size(), 19u);
    EXPECT_FALSE(service->IsCompleted());
    for (const Api::BasePlayerInfo& request : requests) {
        for (int reward = 0; reward < 5; ++reward) {
            Tasks::Task<> shown = service->ShowPendingRewards(request.player_id());
            Answer();
        }
    }
    EXPECT_TRUE(service->PendingRewards().empty());
    EXPECT_TRUE(service->IsCompleted());
    const Application::IPartnersViewModel::Reward prize = service->GetMainReward();
    ASSERT_NE(prize, nullptr);
    ASSERT_EQ(prize->payout_size(), 3);
    EXPECT_EQ(prize->payout(0).item_id(), Api::EggsPlain);
    EXPECT_EQ(prize->payout(2).item_id(), Api::CoinBooster);
    EXPECT_GE(prize->payout(2).amount(), 1);
    EXPECT_LE(prize->payout(2).amount(), 19);
    EXPECT_FALSE(service->IsUnlockableFromCurrentEvent(1));
}

TEST_F(ServerlessPartnersServiceTest, TheSeenScoresAreStoredFreshAndDelaysEndWithTheService) {
    ASSERT_EQ(storage->stores.size(), 1u);
    // Storage holds the fresh save with four zeros, while the save in memory already has 20 for
    // the last collab, so the two are checked apart.
    EXPECT_EQ(*storage->stores[0].json, R"({"Id":"","EventId":")" + service->ActiveEvent()->event_id() +
                                            R"(","LastSeenScores":[0,0,0,0]})");
    EXPECT_THAT(service->LocalSave().LastSeenScores, ElementsAre(0, 0, 0, 20));
    Tasks::Task<Application::IPartnersViewModel::InvitesPage> page = service->GetPartnershipInvites("", {});
    // The page request is still waiting here, and its own token never cancels, so the cancellation
    // must come from the service's end. The fixture's destructor disposes again, so Dispose has to
    // bear a second call.
    service->Dispose();
    Answer();
    EXPECT_TRUE(page.IsCanceled());
}

}  // namespace
}  // namespace Tovak::Mock
