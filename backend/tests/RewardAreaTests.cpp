// The rewards' endpoints of the local back end over HTTPS, as the client's transport reaches them.
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/BackendState.h"
#include "backend/LocalBackend.h"
#include "backend/areas/RewardArea.h"
#include "backend/areas/RoomArea.h"
#include "backend/tests/BackendPost.h"
#include "backend/tests/RoomSocket.h"
#include "net/HttpTransport.h"
#include "platform/core/TestDriver.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/api/PurchaseCardRequest.pb.h"
#include "protocol/api/PurchaseCardResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/common/Card.pb.h"
#include "protocol/common/PlayerInventory.pb.h"

namespace Tovak::Backend {
namespace {

// Collects rewards through the back end's endpoints and checks that each pays out once, in
// credits, coins or experience. Rewards come from several sources: round wins put into the
// server's state, rewards scripted on the area, and daubs sent over the room's socket. Each is
// then read through the rewards list and paid by a collect request. The balance helpers read the
// server's state under its mutex, so tests take a value before an action and compare the
// difference after it.
class RewardAreaTest : public ::testing::Test {
protected:
    // Builds the request by hand, as one helper serves both GET and POST, with the session token
    // in the header and a body for POST alone. Start only begins the transfer and its callback
    // delivers the outcome, so the driver is pumped until that has come. If it does not come, the
    // failure is recorded and a default outcome is returned.
    Net::HttpTransferOutcome Send(const std::string& method, const std::string& path) {
        Net::HttpTransferRequest request;
        request.url = backend.Environment().ApiEndpointUri + path;
        request.method = method;
        request.headers = {"Content-Type: application/protobuf",
                           "Authorization: Bearer " + backend.SessionToken()};
        if (method == "POST") {
            request.body = Api::CollectRewardsRequest().SerializeAsString();
        }
        std::optional<Net::HttpTransferOutcome> outcome;
        transport.Start(request, [&](Net::HttpTransferOutcome done) { outcome = std::move(done); });
        EXPECT_TRUE(driver.PumpIoUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(Net::HttpTransferOutcome{});
    }
    Api::RewardsListResponse Rewards() {
        Api::RewardsListResponse list;
        const Net::HttpTransferOutcome reply = Send("GET", "rewards/");
        EXPECT_EQ(reply.statusCode, 200) << reply.body;
        EXPECT_TRUE(Api::Parse(reply.body, list));
        return list;
    }
    // Holds the state's lock for this one read and releases it on return, so no test keeps it
    // across a request that the server must answer.
    std::int64_t Amount(Api::ItemId item) const {
        std::lock_guard lock(backend.State().mutex);
        return backend.State().player.Amount(item);
    }
    // Puts a win straight into the server's state without playing a round. The 17 is the ball call
    // that the reward's line must show later.
    void Win(const std::string& round, int place, int credits, int multiplier) {
        std::lock_guard lock(backend.State().mutex);
        backend.State().roundWins.push_back(RoundWin{round, place, 17, credits, multiplier});
    }
    int Level() const {
        std::lock_guard lock(backend.State().mutex);
        return backend.State().player.Level();
    }
    // These are the points within the current level, not a lifetime total: they start again from
    // the remainder when a level is reached.
    int Experience() const {
        std::lock_guard lock(backend.State().mutex);
        return backend.State().player.Inventory().stats().xp();
    }
    RewardArea& Area() { return backend.Area<RewardArea>(); }

    Core::TestDriver driver;
    LocalBackend backend;
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
};

TEST_F(RewardAreaTest, ARoundWonIsARewardPaidOnceAtItsCollection) {
    EXPECT_EQ(Rewards().round_rewards_size(), 0);
    // Two wins share a round and the third has its own, so three wins must come out as two
    // rewards.
    Win("round-1", 1, 300, 1);
    Win("round-1", 3, 100, 1);
    Win("round-2", 2, 200, 3);

    const Api::RewardsListResponse list = Rewards();
    ASSERT_EQ(list.round_rewards_size(), 2);
    const Api::RoundReward& first = list.round_rewards(0);
    EXPECT_EQ(first.reward_id(), "round-reward-round-1");
    EXPECT_EQ(first.multiplier(), 1);
    EXPECT_EQ(first.league_points(), 2 * RewardArea::LeaguePointsPerPlace);
    ASSERT_EQ(first.round_reward_items_size(), 2) << "a line per place, no multiplier line";
    EXPECT_EQ(first.round_reward_items(1).type(), Api::parimutuel);
    EXPECT_EQ(first.round_reward_items(1).place(), 3);
    EXPECT_EQ(first.round_reward_items(1).ball_call(), 17);
    // The win of 200 at multiplier 3 is worth 600, and is listed as two lines: 200 for the place
    // and 400 for the multiplier.
    const Api::RoundReward& multiplied = list.round_rewards(1);
    EXPECT_EQ(multiplied.multiplier(), 3);
    ASSERT_EQ(multiplied.round_reward_items_size(), 2);
    EXPECT_EQ(multiplied.round_reward_items(1).type(), Api::multiplier);
    EXPECT_EQ(multiplied.round_reward_items(1).payout(0).amount(), 400)
        << "the multiplier adds twice the win";

    const std::int64_t credits = Amount(Api::BingoCredits);
    EXPECT_EQ(Send("POST", "rewards/round-reward-round-2/collect").statusCode, 200);
    EXPECT_EQ(Amount(Api::BingoCredits), credits + 600);
    // A reward already paid is refused with 400 and its own error code, while an id that never
    // existed gets 404 below, so a client can tell the two apart.
    const Net::HttpTransferOutcome again = Send("POST", "rewards/round-reward-round-2/collect");
    EXPECT_EQ(again.statusCode, 400);
    EXPECT_NE(again.body.find("\"code\":9"), std::string::npos) << again.body;
    EXPECT_EQ(Amount(Api::BingoCredits), credits + 600) << "paid once";
    ASSERT_EQ(Rewards().round_rewards_size(), 1);
    EXPECT_EQ(Send("POST", "rewards/no-such/collect").statusCode, 404);
    // The player starts with 350 points, and the collected round held one place.
    EXPECT_EQ(Experience(), 350 + RewardArea::XpPerPlace) << "the place's experience goes onto the level";
    EXPECT_EQ(Area().Collected(), std::vector<std::string>{"round-reward-round-2"});
}

TEST_F(RewardAreaTest, ScriptedBonusRewardsAndAFailingCollection) {
    // The player starts at level 10 with 350 points. Two levels' worth and ten more passes two
    // boundaries in one call, and each queues its own reward, for levels 11 and 12.
    const std::vector<std::string> levels = Area().AddExperience(2 * BackendPlayer::XpPerLevel + 10);
    ASSERT_EQ(levels.size(), 2u);
    const std::string link = Area().AddDeepLinkReward({{Api::Coins, 250}}, "A present");
    // One gift makes two rewards that are tied by id: the gift names the credits as its second
    // part. The credits come before the gift in the list.
    const auto [gift, wheelCredits] = Area().AddWheelGiftReward(25, 40);
    const std::string shop = Area().AddWebstoreReward({{Api::LuckyCoins, 5}}, "com.tovak.web.1", 1.99F);

    const Api::RewardsListResponse list = Rewards();
    // Two level-ups, the link, the two halves of the wheel gift and the shop's reward make six.
    ASSERT_EQ(list.bonus_rewards_size(), 6);
    EXPECT_EQ(list.bonus_rewards(0).type(), Api::level_up_reward);
    EXPECT_EQ(list.bonus_rewards(0).level_up_reward_data().level(), 11);
    EXPECT_EQ(list.bonus_rewards(1).level_up_reward_data().level(), 12);
    EXPECT_EQ(list.bonus_rewards(2).type(), Api::deep_link);
    EXPECT_EQ(list.bonus_rewards(3).reward_id(), wheelCredits);
    EXPECT_EQ(list.bonus_rewards(4).type(), Api::partial_wheel_game_gift);
    EXPECT_EQ(list.bonus_rewards(4).partial_wheel_game_reward_data().second_part_reward_id(), wheelCredits);
    EXPECT_EQ(list.bonus_rewards(4).partial_wheel_game_reward_data().gift_card(), 25);
    EXPECT_EQ(list.bonus_rewards(5).web_store_reward_data().bundles(0).price(), 1.99F);

    // The failure applies to the next collection alone. The reward must survive it, so the second
    // try with the same id succeeds and pays in full.
    Area().FailNextCollects(1);
    const std::int64_t coins = Amount(Api::Coins);
    EXPECT_EQ(Send("POST", "rewards/" + link + "/collect").statusCode, 500);
    EXPECT_EQ(Amount(Api::Coins), coins) << "a failed collection pays nothing";
    EXPECT_EQ(Send("POST", "rewards/" + link + "/collect").statusCode, 200);
    EXPECT_EQ(Amount(Api::Coins), coins + 250);
    EXPECT_EQ(Rewards().bonus_rewards_size(), 5);
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

// Experience collected onto the level: a reward that crosses it raises the level and queues the level-up
// reward, paid like any other.
TEST_F(RewardAreaTest, ACollectedRewardsExperienceRaisesTheLevelAndQueuesItsReward) {
    const int level = Level();
    // With 350 points at the start, a reward of a level less 300 lands 50 past the boundary, which
    // leaves the 50 checked below.
    const std::string xp =
        Area().AddDeepLinkReward({{Api::Xp, BackendPlayer::XpPerLevel - 300}}, "Experience");
    EXPECT_EQ(Send("POST", "rewards/" + xp + "/collect").statusCode, 200);
    EXPECT_EQ(Experience(), 50);
    EXPECT_EQ(Level(), level + 1);
    const Api::RewardsListResponse list = Rewards();
    // The collected reward has left the list, so the one remaining is the level-up that its
    // experience caused.
    ASSERT_EQ(list.bonus_rewards_size(), 1);
    EXPECT_EQ(list.bonus_rewards(0).type(), Api::level_up_reward);
    EXPECT_EQ(list.bonus_rewards(0).level_up_reward_data().level(), level + 1);
    const std::int64_t coins = Amount(Api::Coins);
    EXPECT_EQ(Send("POST", "rewards/" + list.bonus_rewards(0).reward_id() + "/collect").statusCode, 200);
    // The level-up pays 100 coins for each level reached: going from 10 to 11 gives 1100.
    EXPECT_EQ(Amount(Api::Coins), coins + 100 * (level + 1));
}

// Daubs reach the rewards through the room's socket frames: one on a called number earns its experience once,
// however often the frames carry it; one on a number not called earns none; and the level's last points
// reach the next level with its reward.
TEST_F(RewardAreaTest, DaubsOnCalledNumbersEarnTheirExperienceOnce) {
    Api::PurchaseCardRequest buy;
    buy.set_card_package_id("pack-2");
    buy.set_multiplier(1);
    const std::string purchase = "rounds/" + backend.Area<RoomArea>().RoundId() + "/purchase-card-package";
    Api::PurchaseCardResponse bought;
    ASSERT_TRUE(
        Api::Parse(Testing::PostTo(driver, transport, backend, purchase, Api::Encode(buy)).body, bought));
    ASSERT_GT(bought.cards_size(), 0);
    // The card's id and cells come from the purchase, as daubs name a card and its cells, and the
    // balls to call are taken from the same cells.
    const Api::Card card = bought.cards(0);
    Testing::RoomSocket socket(driver, backend);
    std::size_t sent = 0;
    // Counts frames, not cells, because the room's counter it waits for does the same: a frame
    // with two cells adds one. Returning only when the counts match means the experience read
    // afterwards includes this daub.
    const auto daub = [&](const std::vector<int>& cells) {
        socket.connection->Send(Testing::DaubFrame(card.card_id(), cells), [](bool) {});
        ++sent;
        // The room answers no daub; it takes a socket's frames in order, so a chat line's echo comes once
        // the daubs are in.
        socket.connection->Send(Testing::ChatLineFrame("daubed"), [](bool) {});
        EXPECT_TRUE(driver.PumpIoUntil([&] { return backend.Area<RoomArea>().DaubFrameCount() == sent; }));
    };
    // Takes a cell and calls the number printed there, so the tests need not know which numbers
    // were dealt.
    const auto call = [&](int cell) { backend.Area<RoomArea>().CallBall(card.cells(cell)); };
    const int start = Experience();
    daub({3});
    EXPECT_EQ(Experience(), start) << "its number not called";
    call(4);
    call(5);
    // Cell 4 appears three times over these two frames and cell 5 once, yet two cells earn, so the
    // gain is twice DaubXp.
    daub({4, 4});
    daub({4, 5});
    EXPECT_EQ(Experience(), start + 2 * RewardArea::DaubXp);
    // Experience from daubs is added directly, without a reward to collect, as long as no level is
    // reached.
    EXPECT_EQ(Rewards().bonus_rewards_size(), 0);

    const int level = Level();
    // Leaves the player one point short of the next level whatever was earned before. The next
    // daub uses one of its points to cross over, and DaubXp less one remains.
    Area().AddExperience(BackendPlayer::XpPerLevel - Experience() - 1);
    call(6);
    daub({6});
    EXPECT_EQ(Level(), level + 1);
    EXPECT_EQ(Experience(), RewardArea::DaubXp - 1);
    const Api::RewardsListResponse list = Rewards();
    // One daub crossed one level, so exactly one reward is waiting, and it names the new level.
    ASSERT_EQ(list.bonus_rewards_size(), 1);
    EXPECT_EQ(list.bonus_rewards(0).level_up_reward_data().level(), level + 1);
}

}  // namespace
}  // namespace Tovak::Backend
