/*
 * Covers the player service's state and the record it keeps for each player in storage. The
 * fixture builds a session that knows the service, so a log-in reply can fill it, while
 * LoadRecordOf loads a record without any log-in. Tests then compare the live record with the
 * stored text, which shows what has really been saved. Time comes from the test driver, whose
 * clock and frames decide the rate-prompt intervals, the session lengths and the end of waits.
 */
#include "app/player/PlayerService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/inventory/InventoryService.h"
#include "app/player/ClientPlayerDataJson.h"
#include "app/player/PlayerRules.h"
#include "app/tests/ShellSessionTest.h"
#include "framework/Config.h"
#include "framework/images/IImageHandle.h"
#include "framework/images/NullImageViewModel.h"
#include "platform/core/TimeZone.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/common/CRMPopup.pb.h"

namespace Tovak::Application {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// A handle that is loaded or not as the test says, and ends its load at once.
class StubImageHandle final : public Framework::IImageHandle {
public:
    StubImageHandle(std::string uri, bool loaded) : uri_(std::move(uri)), loaded_(loaded) {}
    const std::string& Uri() const override { return uri_; }
    bool IsLoaded() const override { return loaded_; }
    bool IgnoreCache() const override { return false; }
    void SetIgnoreCache(bool /*ignoreCache*/) override {}
    std::shared_ptr<Engine::Sprite> Sprite() override { return sprite; }
    std::shared_ptr<Engine::Texture> Texture() const override { return nullptr; }
    // Completes without an error even for an image that is not loaded, so the code using it must
    // ask IsLoaded afterwards.
    Rx::Observable<Rx::Unit> Load() override { return Rx::Observable<>::ReturnUnit(); }
    void Release() override { ++releases; }

    std::shared_ptr<Engine::Sprite> sprite;
    int releases = 0;

private:
    std::string uri_;
    bool loaded_;
};

// Hands out a stub per request; a URI containing "broken" never loads.
class StubImages final : public Framework::NullImageViewModel {
public:
    std::shared_ptr<Framework::IImageHandle> RequestImageByHandle(const std::string& uri) override {
        auto handle = std::make_shared<StubImageHandle>(uri, uri.find("broken") == std::string::npos);
        // The sprite is set for a broken address too. When the service then offers no profile
        // image, this must come from asking IsLoaded and not from a missing sprite.
        handle->sprite = Engine::Sprite::Create(Engine::Texture::Create(4, 4, uri), {0, 0, 4, 4});
        requested.push_back(uri);
        return handle;
    }

    // Holds one entry for each request, so a test can see that an unchanged address asks for
    // nothing.
    std::vector<std::string> requested;
};

class PlayerServiceTest : public Testing::ShellSessionTest {
protected:
    // The session is made after the collaborators name the player service, because that is how a
    // log-in reply finds its way to it. The log is emptied last, so tests see only their own
    // lines.
    PlayerServiceTest() {
        collaborators.playerService = playerService;
        session = MakeSession();
        playerService->Initialize();
        ClearLog();
    }
    // The player id is set through the static Config, so it would leak into the next test without
    // the reset.
    ~PlayerServiceTest() override {
        playerService->Dispose();
        Framework::Config::ResetToDefaults();
    }

    // The load takes no id of its own: it uses the one in Config, which therefore has to be set
    // first. Calling this again with another id switches to that player's record.
    void LoadRecordOf(const std::string& playerId) {
        Framework::Config::SetPlayerId(playerId);
        playerService->LoadClientPlayerData();
    }
    // Reads from storage and not from the live record, so a change that has not been saved does
    // not show. A player without a record gives a null value. The ordered type keeps the keys as
    // they were written.
    nlohmann::ordered_json Stored(const std::string& playerId) {
        const std::optional<std::string> text = storage->LoadText("player/" + playerId);
        return text ? nlohmann::ordered_json::parse(*text) : nlohmann::ordered_json();
    }

    // Fixes local time at two hours ahead of UTC, so the rules that go by calendar date give the
    // same result on every machine.
    Core::ScopedLocalTimeZone zone{Core::TimeZone::FixedOffset(Core::TimeSpan::FromHours(2))};
    std::shared_ptr<StubImages> images = std::make_shared<StubImages>();
    std::shared_ptr<PlayerService> playerService =
        std::make_shared<PlayerService>(sessionStorage, images, driver.Loop(), driver.Clock());
};

TEST_F(PlayerServiceTest, ALogInReplyFillsTheInventoryAndThePlayerRecordAndStoresTheRecord) {
    // The player service is passed twice because it fills two of the inventory's parameters. The
    // inventory must be initialized before the log-in, or it would miss the reply.
    auto inventory =
        std::make_shared<InventoryService>(session, playerService, playerService, storage, driver.Clock(),
                                           InventorySettings{"device-1", "Linux"});
    inventory->Initialize();
    Api::AuthorizationResponseV2 reply =
        Net::Testing::Authorized("t", "p1", Now() + Core::TimeSpan::FromDays(1));
    Api::AuthorizationResponse* response = reply.mutable_authorization_response();
    // The marker Api::Frame says that the frame is an unlockable one, whose number, 5, travels in
    // the next field.
    response->mutable_player_profile()->set_frame(Api::Frame);
    response->mutable_player_profile()->set_unlockable_frame(5);
    response->mutable_player_profile()->set_nameplate(static_cast<Api::ItemId>(1102));
    response->mutable_player_profile()->set_profile_image_uri("builtin://profile_3");
    response->set_rewarded_video_left(4);
    response->set_ref_code("REF123");
    response->mutable_player_state()->set_round_played(3);
    response->mutable_player_inventory()->mutable_wallet()->set_co(2500);
    response->mutable_player_inventory()->mutable_stats()->set_level(7);
    // A bit mask: 1 << 5 is 32, with only bit 5 set, the number of the unlockable frame chosen
    // above.
    response->mutable_unlockables()->set_frames(1 << 5);
    response->set_tutorial_finished(true);
    AnswerLogIn(server, reply);
    LogInAsGuest();

    EXPECT_EQ(inventory->Coins().Value(), 2500);
    EXPECT_EQ(inventory->Level().Value(), 7);
    EXPECT_EQ(playerService->Name(), "Player p1");
    EXPECT_EQ(playerService->RefCode().Value(), "REF123");
    EXPECT_EQ(playerService->ProfileFrame(), Api::Frame);
    EXPECT_EQ(playerService->UnlockableProfileFrame(), 5);
    EXPECT_EQ(playerService->ChatNameplate(), 1102);
    EXPECT_EQ(playerService->ProfileImageUrl(), "builtin://profile_3");
    EXPECT_EQ(playerService->RewardedVideoLeft(), 4);
    // The state holds nothing but three played rounds, and this is enough although the first
    // argument is 0.
    EXPECT_TRUE(PlayerRules::IsReturningPlayer(0, playerService->PlayerState()));
    ASSERT_NE(playerService->ClientPlayerData(), nullptr);
    // The record is stored under its prefixed key, with the first load marked complete.
    const nlohmann::ordered_json stored = Stored("p1");
    // A new record starts with true here and with -1 for RetentionDaySent, as the next test shows.
    // The log-in has moved both on and saved them.
    EXPECT_EQ(stored["IsFirstTimeLoading"], false);
    EXPECT_EQ(stored["RetentionDaySent"], 0);
    EXPECT_FALSE(storage->LoadText("p1").has_value());
    // Reading the four-card flag sets it in the record, which the next save writes.
    EXPECT_FALSE(inventory->IsCards34Seen());
    EXPECT_TRUE(inventory->IsCards34Seen());
    // Storage still holds the old value at this point, since reading the flag changes only the
    // live record.
    EXPECT_EQ(Stored("p1")["IsCards34Seen"], false);
    playerService->SaveClientPlayerData();
    EXPECT_EQ(Stored("p1")["IsCards34Seen"], true);
    inventory->Dispose();
}

TEST_F(PlayerServiceTest, ANewRecordIsStoredAtOnceWithEveryFieldInOrderAndDatesAsSeconds) {
    LoadRecordOf("p1");
    const nlohmann::ordered_json stored = Stored("p1");
    // The keys come in stored order, so the count together with the first, thirteenth and last
    // names guards the layout of the record. A new field changes the count and has to be added
    // here as well.
    std::vector<std::string> keys;
    for (const auto& [key, value] : stored.items()) {
        keys.push_back(key);
    }
    ASSERT_EQ(keys.size(), 32u);
    EXPECT_EQ(keys.front(), "DayOneTimeStamp");
    EXPECT_EQ(keys[12], "DailyBonusLocalNotificationScheduleTimeStamp");
    EXPECT_EQ(keys.back(), "PlayedGames");
    // Dates are stored as seconds since the Unix epoch, written as a floating-point number.
    EXPECT_EQ(stored["DayOneTimeStamp"], 1704067200.0);
    EXPECT_EQ(stored["RetentionDaySent"], -1);
    EXPECT_EQ(stored["DailyBonusLocalNotificationDaySent"], -1);
    EXPECT_EQ(stored["IsFirstTimeLoading"], true);
    EXPECT_EQ(stored["IsFirstTimeLateRoundJoining"], true);
    // A date that was never set is stored as zero.
    EXPECT_EQ(stored["_crmRateShowLastShown"], 0.0);

    // Another player gets a record of their own.
    LoadRecordOf("p2");
    EXPECT_TRUE(storage->LoadText("player/p2").has_value());
    EXPECT_TRUE(storage->LoadText("player/p1").has_value());
}

TEST_F(PlayerServiceTest, AnOlderRecordReadsMissingKeysAsZeroAndIgnoresUnknownOnes) {
    // One text holds three cases: most keys are missing, "Legacy" is unknown, and the last time is
    // far too large.
    storage->StoreText("player/p1", std::string(R"({"BingoRoundsPlayed":12,"Legacy":"x","PlayedGames":[
        {"PopUpId":"rate","RoomId":"g1","HostId":"h1","Count":2,"_lastShown":1704000000.0}],
        "_crmRateShowLastShown":1e300})"));
    LoadRecordOf("p1");
    const Framework::ClientPlayerData& record = *playerService->ClientPlayerData();
    EXPECT_EQ(record.BingoRoundsPlayed, 12);
    // A missing key does not get the starting value of a new record: this is 0 and not -1, and
    // IsFirstTimeLoading is false and not true. An older record is therefore not taken for a first
    // load.
    EXPECT_EQ(record.RetentionDaySent, 0);
    EXPECT_FALSE(record.IsFirstTimeLoading);
    EXPECT_EQ(record.DailyBonusLocalNotificationScheduleTimeStamp, 0.0);
    ASSERT_EQ(record.PlayedGames.size(), 1u);
    EXPECT_EQ(record.PlayedGames[0].LastShown, Core::DateTime::FromUnixTimeSeconds(1704000000));
    EXPECT_FALSE(record.PlayedGames[0].IsRated);
    // 1e300 seconds lies far outside the range of a date. The value is held at the maximum and
    // logged as an error, and the rest of the record still loads.
    EXPECT_EQ(record.CrmRateShowLastShown.Ticks(), Core::DateTime::MaxValue().Ticks());
    EXPECT_THAT(LogTexts(), Contains(::testing::StartsWith("ERROR|Invalid timestamp: ")));
    // Loading writes the record back at once, which drops the unknown key from storage.
    EXPECT_FALSE(Stored("p1").contains("Legacy"));
    // Written and read back, the record is the same.
    EXPECT_EQ(ClientPlayerDataJson::Read(ClientPlayerDataJson::Write(record)).PlayedGames,
              record.PlayedGames);
}

// The interval is in minutes, so 23 * 60 stands for 23 hours.
Api::CRMPopup RatePrompt(int showAfterRound, int intervalMinutes, int showTimes, bool daily) {
    Api::CRMPopup popup;
    popup.set_popup_id("rate");
    popup.mutable_rate_host_config()->set_show_after_round(showAfterRound);
    popup.mutable_rate_host_config()->set_interval(intervalMinutes);
    popup.mutable_rate_host_config()->set_show_times(showTimes);
    popup.mutable_rate_host_config()->set_daily(daily);
    return popup;
}

TEST_F(PlayerServiceTest, RateShowWaitsForTheRoundsOfItsRoomAndCountsANewEntryAsShownADayAgo) {
    EXPECT_FALSE(playerService->CanRateShow(RatePrompt(1, 0, 1, false), "g1", "h1"));  // no record
    LoadRecordOf("p1");
    // Needs two rounds in the room, at least 23 hours since the last show, and allows two shows.
    const Api::CRMPopup prompt = RatePrompt(2, 23 * 60, 2, false);
    EXPECT_FALSE(playerService->CanRateShow(prompt, "g1", "h1"));
    playerService->UpdateBingoRoundsPlayed({"rate"}, "g1", "h1");
    EXPECT_FALSE(playerService->CanRateShow(prompt, "g1", "h1"));
    playerService->UpdateBingoRoundsPlayed({"rate"}, "g1", "h1");
    // Two rounds are reached, and the interval is met because the entry counts as shown 24 hours
    // ago. With an interval of 25 hours, two checks further down, the same entry has to wait.
    EXPECT_TRUE(playerService->CanRateShow(prompt, "g1", "h1"));
    // Rounds belong to their room: those played in g1 do nothing for g2.
    EXPECT_FALSE(playerService->CanRateShow(prompt, "g2", "h1"));
    EXPECT_FALSE(playerService->CanRateShow(RatePrompt(2, 25 * 60, 2, false), "g1", "h1"));

    playerService->RateShowAppeared("rate", "g1", "h1");
    EXPECT_FALSE(playerService->CanRateShow(prompt, "g1", "h1"));  // the interval again
    // Exactly 23 hours, so the check after it shows that the end of the interval already counts as
    // waited. One of the two shows is used by now.
    driver.Clock().Advance(Core::TimeSpan::FromHours(23));
    EXPECT_TRUE(playerService->CanRateShow(prompt, "g1", "h1"));
    playerService->RateShowConfirmed("rate", "g1", "h1");
    // Rating the host ends the prompt for this room, and the stored entry keeps the mark.
    EXPECT_FALSE(playerService->CanRateShow(prompt, "g1", "h1"));
    EXPECT_EQ(Stored("p1")["PlayedGames"][0]["IsRated"], true);
    // Besides the entry of the room, the record counts the rounds in total: two updates give 2.
    EXPECT_EQ(Stored("p1")["BingoRoundsPlayed"], 2);
}

TEST_F(PlayerServiceTest, ADailyPromptCountsAfreshOnEveryOtherCalendarDate) {
    LoadRecordOf("p1");
    const Api::CRMPopup prompt = RatePrompt(1, 0, 1, true);
    // Each room gets the one round that the prompt asks for, and the interval is zero. From here
    // on only the daily count can hold the prompt back.
    for (const char* room : {"g1", "g2", "g3"}) {
        playerService->UpdateBingoRoundsPlayed({"rate"}, room, "h1");
    }
    driver.Clock().Advance(Core::TimeSpan::FromDays(2));  // the 3rd of January, local time
    ASSERT_TRUE(playerService->CanRateShow(prompt, "g1", "h1"));
    playerService->RateShowAppeared("rate", "g1", "h1");
    // The daily count is shared by the rooms: the show in g1 uses up the day for g2 too, although
    // g2 has had none.
    EXPECT_FALSE(playerService->CanRateShow(prompt, "g2", "h1"));  // shown once today

    // The 3rd of the next month is another date: the count starts afresh.
    driver.Clock().Advance(Core::TimeSpan::FromDays(31));
    EXPECT_TRUE(playerService->CanRateShow(prompt, "g2", "h1"));
    playerService->RateShowAppeared("rate", "g2", "h1");
    // An hour later it is still the same local date, so the show in g2 blocks g3.
    driver.Clock().Advance(Core::TimeSpan::FromHours(1));
    EXPECT_FALSE(playerService->CanRateShow(prompt, "g3", "h1"));
}

// Picks the time reports of both the game and the room session, since both names contain this
// text, and keeps their order. Other events caused by a change of focus do not disturb the
// comparison.
std::vector<std::string> SessionEvents(const std::vector<std::string>& events) {
    std::vector<std::string> sessions;
    for (const std::string& event : events) {
        if (event.find("session_time") != std::string::npos) {
            sessions.push_back(event);
        }
    }
    return sessions;
}

TEST_F(PlayerServiceTest, TimeAwayIsNotCountedAndLongAbsencesRestartTheSessions) {
    playerService->SetGameSessionState(true);
    playerService->SetRoomSessionState("Room A", true);
    driver.RunFor(Core::TimeSpan::FromSeconds(10));
    driver.Loop().SetFocus(false);
    // Five seconds away are short enough for the sessions to go on. They are only left out of the
    // time: 10 seconds before and 27 after make the 37 reported below.
    driver.RunFor(Core::TimeSpan::FromSeconds(5));
    driver.Loop().SetFocus(true);
    driver.RunFor(Core::TimeSpan::FromSeconds(27));
    EXPECT_THAT(SessionEvents(Analytics()), IsEmpty());

    driver.Loop().SetFocus(false);
    // Eleven seconds away are too long. When the focus returns, both sessions are reported with
    // the time played before the absence and begin again from zero.
    driver.RunFor(Core::TimeSpan::FromSeconds(11));
    driver.Loop().SetFocus(true);
    EXPECT_THAT(SessionEvents(Analytics()), ElementsAre("game_session_time, [[session_time: 37]]",
                                                        "room_session_time, [[session_time: 37]]"));
    ClearLog();
    driver.RunFor(Core::TimeSpan::FromSeconds(3));
    // Only the three seconds since the return are counted. The reports come in the order of these
    // two calls, room first, while the restart above reported the game first.
    playerService->SetRoomSessionState("", false);
    playerService->SetGameSessionState(false);
    EXPECT_THAT(SessionEvents(Analytics()), ElementsAre("room_session_time, [[session_time: 3]]",
                                                        "game_session_time, [[session_time: 3]]"));
}

TEST_F(PlayerServiceTest, ProfileImageFrameAndNameplateRules) {
    int updates = 0;
    auto watch = playerService->PlayerUpdated().Subscribe([&](Rx::Unit) { ++updates; });

    Rx::Testing::Recorder<Rx::Unit> load;
    // A new address requests the image, ends once and tells the listeners, so updates goes from 0
    // to 1.
    load.Watch(playerService->UpdateProfileImage("builtin://a"));
    EXPECT_EQ(load.values.size(), 1u);
    EXPECT_EQ(updates, 1);
    // The same address is done at once: nothing loads and nobody is told.
    Rx::Testing::Recorder<Rx::Unit> same;
    same.Watch(playerService->UpdateProfileImage("builtin://a"));
    EXPECT_EQ(same.values.size(), 1u);
    EXPECT_EQ(images->requested.size(), 1u);
    // An image that cannot be loaded still becomes the address, silently.
    Rx::Testing::Recorder<Rx::Unit> broken;
    broken.Watch(playerService->UpdateProfileImage("https://example.invalid/broken.png"));
    EXPECT_EQ(playerService->ProfileImageUrl(), "https://example.invalid/broken.png");
    EXPECT_EQ(playerService->ProfileImage(), nullptr);
    EXPECT_EQ(updates, 1);

    // The marker with the number 0 tells nobody. With 7 beside it, the same marker counts as a
    // change.
    playerService->UpdateProfileFrameImage(Api::Frame, 0);
    EXPECT_EQ(updates, 1);
    playerService->UpdateProfileFrameImage(Api::Frame, 7);
    EXPECT_EQ(updates, 2);
    // An ordinary frame drops the unlockable number: 9 is passed, but 0 is kept. The later call
    // with 1003 and 0 therefore changes nothing and stays silent.
    playerService->UpdateProfileFrameImage(static_cast<Api::ItemId>(1003), 9);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(playerService->ProfileFrame(), 1003);
    EXPECT_EQ(playerService->UnlockableProfileFrame(), 0);
    playerService->UpdateProfileFrameImage(static_cast<Api::ItemId>(1003), 0);
    EXPECT_EQ(updates, 3);

    playerService->UpdateChatNameplate(static_cast<Api::ItemId>(1150));
    // 1003 is a frame and not a nameplate, so it is ignored and 1150 stays. None is accepted and
    // takes the nameplate off.
    playerService->UpdateChatNameplate(static_cast<Api::ItemId>(1003));
    EXPECT_EQ(playerService->ChatNameplate(), 1150);
    playerService->UpdateChatNameplate(Api::None);
    EXPECT_EQ(playerService->ChatNameplate(), Api::None);
    // The observer counts in a local variable and the service outlives the test's body, so it is
    // ended here.
    watch.Dispose();
}

TEST_F(PlayerServiceTest, TheWaitForAdditionalContentEndsOnTheFirstFrameWithNothingLoading) {
    // Loads are counted and not just flagged: two begin, so two have to end before the wait is
    // over.
    playerService->SetLoadingAdditionalContent(true);
    playerService->SetLoadingAdditionalContent(true);
    Rx::Testing::Recorder<Rx::Unit> wait;
    wait.Watch(playerService->WaitForAddressablesLoaded());
    // One load is still running, so the wait must hold however many frames pass.
    playerService->SetLoadingAdditionalContent(false);
    driver.StepFrames(3);
    EXPECT_TRUE(wait.values.empty());
    playerService->SetLoadingAdditionalContent(false);
    // A count of -1 would be brought back to 0 by the next load, and the second wait below would
    // end while that load was still running.
    playerService->SetLoadingAdditionalContent(false);  // never below none
    EXPECT_TRUE(wait.values.empty());
    // Reaching zero does not end the wait by itself; it is noticed on the next frame.
    driver.Step();
    EXPECT_EQ(wait.values.size(), 1u);
    EXPECT_EQ(wait.completions, 1);
    playerService->SetLoadingAdditionalContent(true);
    Rx::Testing::Recorder<Rx::Unit> next;
    next.Watch(playerService->WaitForAddressablesLoaded());
    driver.StepFrames(2);
    EXPECT_TRUE(next.values.empty());
}

TEST_F(PlayerServiceTest, UnlockMarkingAndLockLabels) {
    // Five locked entries: an item with a level, the same item again without a condition, one with
    // a league, one with no condition at all, and the marker for unlockable frames with a level.
    std::vector<Api::UnlockableContentItem> content(5);
    content[0].set_item(static_cast<Api::ItemId>(1005));
    content[0].set_is_locked(true);
    content[0].set_level(5);
    content[1].set_item(static_cast<Api::ItemId>(1005));
    content[1].set_is_locked(true);
    content[2].set_item(static_cast<Api::ItemId>(150));
    content[2].set_is_locked(true);
    content[2].set_league(Api::league_tin);
    content[3].set_item(static_cast<Api::ItemId>(1102));
    content[3].set_is_locked(true);
    content[4].set_item(Api::Frame);
    content[4].set_is_locked(true);
    content[4].set_level(5);
    playerService->SetUnlockableContent(content);

    // The item is listed twice. The label shows that the first entry is returned, because only
    // that one has a level.
    EXPECT_EQ(PlayerRules::LockLabel(*playerService->GetUnlockableItem(static_cast<Api::ItemId>(1005))),
              "LVL 5");
    EXPECT_EQ(PlayerRules::LockLabel(content[2]), "BRONZE LEAGUE");
    ClearLog();
    // Locked, but with neither a level nor a league: there is no text to show, so the result is
    // empty and a warning names the item.
    EXPECT_EQ(PlayerRules::LockLabel(content[3]), std::nullopt);
    EXPECT_THAT(
        LogTexts(),
        ElementsAre(
            "WARN|UnlockableItem PlayerNameplateOrange is locked, but conditions are wrong or empty."));
    // The level is matched by the item 1005 and by the frame marker; the second entry for 1005 has
    // no level and is left out.
    EXPECT_EQ(playerService->GetItemsUnlockedByLevel(5).size(), 2u);
    EXPECT_EQ(playerService->GetItemsUnlockedByLeague(Api::league_tin).size(), 1u);

    playerService->UnlockContent(static_cast<Api::ItemId>(1005));
    playerService->UnlockContent(Api::Frame);
    // Fetched again after the unlocking, in the order in which the content was set: first the item
    // 1005, then the marker.
    const auto levelFive = playerService->GetItemsUnlockedByLevel(5);
    EXPECT_FALSE(levelFive[0].is_locked());
    EXPECT_TRUE(levelFive[1].is_locked());  // the unlockable frame marker is never marked
    EXPECT_EQ(PlayerRules::LockLabel(levelFive[0]), std::nullopt);
    EXPECT_TRUE(content[1].is_locked());
}

TEST_F(PlayerServiceTest, FirstLateJoinIsReportedOnceAndNameFlowRules) {
    playerService->FirstTimeLateRoundJoin(true, 30);  // no record: nothing
    LoadRecordOf("p1");
    ClearLog();
    playerService->FirstTimeLateRoundJoin(true, 30);
    // Different arguments, yet no second event: the first call has cleared the flag in the record,
    // and that change is stored at once.
    playerService->FirstTimeLateRoundJoin(false, 10);
    EXPECT_THAT(Analytics(),
                ElementsAre("funnel_first_round_late_join, [[round_wait: True][bingo_balls_left: 30]]"));
    EXPECT_EQ(Stored("p1")["IsFirstTimeLateRoundJoining"], false);

    // Without a player state the log-in method decides: a guest still has the name change ahead,
    // while a Facebook player or one who is not logged in does not.
    EXPECT_TRUE(PlayerRules::IsChangeNameFlowPending(Net::LogInMethod::Device, nullptr));
    EXPECT_FALSE(PlayerRules::IsChangeNameFlowPending(Net::LogInMethod::Facebook, nullptr));
    EXPECT_FALSE(PlayerRules::IsChangeNameFlowPending(std::nullopt, nullptr));
    // Sets the mark in the service's own player state, which works without a log-in reply. With it
    // even a guest is no longer asked.
    playerService->SetPlayerNameAlreadyChanged();
    EXPECT_FALSE(
        PlayerRules::IsChangeNameFlowPending(Net::LogInMethod::Device, playerService->PlayerState()));
    Api::PlayerState state;
    state.set_round_played(12);
    EXPECT_FALSE(PlayerRules::ShouldOfferEmailShare(4, &state));
    bool offered = false;
    // The second argument is also an output: the call turns offered to true even though it answers
    // false.
    EXPECT_FALSE(PlayerRules::ShouldOfferFriendInvite(&state, offered));
    EXPECT_TRUE(offered);
}

}  // namespace
}  // namespace Tovak::Application
