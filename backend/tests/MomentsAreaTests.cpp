// The moments packs of the local back end, drawn from the area's script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "backend/LocalBackend.h"
#include "backend/areas/MomentsArea.h"
#include "backend/areas/RewardArea.h"
#include "backend/tests/BackendPost.h"
#include "net/HttpTransport.h"
#include "platform/core/TestDriver.h"
#include "platform/core/testing/TempDirectory.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/api/MomentsAlbumResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/CardReward.pb.h"
#include "protocol/common/MomentsCard.pb.h"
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

// No two cards of the album share a name: a pack dealing two sets' cards never shows one name twice.
TEST(MomentsAreaTest, EveryCardOfTheAlbumHasItsOwnName) {
    Core::TestDriver driver;
    LocalBackend backend;
    MomentsArea& moments = backend.Area<MomentsArea>();
    moments.SetStatus(true, false, 0);
    const Api::MomentsAlbumResponse album = moments.Album();
    std::map<std::string, std::string> cardOfName;
    for (const Api::MomentsSet& set : album.sets()) {
        for (const Api::MomentsCard& card : set.cards()) {
            EXPECT_FALSE(card.display_name().empty()) << card.card_id();
            const auto [at, added] = cardOfName.emplace(card.display_name(), card.card_id());
            EXPECT_TRUE(added) << card.card_id() << " and " << at->second << " are both "
                               << card.display_name();
        }
    }
    EXPECT_EQ(cardOfName.size(), static_cast<std::size_t>(MomentsArea::SetCount * MomentsArea::CardsPerSet));
}

// A pack still pending stops calling new the cards another pack gave meanwhile: the welcome pack drawn when
// the feature opens, and collected after the player has every card, shows none as new.
TEST(MomentsAreaTest, APendingPacksCardsAreNotNewOnceAnotherPackGaveThem) {
    Core::TestDriver driver;
    LocalBackend backend;
    MomentsArea& moments = backend.Area<MomentsArea>();
    moments.SetStatus(true, false, 0);
    const auto welcomeCards = [&] {
        std::vector<Api::CardReward> cards;
        const Api::RewardsListResponse pending = backend.Area<RewardArea>().Pending();
        for (const Api::BonusReward& reward : pending.bonus_rewards()) {
            if (reward.type() == Api::moments_welcome_pack) {
                for (const Api::PackReward& pack : reward.pack_rewards()) {
                    cards.insert(cards.end(), pack.cards().begin(), pack.cards().end());
                }
            }
        }
        return cards;
    };
    const std::vector<Api::CardReward> before = welcomeCards();
    ASSERT_FALSE(before.empty());
    for (const Api::CardReward& card : before) {
        EXPECT_TRUE(card.is_first_time_seen()) << card.card_id();
    }
    moments.DrawPack(MomentsArea::SetCount * MomentsArea::CardsPerSet, "store");
    const std::vector<Api::CardReward> after = welcomeCards();
    ASSERT_EQ(after.size(), before.size());
    for (const Api::CardReward& card : after) {
        EXPECT_FALSE(card.is_first_time_seen()) << card.card_id();
    }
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

// A run on the same data folder meets the same player: the welcome pack it collected in an earlier run is
// not owed again; one only shown (not collected), or an unreadable record, still is. Without a file every
// back end owes it once.
TEST(MomentsAreaTest, AWelcomePackCollectedInOneRunIsNotOwedByTheNextRunsBackEndOnTheSameDataFolder) {
    Core::TestDriver driver;
    Core::TempDirectory folder;
    const std::filesystem::path file = folder / "welcome";
    const auto run = [&](bool collect) {
        LocalBackend backend;
        MomentsArea& moments = backend.Area<MomentsArea>();
        moments.RememberWelcomePackIn(file);
        moments.SetStatus(true, false, 0);
        const int owed = BonusesOf(backend, Api::moments_welcome_pack);
        if (collect && owed == 1) {
            Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
            std::string welcome;
            const Api::RewardsListResponse pending = backend.Area<RewardArea>().Pending();
            for (const Api::BonusReward& reward : pending.bonus_rewards()) {
                welcome = reward.type() == Api::moments_welcome_pack ? reward.reward_id() : welcome;
            }
            const std::string body = Api::CollectRewardsRequest().SerializeAsString();
            EXPECT_EQ(Testing::PostTo(driver, transport, backend, "rewards/" + welcome + "/collect", body)
                          .statusCode,
                      200);
        }
        return owed;
    };
    EXPECT_EQ(run(false), 1) << "a first run";
    EXPECT_EQ(run(false), 1) << "shown, never collected: still owed";
    EXPECT_EQ(run(true), 1);
    EXPECT_EQ(run(false), 0) << "collected in the run before";
    EXPECT_EQ(run(false), 0);

    {
        std::ofstream unreadable(file, std::ios::trunc);
        unreadable << "something else\n";
    }
    EXPECT_EQ(run(false), 1) << "a record this back end did not write";
    LocalBackend without;
    without.Area<MomentsArea>().SetStatus(true, false, 0);
    EXPECT_EQ(BonusesOf(without, Api::moments_welcome_pack), 1);
}

}  // namespace
}  // namespace Tovak::Backend
