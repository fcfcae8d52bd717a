// The timed events' endpoints of the local back end over HTTPS, as the client's transport reaches them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/BackendState.h"
#include "backend/LocalBackend.h"
#include "backend/areas/EventArea.h"
#include "backend/areas/RoomArea.h"
#include "backend/tests/BackendPost.h"
#include "net/HttpTransport.h"
#include "platform/core/TestDriver.h"
#include "protocol/TovakEventExtensions.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/EventsResponse.pb.h"
#include "protocol/api/JoinGameNotificationV2.pb.h"
#include "protocol/api/PurchaseCardRequest.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/api/SingleStageEventRequest.pb.h"
#include "protocol/api/SingleStageEventResponse.pb.h"
#include "protocol/common/Card.pb.h"

namespace Tovak::Backend {
namespace {

class EventAreaTest : public ::testing::Test {
protected:
    EventAreaTest() {
        std::vector<Api::TovakEvent> events(2);
        events[0].set_event_id("e-1");
        events[0].set_event_type(Api::basic_event);
        events[0].mutable_basic_event_data()->set_target_count(5);
        events[1].set_event_id("e-2");
        events[1].set_event_type(Api::staged_event);
        events[1].mutable_staged_data()->mutable_event_data()->set_target_count(8);
        backend.Area<EventArea>().SetEvents(events);
    }

    Net::HttpTransferOutcome Get(const std::string& path) {
        return Testing::GetFrom(driver, transport, backend, path);
    }
    std::vector<std::string> Ids(const std::string& path) {
        const Net::HttpTransferOutcome outcome = Get(path);
        EXPECT_EQ(outcome.statusCode, 200) << path;
        Api::EventsResponse reply;
        EXPECT_TRUE(Api::Parse(outcome.body, reply));
        std::vector<std::string> ids;
        for (const Api::TovakEvent& event : reply.events()) {
            ids.push_back(event.event_id());
        }
        return ids;
    }

    Core::TestDriver driver;
    LocalBackend backend;
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
};

TEST_F(EventAreaTest, TheEventsAreListedAllOrOneByOneAndAStageCarriesTheEventsTask) {
    EXPECT_EQ(Ids("events/"), (std::vector<std::string>{"e-1", "e-2"}));
    EXPECT_EQ(Ids("events/e-2"), std::vector<std::string>{"e-2"});
    EXPECT_EQ(Ids("events/gone"), std::vector<std::string>{});
    // The events' other endpoints keep their own answers.
    EXPECT_EQ(Get("events/status-and-balances").statusCode, 200);

    Api::SingleStageEventRequest asked;
    asked.set_event_id("e-2");
    asked.set_stage_number(3);
    const Net::HttpTransferOutcome outcome =
        Testing::PostTo(driver, transport, backend, "events/get-single-stage", asked.SerializeAsString());
    ASSERT_EQ(outcome.statusCode, 200);
    Api::SingleStageEventResponse stage;
    ASSERT_TRUE(Api::Parse(outcome.body, stage));
    EXPECT_EQ(stage.staged_data().stage_number(), 3);
    EXPECT_EQ(stage.staged_data().event_data().target_count(), 8);
    EXPECT_EQ(backend.Area<EventArea>().Requests(),
              (std::vector<std::string>{"/events/", "/events/e-2", "/events/gone",
                                        "/events/get-single-stage e-2 3"}));
    EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
}

// The canned set: five events of every kind with drawn pictures at the back end's address, ends counted from
// the area's clock, and the staged event's stages from its own table; a sixth, the rounds event, once added.
TEST_F(EventAreaTest, TheCannedEventsCarryEveryKindTheirPicturesAndTheStagedEventsStages) {
    backend.Area<EventArea>().SetClock([] { return std::int64_t{1'704'067'200}; });  // 2024-01-01
    backend.Area<EventArea>().UseCannedEvents();
    const Net::HttpTransferOutcome listed = Get("events/");
    ASSERT_EQ(listed.statusCode, 200);
    Api::EventsResponse reply;
    ASSERT_TRUE(Api::Parse(listed.body, reply));
    struct Expected {
        const char* id;
        Api::EventType type;
        Api::PlayerEvent task;
        const char* end;
    };
    const Expected expected[] = {
        {"ev-bingo", Api::basic_event, Api::win_bingo, "2024-01-03T00:00:00.000Z"},
        {"ev-cards", Api::staged_event, Api::purchase_card, "2024-01-02T00:00:00.000Z"},
        {"ev-items", Api::item_collection_event, Api::item_collection, "2024-01-04T00:00:00.000Z"},
        {"ev-animals", Api::animal_quest_event, Api::animal_quest_collection, "2024-01-05T00:00:00.000Z"},
        {"ev-quest", Api::bingo_quest_event, Api::item_collection, "2024-01-06T00:00:00.000Z"},
    };
    ASSERT_EQ(reply.events_size(), 5);
    for (int i = 0; i < 5; ++i) {
        const Api::TovakEvent& event = reply.events(i);
        EXPECT_EQ(event.event_id(), expected[i].id);
        EXPECT_EQ(event.event_type(), expected[i].type) << expected[i].id;
        ASSERT_NE(Api::TovakEventExtensions::GetEventData(event), nullptr) << expected[i].id;
        EXPECT_EQ(Api::TovakEventExtensions::GetEventData(event)->task(), expected[i].task) << expected[i].id;
        EXPECT_EQ(event.end_time(), expected[i].end) << expected[i].id;
        // An event without a colour gets the client's fallback green, unlike every other button.
        EXPECT_EQ(event.button_color().size(), 7u) << expected[i].id;
        // The pictures stand at the address the client asked, and are there.
        const std::string path = event.icon_url().substr(event.icon_url().find("/event-art/") + 1);
        const Net::HttpTransferOutcome picture = Get(path);
        EXPECT_EQ(picture.statusCode, 200) << path;
        EXPECT_EQ(picture.body.substr(1, 3), "PNG") << path;
        EXPECT_EQ(
            Get(event.popup_image_url().substr(event.popup_image_url().find("/event-art/") + 1)).statusCode,
            200);
    }
    // The local back end offers only events this client shows: none is skipped with a warning.
    for (const Api::TovakEvent& event : reply.events()) {
        EXPECT_TRUE(Api::TovakEventExtensions::CheckSupportEvent(event)) << event.event_id();
    }
    EXPECT_EQ(Get("event-art/none.png").statusCode, 404);

    Api::SingleStageEventRequest asked;
    asked.set_event_id("ev-cards");
    asked.set_stage_number(2);
    const Net::HttpTransferOutcome outcome =
        Testing::PostTo(driver, transport, backend, "events/get-single-stage", asked.SerializeAsString());
    Api::SingleStageEventResponse stage;
    ASSERT_TRUE(Api::Parse(outcome.body, stage));
    EXPECT_EQ(stage.staged_data().stage_number(), 2);
    EXPECT_EQ(stage.staged_data().event_data().target_count(), 5);
    ASSERT_EQ(stage.staged_data().event_data().payout_size(), 2);
    EXPECT_EQ(stage.staged_data().event_data().payout(0).amount(), 2500);

    // A third timed event with an icon, added: listed last, shown by this client, its picture there.
    backend.Area<EventArea>().AddRoundsEvent();
    Api::EventsResponse withRounds;
    ASSERT_TRUE(Api::Parse(Get("events/").body, withRounds));
    ASSERT_EQ(withRounds.events_size(), 6);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(withRounds.events(i).event_id(), expected[i].id);
    }
    const Api::TovakEvent& rounds = withRounds.events(5);
    EXPECT_EQ(rounds.event_id(), "ev-rounds");
    EXPECT_EQ(rounds.event_type(), Api::basic_event);
    EXPECT_EQ(rounds.end_time(), "2024-01-04T00:00:00.000Z");
    EXPECT_TRUE(Api::TovakEventExtensions::CheckSupportEvent(rounds));
    EXPECT_EQ(Get(rounds.icon_url().substr(rounds.icon_url().find("/event-art/") + 1)).statusCode, 200);
    EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
}

// The server counts the canned item collection and the staged event's cards: dealt cards count for the
// staged event and carry the item on two cells, a daub of such a cell with its ball called collects one, and
// the stage's last item sends "event_completed", queues the stage's reward and moves the event on; a daub of
// an uncalled ball or a plain cell counts nothing.
TEST_F(EventAreaTest, TheCannedItemCollectionCountsDaubsAndRewardsItsCompletedStage) {
    EventArea& area = backend.Area<EventArea>();
    area.UseCannedEvents();
    Api::Card card;
    for (int number = 1; number <= 25; ++number) {
        card.add_cells(number);
    }
    std::vector<int> called;
    {
        std::lock_guard lock(backend.State().mutex);
        backend.State().FillCard(card);
        int items = 0;
        for (const Api::CellPrize& prize : card.card_features().cell_prizes()) {
            items += prize.item_id() == Api::EventItem ? 1 : 0;
        }
        EXPECT_EQ(items, 2);
        backend.State().TellDaub(card, EventArea::ItemCells[0], called);  // its ball not called
        called = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
        backend.State().TellDaub(card, 0, called);  // a plain cell
        for (int daub = 0; daub < 9; ++daub) {
            backend.State().TellDaub(card, EventArea::ItemCells[daub % 2], called);
        }
    }
    const auto itemEvent = [this] {
        Api::EventsResponse reply;
        EXPECT_TRUE(Api::Parse(Get("events/ev-items").body, reply));
        return reply.events(0).item_collection_data().staged_data();
    };
    EXPECT_EQ(itemEvent().event_data().collected_count(), 9);
    Api::EventsResponse listed;
    ASSERT_TRUE(Api::Parse(Get("events/ev-cards").body, listed));
    EXPECT_EQ(listed.events(0).staged_data().event_data().collected_count(), 1) << "the card dealt counts";
    EXPECT_TRUE(area.Completed().empty());
    {
        std::lock_guard lock(backend.State().mutex);
        backend.State().TellDaub(card, EventArea::ItemCells[1], called);
    }
    EXPECT_EQ(area.Completed(), std::vector<std::string>{"ev-items"});
    EXPECT_EQ(itemEvent().stage_number(), 2);
    EXPECT_EQ(itemEvent().event_data().collected_count(), 0);
    EXPECT_EQ(itemEvent().event_data().target_count(), 15);
    Api::RewardsListResponse rewards;
    ASSERT_TRUE(Api::Parse(Get("rewards/").body, rewards));
    const auto queued =
        std::find_if(rewards.bonus_rewards().begin(), rewards.bonus_rewards().end(),
                     [](const Api::BonusReward& reward) { return reward.type() == Api::bonus_reward_event; });
    ASSERT_NE(queued, rewards.bonus_rewards().end());
    EXPECT_EQ(queued->event_reward_data().event_id(), "ev-items");
    EXPECT_EQ(queued->event_reward_data().staged_data().stage_number(), 1);
    ASSERT_EQ(queued->payout_size(), 1);
    EXPECT_EQ(queued->payout(0).amount(), 1500);
}

// Each card dealt counts for the canned staged event's stage: its last card sends "event_completed", queues
// that stage's reward and moves the event on to its next stage, counted from 0; a stage asked for behind the
// event's is full, one ahead of it empty; after the third stage the event stays full.
TEST_F(EventAreaTest, TheCannedStagedEventCompletesItsCardStagesOneAfterAnother) {
    EventArea& area = backend.Area<EventArea>();
    area.UseCannedEvents();
    const auto deal = [this](int cards) {
        std::lock_guard lock(backend.State().mutex);
        for (int dealt = 0; dealt < cards; ++dealt) {
            Api::Card card;
            backend.State().FillCard(card);
        }
    };
    const auto cardsEvent = [this] {
        Api::EventsResponse reply;
        EXPECT_TRUE(Api::Parse(Get("events/ev-cards").body, reply));
        return reply.events_size() == 1 ? reply.events(0).staged_data() : Api::StagedEventData();
    };
    const auto stage = [this](int number) {
        Api::SingleStageEventRequest asked;
        asked.set_event_id("ev-cards");
        asked.set_stage_number(number);
        Api::SingleStageEventResponse reply;
        EXPECT_TRUE(Api::Parse(
            Testing::PostTo(driver, transport, backend, "events/get-single-stage", asked.SerializeAsString())
                .body,
            reply));
        return reply.staged_data().event_data();
    };
    const auto eventRewards = [this] {
        Api::RewardsListResponse rewards;
        EXPECT_TRUE(Api::Parse(Get("rewards/").body, rewards));
        std::vector<Api::BonusReward> found;
        for (const Api::BonusReward& reward : rewards.bonus_rewards()) {
            if (reward.type() == Api::bonus_reward_event) {
                found.push_back(reward);
            }
        }
        return found;
    };

    deal(2);
    EXPECT_EQ(cardsEvent().stage_number(), 1);
    EXPECT_EQ(cardsEvent().event_data().collected_count(), 2);
    EXPECT_TRUE(area.Completed().empty());
    EXPECT_TRUE(eventRewards().empty());

    deal(1);
    EXPECT_EQ(area.Completed(), std::vector<std::string>{"ev-cards"});
    EXPECT_EQ(cardsEvent().stage_number(), 2);
    EXPECT_EQ(cardsEvent().event_data().collected_count(), 0);
    EXPECT_EQ(cardsEvent().event_data().target_count(), 5);
    std::vector<Api::BonusReward> rewards = eventRewards();
    ASSERT_EQ(rewards.size(), 1u);
    const Api::EventRewardData& data = rewards[0].event_reward_data();
    EXPECT_EQ(data.event_id(), "ev-cards");
    EXPECT_EQ(data.event_type(), Api::staged_event);
    EXPECT_EQ(data.staged_data().stage_number(), 1);
    EXPECT_EQ(data.staged_data().total_stages(), 3);
    EXPECT_EQ(data.staged_data().event_data().collected_count(), 3);
    EXPECT_EQ(data.image_url().find("https://127.0.0.1"), 0u) << data.image_url();
    ASSERT_EQ(rewards[0].payout_size(), 1);
    EXPECT_EQ(rewards[0].payout(0).item_id(), Api::Coins);
    EXPECT_EQ(rewards[0].payout(0).amount(), 1000);
    const std::pair<int, int> asked[] = {{stage(1).collected_count(), stage(1).target_count()},
                                         {stage(2).collected_count(), stage(2).target_count()},
                                         {stage(3).collected_count(), stage(3).target_count()}};
    EXPECT_EQ(asked[0], std::make_pair(3, 3)) << "behind the event: full";
    EXPECT_EQ(asked[1], std::make_pair(0, 5));
    EXPECT_EQ(asked[2], std::make_pair(0, 8)) << "ahead of the event: empty";

    deal(5 + 8 + 2);
    EXPECT_EQ(area.Completed(), (std::vector<std::string>{"ev-cards", "ev-cards", "ev-cards"}));
    EXPECT_EQ(cardsEvent().stage_number(), 3);
    EXPECT_EQ(cardsEvent().event_data().collected_count(), 8) << "the last stage stays full";
    rewards = eventRewards();
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[2].event_reward_data().staged_data().stage_number(), 3);
    EXPECT_EQ(rewards[2].payout_size(), 2);
}

// The server counts a purchase's cards for the canned staged event as it deals them, once: a purchase whose
// reply was lost (handled, its connection then closed) and then read again through the room's join, as the
// client reads it, counts its two cards once, also after two refusals (503 and 429) that changed nothing, as
// the play program's faults run buys; the next purchase completes the stage (3 cards) once.
TEST_F(EventAreaTest, APurchaseReadAgainAfterALostReplyCountsItsCardsForTheStagedEventOnce) {
    struct Case {
        const char* name;
        std::vector<int> refusals;
    };
    const Case cases[] = {{"its reply lost", {}}, {"refused 503 and 429, then its reply lost", {503, 429}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalBackend server;
        Net::HttpTransport client{Net::HttpTransportOptions{server.CertificatePem()}};
        EventArea& area = server.Area<EventArea>();
        area.UseCannedEvents();
        const std::string path = "rounds/" + server.Room().RoundId() + "/purchase-card-package";
        Api::PurchaseCardRequest buy;
        buy.set_card_package_id("pack-2");
        buy.set_multiplier(1);
        const auto purchase = [&] { return Testing::PostTo(driver, client, server, path, Api::Encode(buy)); };
        const auto cardsEvent = [&] {
            Api::EventsResponse reply;
            EXPECT_TRUE(Api::Parse(Testing::GetFrom(driver, client, server, "events/ev-cards").body, reply));
            return reply.events_size() == 1 ? reply.events(0).staged_data() : Api::StagedEventData();
        };

        server.Room().FailNextPurchases(c.refusals);
        for (const int status : c.refusals) {
            EXPECT_EQ(purchase().statusCode, status);
        }
        server.CloseAfterHandlingNext("/" + path);
        EXPECT_EQ(purchase().statusCode, 0) << "no reply";
        const Net::HttpTransferOutcome joined = Testing::SendTo(
            driver, client, server, "POST", "games/" + server.GameId() + "/join", std::string());
        Api::JoinGameNotificationV2 join;
        ASSERT_TRUE(Api::Parse(joined.body, join));
        EXPECT_EQ(join.round_state().cards_size(), 2) << "the paid cards read again";
        EXPECT_EQ(server.Room().PurchasesPaid(), 1);
        EXPECT_EQ(cardsEvent().stage_number(), 1);
        EXPECT_EQ(cardsEvent().event_data().collected_count(), 2);
        EXPECT_TRUE(area.Completed().empty());

        EXPECT_EQ(purchase().statusCode, 200);
        EXPECT_EQ(area.Completed(), std::vector<std::string>{"ev-cards"});
        EXPECT_EQ(cardsEvent().stage_number(), 2);
        EXPECT_EQ(cardsEvent().event_data().collected_count(), 1);
    }
}

}  // namespace
}  // namespace Tovak::Backend
