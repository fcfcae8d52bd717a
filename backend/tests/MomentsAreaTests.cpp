// The moments packs of the local back end, drawn from the area's script.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "backend/LocalBackend.h"
#include "backend/areas/MomentsArea.h"
#include "backend/areas/RewardArea.h"
#include "backend/tests/BackendPost.h"
#include "net/HttpTransport.h"
#include "platform/core/TestDriver.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/api/MomentsAlbumResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/CardReward.pb.h"
#include "protocol/common/MomentsSet.pb.h"
#include "protocol/common/PackReward.pb.h"

namespace Tovak::Backend {
namespace {

int BonusesOf(LocalBackend& backend, Api::BonusRewardType type) {
    int count = 0;
    const Api::RewardsListResponse pending = backend.Area<RewardArea>().Pending();
    for (const Api::BonusReward& reward : pending.bonus_rewards()) {
        count += reward.type() == type;
    }
    return count;
}

// Packs deal the cards of the album's sets, every one of them in time; the album is complete once those sets
// are. A pack larger than those sets' cards still ends.
TEST(MomentsAreaTest, PacksDealEveryCardOfTheAlbumsSets) {
    Core::TestDriver driver;
    LocalBackend backend;
    MomentsArea& moments = backend.Area<MomentsArea>();
    moments.SetStatus(true, false, 0);
    std::set<std::string> shown;
    const Api::MomentsAlbumResponse album = moments.Album();
    for (const Api::MomentsSet& set : album.sets()) {
        shown.insert(set.set_id());
    }
    ASSERT_EQ(shown.size(), 4U);

    std::map<std::string, std::set<std::string>> dealt;
    const auto deal = [&](int cards) {
        const Api::PackReward pack = moments.DrawPack(cards, "store");
        for (const Api::CardReward& card : pack.cards()) {
            EXPECT_TRUE(shown.count(card.set_id())) << card.card_id();
            dealt[card.set_id()].insert(card.card_id());
        }
    };
    for (int pack = 0; pack < 400 && BonusesOf(backend, Api::moments_album) == 0; ++pack) {
        deal(MomentsArea::RoundPackCards);
    }
    deal(MomentsArea::SetCount * MomentsArea::CardsPerSet);
    for (const std::string& set : shown) {
        EXPECT_EQ(dealt[set].size(), static_cast<std::size_t>(MomentsArea::CardsPerSet)) << set;
    }
    EXPECT_EQ(BonusesOf(backend, Api::moments_set), 4);
    EXPECT_EQ(BonusesOf(backend, Api::moments_album), 1);
}

// The welcome pack is drawn when the feature opens, but its cards reach the album (counted, in the history)
// only when the pack is collected, and once.
TEST(MomentsAreaTest, TheWelcomePacksCardsReachTheAlbumWhenItIsCollected) {
    Core::TestDriver driver;
    LocalBackend backend;
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
    MomentsArea& moments = backend.Area<MomentsArea>();
    const auto owned = [&] {
        int count = 0;
        const Api::MomentsAlbumResponse album = moments.Album();
        for (const Api::MomentsSet& set : album.sets()) {
            for (const Api::MomentsCard& card : set.cards()) {
                count += card.collected_counter();
            }
        }
        return count;
    };
    const int before = owned();
    moments.SetStatus(true, false, 0);
    std::string welcome;
    const Api::RewardsListResponse pending = backend.Area<RewardArea>().Pending();
    for (const Api::BonusReward& reward : pending.bonus_rewards()) {
        if (reward.type() == Api::moments_welcome_pack) {
            welcome = reward.reward_id();
            ASSERT_EQ(reward.pack_rewards_size(), 1);
            EXPECT_EQ(reward.pack_rewards(0).cards_size(), MomentsArea::WelcomePackCards);
        }
    }
    ASSERT_FALSE(welcome.empty());
    EXPECT_EQ(owned(), before) << "not opened yet";

    const std::string collect = "rewards/" + welcome + "/collect";
    const std::string body = Api::CollectRewardsRequest().SerializeAsString();
    EXPECT_EQ(Testing::PostTo(driver, transport, backend, collect, body).statusCode, 200);
    EXPECT_EQ(owned(), before + MomentsArea::WelcomePackCards);
    EXPECT_NE(Testing::PostTo(driver, transport, backend, collect, body).statusCode, 200);
    EXPECT_EQ(owned(), before + MomentsArea::WelcomePackCards);
}

}  // namespace
}  // namespace Tovak::Backend
