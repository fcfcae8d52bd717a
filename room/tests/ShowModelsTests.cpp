/*
 * Checks three conversions from a games reply to what the client shows: a game to a room model, a
 * room model to a room view at a given time, and a host record to a view model that holds
 * pictures. For the first two, a test builds a protobuf message, converts it and compares. The
 * host view model keeps state, so its main test applies a series of records to one object and
 * follows the counts of updates and held pictures. Several checks tell an absent value from an
 * empty one.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/logging/testing/LogCapture.h"
#include "platform/core/DateTime.h"
#include "protocol/api/GetListOfGamesResponse.pb.h"
#include "room/contracts/ShowRoomViewModel.h"
#include "room/show/HostViewModel.h"
#include "room/show/ShowGameModels.h"
#include "room/tests/FakeHostImages.h"

namespace Tovak::Application {
namespace {

// Gives Unix seconds for a time on one shared day in UTC, so slots and the current time compare
// directly, whatever the machine's time zone.
std::int64_t Unix(int hour, int minute) {
    return Core::DateTime(2024, 5, 1, hour, minute, 0, Core::DateTimeKind::Utc).ToUnixTimeSeconds();
}

// The host is named after the slot, which lets a test tell from the view's schedule which slot was
// chosen. The returned pointer belongs to the schedule and must not be deleted.
Api::ShowConfig* AddSlot(Api::ShowScheduleConfig& schedule, const std::string& id, std::int64_t start,
                         std::int64_t end) {
    Api::ShowConfig* slot = schedule.add_show_configs();
    slot->set_id(id);
    slot->set_start_time(start);
    slot->set_end_time(end);
    slot->add_hosts_in_show("host-" + id);
    return slot;
}

// The model's schedule points into the game passed in, so that game has to live as long as the
// model; the tests keep it in a local declared before.
Framework::ShowGameModel Model(const Api::Game& game) {
    return MakeShowGameModel(std::make_shared<Api::Game>(game), game);
}

TEST(ShowGameModelTest, TakesTheRoomFieldByFieldAndSharesItsSchedule) {
    auto reply = std::make_shared<Api::GetListOfGamesResponse>();
    Api::Game& game = *reply->add_games();
    game.set_game_id("g1");
    game.set_game_name("Main");
    game.set_online_counter(42);
    game.set_immortal(true);
    game.set_iq_level(3);
    game.set_token("tok");
    game.set_game_type(Api::game_type_speed_bingo);
    game.mutable_show_config()->set_live_host_id("h1");
    const Framework::ShowGameModel room = MakeShowGameModel(reply, game);
    EXPECT_EQ(room.GameId, "g1");
    EXPECT_EQ(room.OnlineCounter, 42);
    EXPECT_TRUE(room.Immortal);
    // The unlock level is taken from the field iq_level.
    EXPECT_EQ(room.UnlockLevel, 3);
    EXPECT_EQ(room.Token, "tok");
    EXPECT_EQ(room.GameType, Api::game_type_speed_bingo);
    ASSERT_TRUE(room.ShowScheduleConfig);
    // The same address, so the schedule is shared with the reply and not copied.
    EXPECT_EQ(room.ShowScheduleConfig.get(), &game.show_config());
    // Drops the test's own reference. The schedule pointer alone now has to keep the whole reply
    // alive, or the next line would read freed memory.
    reply.reset();
    EXPECT_EQ(room.ShowScheduleConfig->live_host_id(), "h1");

    // A game whose show config was never set gives a null schedule, not an empty one.
    Api::Game bare;
    EXPECT_FALSE(Model(bare).ShowScheduleConfig);
}

TEST(ShowGameModelTest, VideoChannelAndClosingState) {
    struct Case {
        std::string channel, state, room;
        bool closing;
    };
    // Without a channel name the game id becomes the video channel. The state is compared exactly:
    // closing counts, Closing and closed do not.
    for (const Case& c : std::vector<Case>{{"", "closing", "g1", true},
                                           {"chan-9", "Closing", "chan-9", false},
                                           {"", "closed", "g1", false},
                                           {"", "", "g1", false}}) {
        Api::Game game;
        game.set_game_id("g1");
        game.set_agora_channel_name(c.channel);
        game.set_state(c.state);
        const Framework::ShowGameModel room = Model(game);
        EXPECT_EQ(room.AgoraRoomId, c.room) << c.channel;
        EXPECT_EQ(room.IsClosing, c.closing) << c.state;
    }
}

TEST(ShowRoomViewModelTest, PresentsTheSlotWithTheEarliestStartNotYetEnded) {
    struct Case {
        std::vector<std::string> slots;
        std::string current;  // empty: none
    };
    // Seen from 19:30, A ended a minute ago, B has yet to start, C and D are running, and E ends
    // at that very moment.
    const std::map<std::string, std::pair<std::int64_t, std::int64_t>> times{
        {"A", {Unix(18, 0), Unix(19, 29)}}, {"B", {Unix(20, 0), Unix(21, 0)}},
        {"C", {Unix(19, 0), Unix(22, 0)}},  {"D", {Unix(19, 0), Unix(23, 0)}},
        {"E", {Unix(19, 0), Unix(19, 30)}},
    };
    // C beats B by starting an hour earlier. C and D both start at 19:00, and D, which is listed
    // later and ends later, is taken. B alone is presented before it has begun, and E still counts
    // although its end equals the current time.
    for (const Case& c : std::vector<Case>{{{"A", "B", "C"}, "C"},
                                           {{"A", "B", "C", "D"}, "D"},
                                           {{"B"}, "B"},
                                           {{"A"}, ""},
                                           {{}, ""},
                                           {{"E", "B"}, "E"}}) {
        Api::Game game;
        game.set_game_id("g1");
        for (const std::string& id : c.slots) {
            AddSlot(*game.mutable_show_config(), id, times.at(id).first, times.at(id).second);
        }
        if (c.slots.empty()) {
            // The mutable accessor creates the message, so this case is a schedule without slots,
            // not a missing schedule.
            game.mutable_show_config();
        }
        const ShowRoomViewModel view = ShowRoomViewModel::FromShowGame(Model(game), Unix(19, 30));
        if (c.current.empty()) {
            // With no slot to present, the times stay at the minimum date and both lists are
            // absent.
            EXPECT_EQ(view.StartTime, Core::DateTime::MinValue());
            EXPECT_EQ(view.EndTime, Core::DateTime::MinValue());
            EXPECT_FALSE(view.Schedule);
            EXPECT_FALSE(view.ScheduledHosts);
            continue;
        }
        ASSERT_TRUE(view.Schedule) << c.current;
        EXPECT_EQ(*view.Schedule, std::vector<std::string>{"host-" + c.current});
        EXPECT_EQ(view.StartTime.ToUnixTimeSeconds(), times.at(c.current).first);
        EXPECT_EQ(view.EndTime.ToUnixTimeSeconds(), times.at(c.current).second);
        ASSERT_TRUE(view.ScheduledHosts);
        EXPECT_TRUE(view.ScheduledHosts->empty()) << "an empty schedule is an empty list, not none";
    }
}

TEST(ShowRoomViewModelTest, CopiesTheRoomAndItsShowTexts) {
    Api::Game game;
    game.set_game_id("g1");
    game.set_game_name("Newbies");
    game.set_is_newbie(true);
    game.set_fallen_order(4);
    game.set_state("closing");
    game.mutable_show_config()->set_live_host_id("h1&h2");
    game.mutable_show_config()->set_off_live_announcement("Back at 8");
    const ShowRoomViewModel view = ShowRoomViewModel::FromShowGame(Model(game), Unix(19, 30));
    EXPECT_EQ(view.GameName, "Newbies");
    EXPECT_TRUE(view.IsNewbie);
    EXPECT_TRUE(view.IsClosing);
    EXPECT_EQ(view.FallenOrder, 4);
    // Two live hosts stay one string here; the view does not split them.
    EXPECT_EQ(view.LiveHost, "h1&h2");
    EXPECT_EQ(view.OfflineAnnounce, "Back at 8");
}

TEST(ShowRoomViewModelTest, ARoomWithoutScheduleHasNoLiveHostOrSlot) {
    Api::Game game;
    game.set_game_id("g1");
    game.set_game_name("Plain");
    // The model's schedule is null here, so the view has to fall back to empty values without
    // reading through it.
    const ShowRoomViewModel view = ShowRoomViewModel::FromShowGame(Model(game), Unix(19, 30));
    EXPECT_EQ(view.GameName, "Plain");
    EXPECT_EQ(view.LiveHost, "");
    EXPECT_FALSE(view.Schedule);
}

TEST(ShowRoomViewModelTest, LeavesOutAScheduledHostWhoseTimeDoesNotParse) {
    Api::Game game;
    game.set_game_id("g1");
    // Running at 19:30, so its schedule is the one presented.
    Api::ShowConfig* slot = AddSlot(*game.mutable_show_config(), "C", Unix(19, 0), Unix(22, 0));
    // The time of h2 lacks the milliseconds that the other two have, and that is enough for it not
    // to parse.
    for (const auto& [host, time] :
         std::vector<std::pair<std::string, std::string>>{{"h1", "2024-05-01T19:00:00.000Z"},
                                                          {"h2", "2024-05-01T20:00:00Z"},
                                                          {"h3", "2024-05-01T21:00:00.500Z"}}) {
        Api::ScheduledHost* entry = slot->add_schedule();
        entry->set_host_id(host);
        entry->set_start_time(time);
    }
    // In place before the conversion, since that is when the error is written.
    Framework::LogCapture console;
    const ShowRoomViewModel view = ShowRoomViewModel::FromShowGame(Model(game), Unix(19, 30));
    ASSERT_TRUE(view.ScheduledHosts);
    // A bad entry costs only itself: h3, which comes after it, is still listed.
    ASSERT_EQ(view.ScheduledHosts->size(), 2u);
    EXPECT_EQ((*view.ScheduledHosts)[0].HostId, "h1");
    EXPECT_EQ((*view.ScheduledHosts)[0].StartTime.ToUnixTimeSeconds(), Unix(19, 0));
    EXPECT_EQ((*view.ScheduledHosts)[0].StartTime.Kind(), Core::DateTimeKind::Utc);
    EXPECT_EQ((*view.ScheduledHosts)[1].HostId, "h3");
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Error, "h2"));
}

// The icon address goes to image_url and the image address to host_image_url. The id is the same
// in every record and matches the view models under test.
std::shared_ptr<const Api::Host> Record(std::string name, std::vector<std::string> meta, std::string icon,
                                        std::string image) {
    auto host = std::make_shared<Api::Host>();
    host->set_id("h1");
    host->set_name(std::move(name));
    for (std::string& line : meta) {
        host->add_meta_strings(std::move(line));
    }
    host->set_image_url(std::move(icon));
    host->set_host_image_url(std::move(image));
    return host;
}

TEST(HostViewModelTest, WritesRaiseUpdatedOnlyForChangedTextsAndSwapHeldPictures) {
    struct Step {
        const char* what;
        std::shared_ptr<const Api::Host> record;
        // A running total since the start, not the updates of this step alone.
        int updates;
        // Expected holders of icon-1, image-1 and image-2. By the checks below, oldImageHeld
        // belongs to image-2, the address that comes in last.
        int iconHeld, imageHeld, oldImageHeld;
    };
    auto images = std::make_shared<Testing::FakeHostImages>();
    HostViewModel host("h1", images);
    int updates = 0;
    const Core::EventConnection counting = host.Updated().Connect([&] { ++updates; });
    // The first record raises nothing. The fifth has the same joined text as the fourth,
    // CatsParis, and still counts as a change, so the lines are compared one by one. In the last
    // step image-1 drops to 0 and image-2 rises to 1 while the total stays 3, as a new picture
    // address alone does not raise Updated.
    const std::vector<Step> steps{
        {"first record", Record("Ann", {"Paris", "Cats"}, "icon-1", "image-1"), 0, 1, 1, 0},
        {"same record", Record("Ann", {"Paris", "Cats"}, "icon-1", "image-1"), 0, 1, 1, 0},
        {"renamed", Record("Anna", {"Paris", "Cats"}, "icon-1", "image-1"), 1, 1, 1, 0},
        {"reordered meta", Record("Anna", {"Cats", "Paris"}, "icon-1", "image-1"), 2, 1, 1, 0},
        {"meta moved between lines", Record("Anna", {"CatsP", "aris"}, "icon-1", "image-1"), 3, 1, 1, 0},
        {"new image address", Record("Anna", {"CatsP", "aris"}, "icon-1", "image-2"), 3, 1, 0, 1},
    };
    for (const Step& step : steps) {
        host.SetHost(step.record);
        EXPECT_EQ(updates, step.updates) << step.what;
        EXPECT_EQ(images->Held("icon-1"), step.iconHeld) << step.what;
        EXPECT_EQ(images->Held("image-1"), step.imageHeld) << step.what;
        EXPECT_EQ(images->Held("image-2"), step.oldImageHeld) << step.what;
    }
    EXPECT_EQ(images->acquires["icon-1"], 1) << "an unchanged address is not asked again";
    EXPECT_EQ(host.Name(), std::optional<std::string>("Anna"));

    // The caller gets a hold of its own and has to release it: 2 holders until then, 1 again
    // afterwards.
    const auto read = host.ImageHandle();
    ASSERT_TRUE(read);
    EXPECT_EQ(images->Held("image-2"), 2) << "every read counts one more user";
    read->Release();

    host.SetHost(nullptr);
    EXPECT_EQ(updates, 4) << "taking the record away is a change";
    EXPECT_FALSE(host.Name());
    EXPECT_FALSE(host.MetaStrings());
    EXPECT_FALSE(host.IconHandle());
    EXPECT_FALSE(host.ImageHandle());
    EXPECT_FALSE(host.IsAvatarLoading());
}

TEST(HostViewModelTest, ReleasesItsPicturesWhenItGoes) {
    auto images = std::make_shared<Testing::FakeHostImages>();
    {
        // The inner scope ends the view model while images lives on, so the release by its
        // destructor can be counted.
        HostViewModel host("h1", images);
        host.SetHost(Record("Ann", {}, "icon-1", ""));
        EXPECT_EQ(images->Held("icon-1"), 1);
        EXPECT_EQ(images->acquires.count(""), 0u) << "an empty address holds nothing";
    }
    EXPECT_EQ(images->Held("icon-1"), 0);
}

}  // namespace
}  // namespace Tovak::Application
