// The moments service over the local back end and the real REST session, on the test's manual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "backend/BackendState.h"
#include "backend/LocalBackend.h"
#include "backend/areas/MomentsArea.h"
#include "backend/areas/RewardArea.h"
#include "collections/moments/tests/MomentsFixture.h"
#include "net/ApplicationApiService.h"
#include "net/HttpApiRequestService.h"
#include "net/SessionSettings.h"
#include "net/TokenData.h"
#include "protocol/api/CollectRewardsResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/CardReward.pb.h"
#include "protocol/common/MomentsCardHistory.pb.h"
#include "protocol/common/PackReward.pb.h"
#include "protocol/common/Round.pb.h"

namespace Tovak::Application::Testing {
namespace {

using Core::TimeSpan;

// Swaps the fixture's service for one that talks to a local back end through the REST session.
// Tests change the server's side directly through Area and then see what the client makes of it,
// so a server change shows in the service only after a fetch.
class MomentsBackendTest : public MomentsFixture {
protected:
    // The session token is stored under the key of the default SessionSettings, the same settings
    // rest is built with, before rest is initialized. It is valid for 30 days on the test's own
    // clock.
    MomentsBackendTest() {
        Net::TokenData token;
        token.Token = backend.SessionToken();
        token.ValidTo = driver.Clock().UtcNow() + TimeSpan::FromDays(30);
        storage->Store<Net::TokenData>(Net::SessionSettings{}.tokenKey, token);
        rest->Initialize();
        service = std::make_shared<MomentsService>(rest, inventory, storage);
    }
    // This body runs while rest and backend still exist; both are gone by the time the base
    // fixture is destroyed. The service is therefore disposed here, before the session it calls.
    // The check on started covers tests that never start the service.
    ~MomentsBackendTest() override {
        if (started) {
            service->Dispose();
            started = false;
        }
        rest->Dispose();
        backend.ForgetHeldRequests();
        // Gives work still in flight a chance to finish before the members go.
        driver.PumpIo(std::chrono::seconds(2));
    }

    // Pumps until the stream ends and returns its first value. Null means it failed or ended
    // without a value, so callers that need a reply assert on it.
    template <class T>
    std::shared_ptr<T> Await(const Rx::Observable<std::shared_ptr<T>>& stream) {
        Rx::Testing::Recorder<std::shared_ptr<T>> recorder;
        recorder.Watch(stream);
        EXPECT_TRUE(driver.PumpIoUntil([&] { return recorder.Ended(); }));
        return recorder.values.empty() ? nullptr : recorder.values[0];
    }
    // True only for a stream that completed; one that ended with an error gives false.
    bool Await(const Rx::Observable<Rx::Unit>& stream) {
        Rx::Testing::Recorder<Rx::Unit> recorder;
        recorder.Watch(stream);
        EXPECT_TRUE(driver.PumpIoUntil([&] { return recorder.Ended(); }));
        return recorder.completions == 1;
    }
    // Reads the rewards waiting on the server directly, without going through the client.
    std::vector<Api::BonusReward> Bonuses(Api::BonusRewardType type) {
        const Api::RewardsListResponse list = backend.Area<Backend::RewardArea>().Pending();
        std::vector<Api::BonusReward> found;
        for (const Api::BonusReward& reward : list.bonus_rewards()) {
            if (reward.type() == type) {
                found.push_back(reward);
            }
        }
        return found;
    }
    Backend::MomentsArea& Area() { return backend.Area<Backend::MomentsArea>(); }

    // Declared before http and rest because http takes the back end's certificate when it is
    // built. Members are destroyed in reverse, so the back end also outlives both.
    Backend::LocalBackend backend;
    std::shared_ptr<Net::HttpApiRequestService> http = std::make_shared<Net::HttpApiRequestService>(
        Net::HttpApiSettings{[this] { return backend.Environment().ApiEndpointUri; }},
        Net::HttpTransportOptions{backend.CertificatePem()});
    std::shared_ptr<Net::ApplicationApiService> rest =
        std::make_shared<Net::ApplicationApiService>(http, storage, Net::SessionSettings{}, driver.Clock());
};

TEST_F(MomentsBackendTest, TheFeatureTurnedOnBringsTheAlbumOfFourSetsAndOneWelcomePack) {
    Start();
    ASSERT_TRUE(Await(service->UpdateMomentsStatus()));
    EXPECT_EQ(service->Album(), nullptr) << "off at start: no album is asked for";
    EXPECT_TRUE(backend.RequestsTo("/moments/get-active-album").empty());
    EXPECT_TRUE(Bonuses(Api::moments_welcome_pack).empty());

    Area().SetStatus(true, false, 4);
    // The same status a second time must not queue a second welcome pack; the size check on the
    // welcome rewards below proves it.
    Area().SetStatus(true, false, 4);
    ASSERT_TRUE(Await(service->UpdateMomentsStatus()));
    EXPECT_EQ(service->LevelRequired().Value(), 4);
    const std::shared_ptr<MomentsAlbum> album = service->Album();
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->Id, Backend::MomentsArea::AlbumId);
    // Every set's pictures are at the address the client's views hold them under.
    ASSERT_EQ(album->Sets.size(), 4U);
    for (const Api::MomentsSet* set : album->Sets) {
        EXPECT_EQ(set->cards_size(), 9);
        EXPECT_EQ(set->prefab_address(), "Moments/Sets/" + set->set_id());
    }
    EXPECT_TRUE(album->Sets[3]->is_liveops());
    EXPECT_TRUE(service->ShowTimer().Value());
    EXPECT_GT(service->AlbumEndTime().Value(), driver.Clock().UtcNow());

    // The welcome pack's cards are cards of the client's album, counted only once the pack is collected.
    const std::vector<Api::BonusReward> welcome = Bonuses(Api::moments_welcome_pack);
    ASSERT_EQ(welcome.size(), 1U);
    ASSERT_EQ(welcome[0].pack_rewards_size(), 1);
    ASSERT_EQ(welcome[0].pack_rewards(0).cards_size(), Backend::MomentsArea::WelcomePackCards);
    for (const Api::CardReward& card : welcome[0].pack_rewards(0).cards()) {
        // A null here would mean that the server dealt a card the client's album does not know.
        const Api::MomentsCard* held = service->GetCard(card.set_id(), card.card_id());
        ASSERT_NE(held, nullptr) << card.card_id();
        EXPECT_EQ(held->collected_counter(), 0) << card.card_id();
    }
    EXPECT_FALSE(service->HasUnseenCards().Value());
}

// One pack without a repeat proves little, so 200 are drawn.
TEST_F(MomentsBackendTest, NoPackDealsOneCardTwice) {
    for (int pack = 0; pack < 200; ++pack) {
        const Api::PackReward dealt = Area().DrawPack(Backend::MomentsArea::WelcomePackCards, "welcome_pack");
        std::set<std::string> cards;
        for (const Api::CardReward& card : dealt.cards()) {
            cards.insert(card.card_id());
        }
        // The set drops repeats: ids a, b, a would leave 2 entries against 3 cards dealt.
        ASSERT_EQ(cards.size(), static_cast<std::size_t>(dealt.cards_size())) << "pack " << pack;
    }
}

// A round's pack reaches the server's album when the player collects the round's reward, not when the
// reward is queued; its new cards' sets, once displayed, lose their marks there.
TEST_F(MomentsBackendTest, ARoundWinsPackReachesTheServersAlbumAtItsCollectAndASetDisplayedClearsItsMarks) {
    Area().SetStatus(true, false, 0);
    Start();
    ASSERT_TRUE(Await(service->UpdateMomentsStatus()));
    {
        // The lock covers only the change to the shared state; the inner braces release it before
        // the server's areas are called.
        std::lock_guard lock(backend.State().mutex);
        backend.State().roundWins.push_back(Backend::RoundWin{"round-9", 1, 30, 200, 1});
    }
    const Api::RewardsListResponse pending = backend.Area<Backend::RewardArea>().Pending();
    ASSERT_EQ(pending.round_rewards_size(), 1);
    const Api::PackReward& pack = pending.round_rewards(0).round_reward_items(0).pack_rewards(0);
    EXPECT_EQ(pack.pack_id(), "round-9-pack-1");
    EXPECT_EQ(pack.trigger_name(), "bingo_round");
    ASSERT_EQ(pack.cards_size(), Backend::MomentsArea::RoundPackCards);

    // Adds up copies, not distinct cards, and names each set with a marked card once: two new
    // cards in one set, held once and twice, give 3 and a single set id.
    const auto owned = [this] {
        int count = 0;
        std::set<std::string> newSets;
        for (const Api::MomentsSet* set : service->Album()->Sets) {
            for (const Api::MomentsCard& card : set->cards()) {
                count += card.collected_counter();
                if (card.is_first_time_seen()) {
                    newSets.insert(set->set_id());
                }
            }
        }
        return std::pair{count, newSets};
    };
    // Fetched again because the service's copy would show 0 in any case; only a fresh album proves
    // that the queued pack has not been counted.
    ASSERT_TRUE(Await(service->FetchAlbumData()));
    EXPECT_EQ(owned().first, 0) << "queued, not collected";
    EXPECT_TRUE(owned().second.empty());

    const std::string round = pending.round_rewards(0).reward_id();
    // Collected through the session and not the service, so the client's counters change only with
    // the fetch that follows.
    ASSERT_NE(Await(rest->CollectReward(round, nullptr)), nullptr);
    ASSERT_TRUE(Await(service->FetchAlbumData()));
    EXPECT_EQ(owned().first, Backend::MomentsArea::RoundPackCards);
    const std::set<std::string> newSets = owned().second;
    ASSERT_FALSE(newSets.empty());
    for (const std::string& set : newSets) {
        service->SetDisplayed(set);
    }
    // SetDisplayed returns before the server answers. The mark falls only when the last of the
    // sets has been cleared, so by then each request has been accepted.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return !service->HasUnseenCards().Value(); }));
    // Taken from the server itself, since the client clears its own marks and could not prove
    // this.
    const Api::MomentsAlbumResponse server = Area().Album();
    for (const Api::MomentsSet& set : server.sets()) {
        for (const Api::MomentsCard& card : set.cards()) {
            EXPECT_FALSE(card.is_first_time_seen()) << card.card_id();
        }
    }
}

TEST_F(MomentsBackendTest, TheLastCardOfASetQueuesItsRewardAndTheHistoryComesInPagesOfTen) {
    Area().SetStatus(true, false, 0);
    // Fills the set up to its last card, so that a single further card completes it.
    Area().FillSetButOne("set-stage");
    // Packs until the stage's last card comes (another set may be completed on the way); the history then
    // holds each card, newest first.
    auto stageCompletions = [this] {
        std::vector<Api::BonusReward> found;
        for (const Api::BonusReward& reward : Bonuses(Api::moments_set)) {
            if (reward.moments_set_reward_data().set_id() == "set-stage") {
                found.push_back(reward);
            }
        }
        return found;
    };
    // The welcome pack queued with the feature is not collected here, so its cards are not in the history.
    int drawn = 0;
    // Stops after 200 packs of three at the latest; if the card never came, the size check below
    // fails instead of the loop running on.
    while (stageCompletions().empty() && drawn < 600) {
        Area().DrawPack(3, "store_purchase");
        drawn += 3;
    }
    const std::vector<Api::BonusReward> completed = stageCompletions();
    ASSERT_EQ(completed.size(), 1U);
    EXPECT_EQ(completed[0].moments_set_reward_data().album_id(), Backend::MomentsArea::AlbumId);
    EXPECT_GT(completed[0].payout_size(), 0);

    Start();
    std::vector<std::string> keys;
    int cards = 0;
    std::string from;
    // An empty key asks for the first page, and each reply's key asks for the next until an empty
    // one ends the list. The limit of 100 pages leaves room for the 600 cards at most, which need
    // 60.
    do {
        const std::shared_ptr<Api::MomentsCardsHistoryResponse> page = Await(service->GetHistory(from));
        ASSERT_NE(page, nullptr);
        EXPECT_LE(page->cards_size(), Backend::MomentsArea::HistoryPageSize);
        cards += page->cards_size();
        from = page->last_evaluated_key();
        keys.push_back(from);
    } while (!from.empty() && keys.size() < 100);
    // Equality also shows that neither the cards put in by FillSetButOne nor the uncollected
    // welcome pack appear in the history.
    EXPECT_EQ(cards, drawn);
    EXPECT_EQ(keys.front(), "10");
    // Rounds up to whole pages: 24 cards give 33 / 10 = 3 pages, and 30 give 39 / 10 = 3, so a
    // full last page must not be followed by an empty one.
    EXPECT_EQ(keys.size(), static_cast<std::size_t>((drawn + 9) / 10));
}

// The bought pack's cards count when the purchase's reward is collected: only then is the set complete
// and its reward queued, once.
TEST_F(MomentsBackendTest, ASetCompletingPurchasesPackHoldsTheSetsLastCardAndItsCollectQueuesTheSetsReward) {
    // Start is not called in this test: it works on the server's area and the REST session alone.
    Area().SetStatus(true, false, 0);
    Area().AddSetCompletingPurchase("set-crowd");
    const std::vector<Api::BonusReward> bought = Bonuses(Api::moments_pack_purchase);
    ASSERT_EQ(bought.size(), 1U);
    ASSERT_EQ(bought[0].pack_rewards_size(), 1);
    const Api::PackReward& pack = bought[0].pack_rewards(0);
    EXPECT_EQ(pack.trigger_name(), "store");
    ASSERT_EQ(pack.cards_size(), Backend::MomentsArea::RoundPackCards);
    // The one card the set still lacks is dealt first and marked as new.
    EXPECT_EQ(pack.cards(0).card_id(), "set-crowd-9");
    EXPECT_TRUE(pack.cards(0).is_first_time_seen());
    EXPECT_TRUE(Bonuses(Api::moments_set).empty()) << "queued, not collected";

    ASSERT_NE(Await(rest->CollectReward(bought[0].reward_id(), nullptr)), nullptr);
    const std::vector<Api::BonusReward> completed = Bonuses(Api::moments_set);
    ASSERT_EQ(completed.size(), 1U);
    EXPECT_EQ(completed[0].moments_set_reward_data().set_id(), "set-crowd");
    // Collected again: the server refuses it, and nothing is counted twice.
    (void)Await(rest->CollectReward(bought[0].reward_id(), nullptr));
    EXPECT_EQ(Bonuses(Api::moments_set).size(), 1U);
}

TEST_F(MomentsBackendTest, PastAlbumsListTwoAndAnUnknownIdIsRefused) {
    Area().SetStatus(true, false, 0);
    Start();
    const std::shared_ptr<Api::MomentsAlbumsResponse> past = Await(service->GetAlbumsHistory());
    ASSERT_NE(past, nullptr);
    ASSERT_EQ(past->albums_size(), 2);
    // The id comes from the list just fetched, so this also shows that a listed album can be
    // opened by its id.
    const std::shared_ptr<Api::MomentsAlbumResponse> first =
        Await(service->GetPastAlbum(past->albums(0).album_id()));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->album_id(), past->albums(0).album_id());
    EXPECT_GT(first->sets_size(), 0);

    // An id with a slash stays one path segment: it names no album rather than another route.
    for (const char* id : {"album-autumn", "../get-active-album"}) {
        // Names the id in a failure message, since both pass through the same checks.
        SCOPED_TRACE(id);
        Rx::Testing::Recorder<std::shared_ptr<Api::MomentsAlbumResponse>> unknown;
        unknown.Watch(service->GetPastAlbum(id));
        ASSERT_TRUE(driver.PumpIoUntil([&] { return unknown.Ended(); }));
        // Await would give null for an error and for an empty stream alike; the recorder tells
        // them apart, and here it has to be an error.
        EXPECT_EQ(unknown.errors.size(), 1U);
    }
}

}  // namespace
}  // namespace Tovak::Application::Testing
