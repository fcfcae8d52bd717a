/*
 * Checks the moments service and its shadow-mode companion from the outside, through their public
 * state, the requests they send, their log and their analytics. A typical test scripts an album,
 * starts the service and runs one status update, which loads the album; it then acts on cards or
 * fetches again. Replies arrive at once, so the clock is moved only where a retry delay matters.
 * The shadow-mode tests reuse the same service as the source of card values and compare the
 * analytics data sent for a pack.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "collections/moments/MomentsShadowModeService.h"
#include "collections/moments/tests/MomentsFixture.h"
#include "platform/core/TimeSpan.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/common/CardReward.pb.h"
#include "protocol/common/MomentsPackPurchaseRewardData.pb.h"
#include "protocol/common/PackReward.pb.h"

namespace Tovak::Application::Testing {
namespace {

using Core::TimeSpan;
using Framework::AnalyticsHook;

class MomentsServiceTests : public MomentsFixture {};

// Each row sets up a state before the reply, sends one status and counts album fetches. A loaded
// album saves the fetch only if the feature was already on: "on to on" with an album gives 0, "off
// to on" with one gives 1.
TEST_F(MomentsServiceTests, AStatusReplyFetchesTheAlbumWhenItTurnsTheFeatureOnOrNoneIsLoaded) {
    struct Row {
        const char* name;
        bool configEnabled;  // the status before the reply
        bool albumLoaded;
        bool enabled;
        bool shadow;
        int fetches;
    };
    const Row rows[] = {
        {"off to on fetches", false, false, true, false, 1},
        {"off to on fetches again over a loaded album", false, true, true, false, 1},
        {"on to on fetches while no album is loaded", true, false, true, false, 1},
        {"on to on keeps a loaded album", true, true, true, false, 0},
        {"shadow mode alone fetches", false, false, false, true, 1},
        {"both off sends nothing", false, false, false, false, 0},
    };
    // A fresh server and service per row keep an album or a request count from carrying over; the
    // inventory and storage are shared by the rows.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        api = std::make_shared<FakeMomentsApiService>();
        api->album = MakeAlbum("a1", 1, 2);
        service = std::make_shared<MomentsService>(api, inventory, storage);
        // With an album to load, both flags start on whatever the row says, and the feature is
        // turned off again below if the row needs it. For the second row this goes from (true,
        // true) to (false, true) before the reply under test.
        Framework::Config::UpdateMomentsConfig(row.configEnabled || row.albumLoaded, row.albumLoaded, 0);
        Start();
        if (row.albumLoaded) {
            Fetch();
            ASSERT_NE(service->Album(), nullptr);
            if (!row.configEnabled) {
                // The album came in shadow mode: the feature itself is still off.
                Framework::Config::UpdateMomentsConfig(false, true, 0);
                Status(false, true);
            }
            // Drops the requests made while preparing the row, so that the count below covers only
            // the status under test.
            api->requests.clear();
        }
        Status(row.enabled, row.shadow);
        EXPECT_EQ(Requests("get-active-album"), row.fetches);
        EXPECT_EQ(service->MomentsEnabled().Value(), row.enabled);
        EXPECT_EQ(Framework::Config::MomentsEnabled(), row.enabled);
        EXPECT_EQ(Framework::Config::MomentsShadowMode(), row.shadow);
        // The next row replaces the service, so this one is ended here. Clearing `started`
        // afterwards leaves nothing for the fixture to dispose, while an ASSERT that leaves the
        // test earlier still has it cleaned up.
        service->Dispose();
        started = false;
    }
}

// Level 10 is set and required from the start, so in the first half only the feature flag can be
// what makes the player ineligible.
TEST_F(MomentsServiceTests, AvailabilityNeedsTheFeatureOnAndTheLevelReachedNotShadowMode) {
    api->album = MakeAlbum("a1", 1, 1);
    Start();
    inventory->level.SetValue(10);
    Status(false, true, 10);
    EXPECT_NE(service->Album(), nullptr) << "shadow mode fetches the album";
    EXPECT_FALSE(service->MomentsAvailableForPlayer());
    Status(true, false, 10);
    EXPECT_TRUE(service->MomentsAvailableForPlayer()) << "a level exactly at the one required is enough";
    inventory->level.SetValue(9);
    // No status update runs between the level change and this check, so availability has to follow
    // the inventory's current level: 9 is below the required 10.
    EXPECT_FALSE(service->MomentsAvailableForPlayer());
}

// The first card is marked new before loading, so that the unseen mark is true and a later fetch
// without an album could be seen to clear it.
TEST_F(MomentsServiceTests, AnAlbumWithoutIdIsNoAlbumAndAnUnreadableEndHidesTheTimer) {
    api->album = MakeAlbum("a1", 1, 1);
    api->album.mutable_sets(0)->mutable_cards(0)->set_is_first_time_seen(true);
    Start();
    Status(true);
    ASSERT_NE(service->Album(), nullptr);
    EXPECT_TRUE(service->ShowTimer().Value());
    EXPECT_EQ(service->AlbumEndTime().Value(), Core::DateTime::ParseIso("2027-02-01T00:00:00.000Z"));
    EXPECT_TRUE(service->HasUnseenCards().Value());

    api->album.set_album_id("");
    // Fetching without an album still completes the stream, as Fetch() asserts, but it replaces
    // the loaded album with none and resets the timer and end time.
    Fetch();
    EXPECT_EQ(service->Album(), nullptr);
    EXPECT_FALSE(service->ShowTimer().Value());
    EXPECT_EQ(service->AlbumEndTime().Value(), Core::DateTime::MinValue());
    EXPECT_TRUE(service->HasUnseenCards().Value()) << "a fetch without an album leaves the mark as it was";

    // The scripted album asks for a timer in both passes, so the server's flag is not enough:
    // without a readable end time the timer stays hidden. The album itself is still accepted.
    for (const char* end : {"", "next tuesday"}) {
        SCOPED_TRACE(end);
        api->album = MakeAlbum("a2", 1, 1);
        api->album.set_end_time(end);
        Fetch();
        ASSERT_NE(service->Album(), nullptr);
        EXPECT_FALSE(service->ShowTimer().Value());
        EXPECT_EQ(service->AlbumEndTime().Value(), Core::DateTime::MinValue());
        EXPECT_FALSE(service->Album()->EndTime.has_value());
    }
    EXPECT_TRUE(Logged("ERROR|[MomentsService] album a2 has an unreadable end time \"next tuesday\""));
}

// Five sets of nine cards give 45 entries, each collected twice. The second album is loaded after
// the first was reported and must not send a second event.
TEST_F(MomentsServiceTests, TheAlbumBalanceGoesOncePerServiceLifeWithEveryCardOfTheFirstAlbum) {
    api->album = MakeAlbum("a1", 5, 9, 2);
    Start();
    Status(true);
    api->album = MakeAlbum("a2", 1, 1);
    Fetch();
    EXPECT_EQ(service->Album()->Id, "a2");
    const std::vector<Framework::AnalyticsData> sent = Analytics(AnalyticsHook::bingo_moments_album_balance);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(Value(sent[0], "album_id"), "a1");
    EXPECT_EQ(Value(sent[0], "cards_amount"), "45");
    // The lists are JSON text in album order, from s1c1 to s5c9, so the checks look at both ends
    // rather than spell out all the ids.
    const std::string ids = Value(sent[0], "card_ids");
    EXPECT_EQ(ids.rfind("[\"s1c1\",\"s1c2\",", 0), 0U) << ids;
    EXPECT_NE(ids.find("\"s5c9\"]"), std::string::npos) << ids;
    // No id contains a comma, so 45 entries have 44 separators.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), ','), 44);
    // The set list has one entry per card, not per set, which is why s1 repeats.
    const std::string sets = Value(sent[0], "cards_sets");
    EXPECT_EQ(sets.rfind("[\"s1\",\"s1\",", 0), 0U) << sets;
    const std::string amounts = Value(sent[0], "card_amounts");
    // Each amount is the single digit 2, so counting that character counts the cards.
    EXPECT_EQ(std::count(amounts.begin(), amounts.end(), '2'), 45) << amounts;
}

// Card s2c1 starts at 0 copies and s2c2 at 4. The steps build on each other, so their order
// matters: s2c1 goes to 1 and 2 and stays new, then s2c2 goes to 5 without becoming new.
TEST_F(MomentsServiceTests, CollectingACardCountsItMarksItNewAndASecondCopyKeepsTheMarkUntilTheSetIsSeen) {
    api->album = MakeAlbum("a1", 2, 2);
    api->album.mutable_sets(1)->mutable_cards(1)->set_collected_counter(4);
    Start();
    Status(true);
    // A view holding the album sees the cards change in place.
    const std::shared_ptr<MomentsAlbum> held = service->Album();
    // These references point into the held album, so they show later changes without another
    // lookup. `held` also keeps that album alive while they are in use.
    const Api::MomentsCard& card = held->Sets[1]->cards(0);
    const Api::MomentsCard& owned = held->Sets[1]->cards(1);
    ASSERT_EQ(card.card_id(), "s2c1");
    struct Step {
        const char* what;
        const Api::MomentsCard& card;
        int counter;
        bool isNew;
        bool unseen;
    };
    const Step steps[] = {
        {"a first copy is new", card, 1, true, true},
        {"a second copy of a card not yet seen keeps the mark", card, 2, true, true},
        {"a copy of a card owned and seen is not new", owned, 5, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        service->CollectCard("s2", step.card.card_id());
        EXPECT_EQ(step.card.collected_counter(), step.counter);
        EXPECT_EQ(step.card.is_first_time_seen(), step.isNew);
        // In the last step the mark is still true because of s2c1, not because of the card just
        // collected.
        EXPECT_EQ(service->HasUnseenCards().Value(), step.unseen);
    }
    // The fake succeeds at once, so the marks are already cleared when the next line reads them.
    service->SetDisplayed("s2");
    EXPECT_FALSE(service->HasUnseenCards().Value());
    service->CollectCard("s2", "s2c1");
    EXPECT_EQ(card.collected_counter(), 3);
    EXPECT_FALSE(card.is_first_time_seen()) << "a copy after the set was seen is not new";
    // Unknown cards and sets change nothing; lookups are exact.
    service->CollectCard("s2", "S2C1");
    service->CollectCard("s9", "s2c1");
    EXPECT_EQ(card.collected_counter(), 3);
    // The card exists, but in s2: a lookup does not search beyond the set it is given.
    EXPECT_EQ(service->GetCard("s1", "s2c1"), nullptr);
    EXPECT_EQ(service->GetSet("S1"), nullptr);
}

// With three scripted failures the first request and two retries fail, and the third retry, the
// fourth request, succeeds six seconds after the start. The card stays new until then.
TEST_F(MomentsServiceTests, ASetIsMarkedDisplayedOnlyWithNewCardsAndClearedAfterTheServersSuccess) {
    api->album = MakeAlbum("a1", 2, 3);
    Start();
    Status(true);
    // No card in s1 is new yet, and s9 is not in the album; neither call may reach the server.
    service->SetDisplayed("s1");
    service->SetDisplayed("s9");
    EXPECT_EQ(Requests("mark-set-as-displayed"), 0) << "no new cards: nothing to send";

    service->CollectCard("s1", "s1c2");
    api->failures["mark-set-as-displayed"] = 3;
    service->SetDisplayed("s1");
    EXPECT_EQ(Requests("mark-set-as-displayed"), 1);
    for (int retry = 1; retry <= 3; ++retry) {
        EXPECT_TRUE(service->GetCard("s1", "s1c2")->is_first_time_seen())
            << "still new after failure " << retry;
        // Stops just short of the two-second delay to show that no retry comes early; the next 0.1
        // seconds complete it. After retry 1 the count goes from 1 to 2, after retry 3 from 3 to
        // 4.
        driver.RunFor(TimeSpan::FromSeconds(1.9));
        EXPECT_EQ(Requests("mark-set-as-displayed"), retry);
        driver.RunFor(TimeSpan::FromSeconds(0.1));
        EXPECT_EQ(Requests("mark-set-as-displayed"), retry + 1);
    }
    EXPECT_EQ(api->requests.back(), "mark-set-as-displayed a1/s1");
    EXPECT_FALSE(service->GetCard("s1", "s1c2")->is_first_time_seen());
    EXPECT_FALSE(service->HasUnseenCards().Value());
    EXPECT_TRUE(Logged("ERROR|[MomentsService] marking set s1 as displayed failed"));
}

// Four failures use up the first request and its three retries, after which the service gives up
// and the cards keep their marks.
TEST_F(MomentsServiceTests, FourFailedMarksLeaveTheCardsNewAndARetryEndsWithTheService) {
    api->album = MakeAlbum("a1", 1, 1);
    Start();
    Status(true);
    service->CollectCard("s1", "s1c1");
    api->failures["mark-set-as-displayed"] = 4;
    service->SetDisplayed("s1");
    // At two seconds apart the third retry comes after six seconds, so ten leave room for another
    // one that must not come.
    driver.RunFor(TimeSpan::FromSeconds(10));
    EXPECT_EQ(Requests("mark-set-as-displayed"), 4);
    EXPECT_TRUE(service->GetCard("s1", "s1c1")->is_first_time_seen());
    EXPECT_TRUE(service->HasUnseenCards().Value());
    EXPECT_TRUE(Logged("ERROR|[MomentsService] set s1 was not marked as displayed; its cards stay new"));

    api->failures["mark-set-as-displayed"] = 1;
    // Giving up does not block the set: a new call sends request five. It fails and leaves a retry
    // waiting, which disposal has to cancel, so the count is still five after ten more seconds.
    service->SetDisplayed("s1");
    service->Dispose();
    started = false;
    driver.RunFor(TimeSpan::FromSeconds(10));
    EXPECT_EQ(Requests("mark-set-as-displayed"), 5);
}

// Only a stored 1 reads as completed; a missing value or a 2 does not.
TEST_F(MomentsServiceTests, TheTutorialFlagReadsOneAsCompleted) {
    Start();
    EXPECT_FALSE(service->IsTutorialCompleted());
    service->SetTutorialCompleted(true);
    EXPECT_EQ(storage->GetInt(MomentsService::TutorialCompletedKey, 0), 1);
    EXPECT_TRUE(service->IsTutorialCompleted());
    storage->SetInt(MomentsService::TutorialCompletedKey, 2);
    EXPECT_FALSE(service->IsTutorialCompleted());
    service->SetTutorialCompleted(false);
    // The fallback 7 differs from the expected 0, so this passes only if a zero was really stored,
    // not if the key was removed.
    EXPECT_EQ(storage->GetInt(MomentsService::TutorialCompletedKey, 7), 0);
}

// A good status comes first, so there is a known state to keep: feature on, level 3, album a1.
TEST_F(MomentsServiceTests, AFailedStatusRequestFailsTheStreamAndKeepsTheStatus) {
    api->album = MakeAlbum("a1", 1, 1);
    Start();
    Status(true, false, 3);
    api->failures["get-moments-status"] = 1;
    Rx::Testing::Recorder<Rx::Unit> update;
    // Watched directly because Status() asserts a completion, and here the stream has to end in an
    // error.
    update.Watch(service->UpdateMomentsStatus());
    EXPECT_EQ(update.errors.size(), 1U);
    EXPECT_TRUE(service->MomentsEnabled().Value());
    EXPECT_EQ(service->LevelRequired().Value(), 3);
    EXPECT_EQ(service->Album()->Id, "a1");
}

// Shadow mode.

class MomentsShadowModeTests : public MomentsFixture {
protected:
    // Builds a pack from pairs of set id and card id, in that order. The pack id and trigger are
    // fixed, and the tests expect them back in the events.
    static Api::PackReward Pack(const std::vector<std::pair<std::string, std::string>>& cards) {
        Api::PackReward pack;
        pack.set_pack_id("pack-7");
        pack.set_trigger_name("round_reward");
        for (const auto& [set, card] : cards) {
            Api::CardReward& given = *pack.add_cards();
            given.set_set_id(set);
            given.set_card_id(card);
            // The reward's own values are not the ones sent.
            given.set_star_rating(99);
            given.set_rarity_type(Api::moment_rarity_ace);
        }
        return pack;
    }
    // Takes the service the fixture built. A test that replaced `service` would leave this one on
    // the old service.
    std::shared_ptr<MomentsShadowModeService> shadow = std::make_shared<MomentsShadowModeService>(service);
};

// The service is started but no status or fetch runs, so there is no album and neither card is
// found. Both events must go out all the same, with zero stars and the common type.
TEST_F(MomentsShadowModeTests, APackOfCardsTheAlbumLacksSendsBothEventsEmpty) {
    Start();
    shadow->LogShadowPackShownAndOpened(Pack({{"s1", "s1c1"}, {"s2", "x"}}), nullptr, false);
    const auto shown = Analytics(AnalyticsHook::bingo_moments_pack_shown);
    const auto opened = Analytics(AnalyticsHook::bingo_moments_pack_opened);
    ASSERT_EQ(shown.size(), 1U);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(
        Text(shown[0]),
        "pack_id=pack-7; album_id=; trigger=round_reward; pack_type=moment_rarity_common; pack_stars=0; "
        "max_stars=0");
    // The opened event puts the card lists and their count first, then repeats the fields of the
    // shown event.
    EXPECT_EQ(Text(opened[0]),
              "card_ids=[]; card_stars=[]; card_types=[]; cards_amount=0; pack_id=pack-7; album_id=; "
              "trigger=round_reward; pack_type=moment_rarity_common; pack_stars=0; max_stars=0");
    // No purchase data was given, so the key is left out altogether rather than sent empty.
    EXPECT_FALSE(shown[0].Contains("transaction_id"));
}

// The album supplies the values: s1c2 is common with 2 stars, s2c3 gold with 3. The third card is
// not in the album and must be skipped.
TEST_F(MomentsShadowModeTests, AWelcomeOrBoughtPackSendsTheAlbumsValuesUnderItsOwnEvents) {
    api->album = MakeAlbum("a1", 2, 3);
    api->album.mutable_sets(1)->mutable_cards(2)->set_rarity_type(Api::moment_rarity_gold);
    Start();
    Status(true);
    Api::MomentsPackPurchaseRewardData bought;
    bought.set_purchase_id("tx-42");
    shadow->LogShadowPackShownAndOpened(Pack({{"s1", "s1c2"}, {"s2", "s2c3"}, {"s1", "gone"}}), &bought,
                                        true);
    // The last argument, true here, moves the events to the intro hooks, so nothing may appear
    // under the ordinary shown hook.
    EXPECT_TRUE(Analytics(AnalyticsHook::bingo_moments_pack_shown).empty());
    const auto shown = Analytics(AnalyticsHook::bingo_moments_intro_shown);
    const auto opened = Analytics(AnalyticsHook::bingo_moments_intro_opened);
    ASSERT_EQ(shown.size(), 1U);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(Value(shown[0], "album_id"), "a1");
    EXPECT_EQ(Value(shown[0], "transaction_id"), "tx-42");
    EXPECT_EQ(Value(shown[0], "pack_type"), "moment_rarity_gold");
    // The sum of the found cards, 2 + 3, with 3 as the highest. The 99 stars on each reward card
    // would give far larger numbers.
    EXPECT_EQ(Value(shown[0], "pack_stars"), "5");
    EXPECT_EQ(Value(shown[0], "max_stars"), "3");
    EXPECT_EQ(Value(opened[0], "card_ids"), R"(["s1c2","s2c3"])");
    EXPECT_EQ(Value(opened[0], "card_stars"), "[2,3]");
    EXPECT_EQ(Value(opened[0], "card_types"), R"(["moment_rarity_common","moment_rarity_gold"])");
    EXPECT_EQ(Value(opened[0], "cards_amount"), "2");

    // Needs no pack: this event takes its album id from the album loaded in the service.
    shadow->LogIntroPackShow();
    const auto intro = Analytics(AnalyticsHook::bingo_moments_intro_popup);
    ASSERT_EQ(intro.size(), 1U);
    EXPECT_EQ(Value(intro[0], "album_id"), "a1");
}

}  // namespace
}  // namespace Tovak::Application::Testing
