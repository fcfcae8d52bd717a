/*
 * Checks the chat service through its public interface, with the fake API playing the server. A
 * typical test raises a history, a line, a removal or a mute on the fake, then compares the
 * remaining sender names, the stored preferences, the captured log or the requests the fake kept.
 * Tests of persistence stop and start the service around a stored record, and tests of time take
 * their dates from the fixture's clock, so they need no real waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/TimeZone.h"
#include "room/chat/ChatBanRecord.h"
#include "room/tests/ChatFixture.h"

namespace Tovak::Application::Testing {
namespace {

// Lines from the players p-1 to p-count, each named by its number, so that the surviving names
// show which lines were dropped.
std::vector<std::shared_ptr<Api::ChatMessage>> Numbered(int count) {
    std::vector<std::shared_ptr<Api::ChatMessage>> lines;
    for (int i = 1; i <= count; ++i) {
        lines.push_back(ChatLine("p-" + std::to_string(i), std::to_string(i)));
    }
    return lines;
}

// The names Numbered gives for a range, both ends included: 16 to 18 gives "16", "17", "18".
std::vector<std::string> NumberNames(int from, int to) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) {
        names.push_back(std::to_string(i));
    }
    return names;
}

// The default limit keeps 35 lines. Of 50 history lines the first 15 go, which leaves 16 to 50,
// and the line "before" goes with the replacement.
TEST(ChatServiceTest, TheHistoryReplacesTheLinesAndTheSaveLimitDropsTheOldest) {
    ChatFixture f;
    int resets = 0;
    auto watch = f.chat->ChatMessages().ObserveReset().Subscribe([&](Rx::Unit) { ++resets; });
    f.api->received.Raise(ChatLine("p-0", "before"));

    // A whole history counts as one reset however many lines it brings, so a view rebuilds once.
    f.api->history.Raise(Numbered(50));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(f.Names(), NumberNames(16, 50));

    f.api->received.Raise(ChatLine("p-51", "51"));
    EXPECT_EQ(f.Names(), NumberNames(17, 51)) << "the 36th line drops the oldest";

    f.api->history.Raise({});
    EXPECT_EQ(resets, 2);
    EXPECT_TRUE(f.Names().empty()) << "an empty history still clears";
    watch.Dispose();
}

// The limit is passed to the service's constructor, so the fixture is created unstarted and the
// limit set first. One line over 2000 drops line "1", which leaves "2" in front.
TEST(ChatServiceTest, TheHostApplicationKeepsUpTo2000Lines) {
    ChatFixture f(false);
    f.saveLimit = ChatService::HostApplicationSaveLimit;
    f.Start();
    f.api->history.Raise(Numbered(2001));
    EXPECT_EQ(f.chat->ChatMessages().Count(), 2000);
    EXPECT_EQ(f.Names().front(), "2");
}

// Bots share the player id "bot", so a bot is muted by its id and name joined, here "botLucky".
// Another bot, or a player who happens to be called Lucky, keeps their lines.
TEST(ChatServiceTest, MutingBotLuckyStoresItsKeyAndHidesOnlyItsLinesAcrossARestart) {
    ChatFixture f;
    f.api->history.Raise({ChatLine("bot", "Lucky", "hi"), ChatLine("bot", "Luck", "yo"),
                          ChatLine("p-9", "Lucky", "me too"), ChatLine("bot", "Lucky", "again")});

    f.chat->PersonallyMutePlayer(*ChatLine("bot", "Lucky"));
    f.chat->PersonallyMutePlayer(*ChatLine("bot", "Lucky"));
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"Luck", "Lucky"}));
    // The remaining "Lucky" is the player p-9, which the names alone would not prove.
    EXPECT_EQ(f.chat->ChatMessages()[1]->player_id(), "p-9");
    EXPECT_EQ(f.preferences->GetString(ChatService::PersonallyMutedPlayersKey),
              R"({"_mutedPlayers":["botLucky"]})")
        << "muting twice keeps one key";
    EXPECT_TRUE(f.LogHas("PersonalMute: mute player botLucky"));

    // The new service starts from the saved record, so the mute must filter both a history and a
    // single received line.
    f.Restart();
    f.api->history.Raise({ChatLine("bot", "Lucky"), ChatLine("bot", "Luck"), ChatLine("p-9", "Lucky")});
    f.api->received.Raise(ChatLine("bot", "Lucky", "still here?"));
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"Luck", "Lucky"}));
}

// "player-1" is the player's own id here. A refused mute writes no record at all, so the key stays
// absent.
TEST(ChatServiceTest, TheAdminAndThePlayerAreNeverMuted) {
    ChatFixture f;
    f.chat->PersonallyMutePlayer(*ChatLine("admin", "Admin"));
    f.chat->PersonallyMutePlayer(*ChatLine("player-1", "Me"));
    EXPECT_EQ(f.Logged("PersonalMute: Can't mute admin or self!"), 2);
    EXPECT_FALSE(f.preferences->HasKey(ChatService::PersonallyMutedPlayersKey));

    // Even a record that names them drops nothing of theirs.
    f.Stop();
    // Written while no service runs, so that the next Start reads this record and not one the old
    // service had in memory.
    f.preferences->SetString(ChatService::PersonallyMutedPlayersKey,
                             R"({"_mutedPlayers":["admin","player-1"]})");
    f.Start();
    f.api->received.Raise(ChatLine("admin", "Admin"));
    f.api->received.Raise(ChatLine("player-1", "Me"));
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"Admin", "Me"}));
}

// The broken record must be in place before the service starts, hence the unstarted fixture. A
// later mute then replaces it with a readable one.
TEST(ChatServiceTest, AnUnreadableMuteRecordWarnsAndStartsEmpty) {
    ChatFixture f(false);
    f.preferences->SetString(ChatService::PersonallyMutedPlayersKey, "{not json");
    f.Start();
    EXPECT_TRUE(f.LogHas("PersonalMute: the stored muted players cannot be read"));
    f.api->received.Raise(ChatLine("p-1", "Dora"));
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"Dora"}));

    f.chat->PersonallyMutePlayer(*ChatLine("p-1", "Dora"));
    EXPECT_TRUE(f.Names().empty());
    EXPECT_EQ(f.preferences->GetString(ChatService::PersonallyMutedPlayersKey),
              R"({"_mutedPlayers":["p-1"]})");
}

// The id must match as a whole: removing "p-1" leaves "p-10" alone. A bot is named by the same
// joined key as for a personal mute.
TEST(ChatServiceTest, TheServerRemovalTakesThePlayersLinesOnly) {
    ChatFixture f;
    f.api->history.Raise({ChatLine("p-1", "Dora"), ChatLine("p-10", "Dan"), ChatLine("bot", "Lucky"),
                          ChatLine("p-1", "Dora", "again")});
    f.api->removed.Raise("p-1");
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"Dan", "Lucky"}));
    f.api->removed.Raise("botLucky");
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"Dan"}));
}

// The steps run in order on one service, since whether the pop-up shows depends on the mute
// before. A repeated end is silent, while a new end still ahead shows again, even after a mute
// that had already run out.
TEST(ChatServiceTest, TheMutePopUpShowsForEachNewMuteStillRunning) {
    ChatFixture f;
    const Core::DateTime now = f.driver.Clock().UtcNow();
    struct Step {
        std::string name;
        Core::DateTime end;
        bool shows;
        bool muted;
    };
    const std::vector<Step> steps = {
        {"a mute ahead", now.AddMinutes(10), true, true},
        {"the same end again", now.AddMinutes(10), false, true},
        {"a new end ahead", now.AddMinutes(30), true, true},
        {"an end already past", now.AddMinutes(-5), false, false},
        {"a mute ahead after it", now.AddMinutes(20), true, true},
    };
    std::size_t shown = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        auto mute = std::make_shared<Api::ChatMute>();
        mute->set_muted_until(step.end.ToIsoString());
        f.api->muted.Raise(mute);
        // Compared with the count after the previous step, so a step that shows nothing must leave
        // the list as it was.
        EXPECT_EQ(f.popUps->shown.size(), shown + (step.shows ? 1 : 0));
        if (step.shows) {
            // The server's end is sent in UTC, but the pop-up tells it in local time.
            EXPECT_EQ(f.popUps->shown.back(), "Muted: " + step.end.ToLocalTime().ToIsoString());
        }
        shown = f.popUps->shown.size();
        EXPECT_EQ(f.chat->IsMuted(), step.muted);
        // The finish date follows the latest mute even when its end is past and the player is not
        // muted.
        EXPECT_EQ(f.chat->GetMuteFinishDate(), step.end);
    }
    // The last step's mute ends 20 minutes after the start, so at 21 minutes it has run out
    // without any message from the server.
    f.driver.Clock().Advance(Core::TimeSpan::FromMinutes(21));
    EXPECT_FALSE(f.chat->IsMuted());
}

// The record is a local time written month first. Reading it gives the time left, and a record
// that has run out is removed, while one that cannot be read is kept and bans nobody.
TEST(ChatServiceTest, TheBanRecordIsReadInItsStoredForm) {
    ChatFixture f;
    // Fixes local time at two hours ahead of UTC so that the result does not depend on the
    // machine's zone. The destructor puts the zone back for the tests that follow.
    struct LocalZone {
        LocalZone() { Core::TimeZone::SetLocal(Core::TimeZone::FixedOffset(Core::TimeSpan::FromHours(2))); }
        ~LocalZone() { Core::TimeZone::ResetLocal(); }
    } zone;
    const Core::DateTime local = f.driver.Clock().UtcNow().ToLocalTime();
    struct Case {
        std::string name;
        std::string stored;
        bool banned;
        std::string left;
        bool kept;
    };
    // The time left has two parts. Below an hour it is minutes and seconds: 309 s is 5 min 9 s, so
    // "05:09". The longer case shows hours and minutes with the whole day left out: 27 h 7 min
    // gives "03:07". In the unreadable date the 21 stands where the month belongs.
    const std::vector<Case> cases = {
        {"5 min 9 s ahead", ChatBanRecord::Write(local.AddSeconds(309)), true, "05:09", true},
        {"a day and 3 h 7 min ahead", ChatBanRecord::Write(local.AddMinutes(27 * 60 + 7)), true, "03:07",
         true},
        {"past", ChatBanRecord::Write(local.AddSeconds(-1)), false, "00:00", false},
        {"unreadable", "21/12/2026 18:30:00", false, "", true},
        {"not a date", "banned", false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.preferences->SetString(ChatBanRecord::Key, c.stored);
        EXPECT_EQ(f.chat->GetBanFinishDate(), c.left);
        EXPECT_EQ(f.chat->IsBanned(), c.banned);
        EXPECT_EQ(f.preferences->HasKey(ChatBanRecord::Key), c.kept);
    }
    // Setting a ban by hand writes an end one day ahead of the local time, and lifting it removes
    // the key instead of storing a past date.
    f.chat->SetIsBanned(true);
    EXPECT_EQ(f.preferences->GetString(ChatBanRecord::Key), ChatBanRecord::Write(local.AddDays(1)));
    EXPECT_TRUE(f.chat->IsBanned());
    f.chat->SetIsBanned(false);
    EXPECT_FALSE(f.preferences->HasKey(ChatBanRecord::Key));
    EXPECT_EQ(ChatBanRecord::Write(Core::DateTime(2026, 12, 21, 18, 30, 0)), "12/21/2026 18:30:00");
}

// The change for room "8" is logged but neither stored nor raised, because the player is in room
// "7". So one delay arrives, 2.5.
TEST(ChatServiceTest, OnlyTheCurrentRoomsSettingsAreAccepted) {
    ChatFixture f;
    EXPECT_EQ(f.chat->CurrentGameConfig(), (Net::ChatGameConfig{"7", 3}));
    std::vector<float> delays;
    auto c = f.chat->GameConfigChanged().Connect(
        [&](const Net::ChatGameConfig& config) { delays.push_back(config.ChatDelay); });
    f.api->ChangeConfig({"8", 10});
    f.api->ChangeConfig({"7", 2.5f});
    EXPECT_EQ(delays, (std::vector<float>{2.5f}));
    EXPECT_EQ(f.chat->CurrentGameConfig(), (Net::ChatGameConfig{"7", 2.5f}));
    EXPECT_TRUE(f.LogHas("SetGameConfig: chatDelay=10"));
    EXPECT_TRUE(f.LogHas("SetGameConfig: chatDelay=2.5")) << "the line names the delay it was given";
}

// The unlock level is 5. Starting at 3, level 4 raises nothing, while 5 and 6 raise once each,
// hence two. Starting at 5 or 10 the chat is already open and no level is followed, even when it
// first drops to 4.
TEST(ChatServiceTest, TheUnlockIsFollowedOnlyWhenLockedAtStart) {
    struct Case {
        int levelAtStart;
        int unlocks;
    };
    for (const Case c : {Case{3, 2}, Case{5, 0}, Case{10, 0}}) {
        SCOPED_TRACE(c.levelAtStart);
        // Created unstarted because the lock is decided by the level the service finds at its
        // start, and the fixture's own level is 10.
        ChatFixture f(false);
        f.inventory->level.SetValue(c.levelAtStart);
        f.Start();
        EXPECT_EQ(f.chat->IsChatLevelLocked(), c.levelAtStart < 5);
        int unlocks = 0;
        auto connection = f.chat->ChatIsUnlocked().Connect([&] { ++unlocks; });
        f.inventory->level.SetValue(4);
        f.inventory->level.SetValue(5);
        f.inventory->level.SetValue(6);
        EXPECT_EQ(unlocks, c.unlocks);
    }
}

// Sending does not add the line locally; it would appear when the room sends it back, which the
// fake does not do by itself, so the list stays empty.
TEST(ChatServiceTest, ALineIsSentForTheCurrentRoomAndShowsOnlyWhenTheRoomSendsIt) {
    ChatFixture f;
    int sent = 0;
    auto c = f.chat->MessageSent().Connect([&] { ++sent; });
    // One send more than the 50 that are reported to analytics, so that the cap shows while the
    // sends themselves go on.
    for (int i = 0; i < 51; ++i) {
        f.chat->SendMessage("hi all");
    }
    ASSERT_EQ(f.api->sent.size(), 51u);
    EXPECT_EQ(f.api->sent[0].message(), "hi all");
    EXPECT_EQ(f.api->sent[0].game_id(), "7");
    EXPECT_EQ(f.api->sent[0].place(), 0);
    EXPECT_EQ(sent, 51);
    EXPECT_TRUE(f.Names().empty());
    EXPECT_EQ(f.Logged("chat_message_sent"), 50) << "only the first 50 sends are reported";

    f.application->currentRoomGame.reset();
    f.chat->SendMessage("nobody hears");
    EXPECT_EQ(f.api->sent.size(), 51u);
    EXPECT_TRUE(f.LogHas("The chat line was not sent: the player is in no room"));
}

// A mute request carries the texts of the player's lines the chat holds, in their order, and
// leaves those lines in place.
TEST(ChatServiceTest, ModeratorRequestsNameTheRoomAndThePlayersLines) {
    ChatFixture f;
    f.api->history.Raise(
        {ChatLine("p-1", "Dora", "one"), ChatLine("p-2", "Dan"), ChatLine("p-1", "Dora", "two")});
    f.chat->MutePlayer("p-1", true);
    ASSERT_EQ(f.api->mutes.size(), 1u);
    EXPECT_EQ(f.api->mutes[0].game_id(), "7");
    EXPECT_TRUE(f.api->mutes[0].is_silent_mute());
    EXPECT_EQ(std::vector<std::string>(f.api->mutes[0].player_chat_messages().begin(),
                                       f.api->mutes[0].player_chat_messages().end()),
              (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(f.chat->ChatMessages().Count(), 3) << "the lines go when the room removes them";

    // With no current room the request falls back to a game from the show list, here "main".
    f.application->currentRoomGame.reset();
    Framework::ShowGameModel listed;
    listed.GameId = "main";
    f.showApi->showGames = {listed};
    // The admin's lines cannot be cleared: this call sends nothing, so p-2 is the one removal
    // kept.
    f.chat->ClearPlayerMessages("admin");
    f.chat->ClearPlayerMessages("p-2");
    ASSERT_EQ(f.api->removals.size(), 1u);
    EXPECT_EQ(f.api->removals[0].player_id(), "p-2");
    EXPECT_EQ(f.api->removals[0].game_id(), "main");

    // With neither a current room nor a listed game there is nothing to address, so the request is
    // dropped and logged.
    f.showApi->showGames.clear();
    f.chat->MutePlayer("p-2", false);
    EXPECT_EQ(f.api->mutes.size(), 1u);
    EXPECT_TRUE(f.LogHas("The mute of p-2 was not sent: there is no room"));
}

// As written a refused request looked like success; the refusal is logged and told to the views.
TEST(ChatServiceTest, ARefusedMuteOrRemovalIsLoggedAndRaised) {
    ChatFixture f;
    std::vector<std::string> refused;
    Core::EventConnection heard =
        f.chat->ModerationRefused().Connect([&](const std::string& id) { refused.push_back(id); });
    // Accepted, since refusals are not switched on yet. This is why p-1 must be missing from the
    // refused ids below.
    f.chat->MutePlayer("p-1", false);
    f.api->refuseModeration = true;
    f.chat->MutePlayer("p-2", true);
    f.chat->ClearPlayerMessages("p-3");
    EXPECT_EQ(refused, (std::vector<std::string>{"p-2", "p-3"}));
    EXPECT_TRUE(f.LogHas("The server refused the mute of p-2"));
    EXPECT_TRUE(f.LogHas("The server refused the removal of the lines of p-3"));
}

// The waiting flows get the chat itself and not a copy, so a state set on the service is visible
// through them. Disposing the service must take the reference back, or the flows would go on using
// a stopped chat.
TEST(ChatServiceTest, TheWaitingFlowsHoldTheChatOnlyWhileItLives) {
    ChatFixture f;
    EXPECT_EQ(f.waiting->chatViewModel.get(), static_cast<IChatViewModel*>(f.chat.get()));
    f.chat->SetIsChatInteracting(true);
    EXPECT_TRUE(f.waiting->chatViewModel->IsChatInteracting());
    f.Stop();
    EXPECT_EQ(f.waiting->chatViewModel, nullptr);
}

}  // namespace
}  // namespace Tovak::Application::Testing
