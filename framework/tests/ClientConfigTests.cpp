/*
 * Checks how a client configuration from a log-in reply is turned into the static entries of
 * Config, which fallbacks replace absent or unusable fields, and which configurations are rejected
 * as a whole. Helper functions build one full reply and a second configuration that differs from
 * it in every entry. Snapshot writes the entries out as text, so a test can compare the complete
 * state before and after a call. Because Config is shared by the whole process, the test fixture
 * resets it around each test, and the loops over cases that need a fresh start reset it again
 * themselves. The later tests call single steps and setters directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/Config.h"
#include "framework/InvalidClientConfigException.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/core/TestDriver.h"
#include "protocol/MessageText.h"
#include "protocol/api/AuthorizationResponse.pb.h"

namespace Tovak::Framework {
namespace {

using Core::DateTime;
using Core::DateTimeKind;
using Core::TimeSpan;

// 2024-01-01T00:00:00Z, the test clock's start.
const DateTime Start = Core::ManualClock::DefaultStart();

Api::SlotGameConfig SlotGame(Api::SlotGameId id, const std::string& bundle) {
    Api::SlotGameConfig game;
    game.set_id(id);
    game.set_prefab_bundle_url(bundle);
    return game;
}

// Sets only three fields. The others keep their protobuf defaults, which no check on these items
// looks at.
Api::MultiplierConfigItem Multiplier(int value, const std::string& name, int unlockLevel) {
    Api::MultiplierConfigItem item;
    item.set_multiplier(value);
    item.set_name(name);
    item.set_unlock_level(unlockLevel);
    return item;
}

// A log-in reply whose configuration sets every field the client reads, written to bytes and read back as
// the session would.
Api::AuthorizationResponse FullReply() {
    Api::AuthorizationResponse reply;
    reply.set_token("t");
    reply.set_player_id("p-1");
    Api::ClientConfig& c = *reply.mutable_configs();
    // The query is part of the value on purpose: the entry must hold the address as sent, with
    // nothing cut off.
    c.set_game_websocket_url("wss://rooms.test.invalid/socket?old=1");
    c.set_agora_channel("studio");
    c.set_analytics_enabled(true);
    c.mutable_ftue()->set_name_change_step(true);
    *c.add_multipliers() = Multiplier(1, "x1", 0);
    *c.add_multipliers() = Multiplier(3, "x3", 7);
    *c.add_multipliers() = Multiplier(2, "x2", 4);
    c.mutable_multiplier_config()->set_hide_until_first_unlock(true);
    c.set_rewarded_video_player_level_treshold(6);
    c.mutable_onboarding_funnel_config()->set_post_ftue(true);
    c.mutable_booster_tutorials()->set_instant_win_booster(true);
    c.set_use_server_time(true);
    Api::LeaderboardInfo& league = *c.mutable_current_league_info();
    // Two and a half days after Start, so this league is still running when the reply is applied.
    league.set_end_date("2024-01-03T12:00:00.000Z");
    league.set_rewarding_duration(45);
    league.set_level_unlock(9);
    league.set_enabled(true);
    c.set_ref_code_enabled(true);
    c.set_use_v2_bonus_codes(true);
    // Calling the mutable accessor is enough to make the field present, though empty. The entry
    // then becomes non-null, which is what the test checks for this and the other bare calls
    // below.
    c.mutable_store_purchase_config();
    Api::SlotsConfig& slots = *c.mutable_slots_config();
    // The three games cover a name from the server that gets replaced, an empty name that gets
    // filled in, and an id whose name is kept as sent.
    slots.set_enabled(true);
    *slots.add_slot_game_configs() = SlotGame(Api::goldvale, "server-goldvale");
    *slots.add_slot_game_configs() = SlotGame(Api::sunqueen, "");
    *slots.add_slot_game_configs() = SlotGame(static_cast<Api::SlotGameId>(7), "Slot_Seven");
    c.add_gifts_config()->set_page(2);
    c.set_banner_slider_seconds_delay(8);
    c.mutable_video_break_config();
    c.mutable_pay_rules();
    Api::FeatureUnlockItem& unlock = *c.add_features_unlock();
    unlock.set_feature(Api::feature_chat);
    unlock.set_unlock_level(3);
    c.set_feature_unlock_animation_enabled(true);
    c.mutable_bingo_hall_config()->set_name("Hall");
    // An explicit zero still makes the message present, so the entry must be a config with the
    // value 0 and not null.
    c.mutable_lucky_rocket_config()->set_countdown_duration(0);
    c.mutable_bingo_buddy_config()->set_enabled(true);
    Api::MomentsConfig& moments = *c.mutable_moments_config();
    moments.set_enabled(true);
    moments.set_shadow_mode_enabled(true);
    moments.set_unlock_level(12);
    c.set_rounds_till_login_prompt(4);
    // The smallest positive threshold. It is taken as it is, while 0 and -3 in the fallback cases
    // turn into 5.
    c.set_ref_code_invitee_rounds_played_threshold(1);
    c.mutable_referral_config()->set_is_enabled(true);
    c.mutable_referral_config()->set_eligibility_criteria_amount(3);
    c.set_email_verification_enabled(true);
    Api::RewardItem& reward = *c.add_login_prompt_reward();
    reward.set_item_id(Api::Coins);
    reward.set_amount(500);
    c.mutable_waiting_flows();
    c.set_addressables_key("bundles-v1");

    // The trip through bytes drops whatever doesn't survive serialisation, so the tests see what a
    // received reply would hold.
    Api::AuthorizationResponse read;
    EXPECT_TRUE(read.ParseFromString(reply.SerializeAsString()));
    return read;
}

// A null message becomes "none", which can't be confused with the JSON of a message that is
// present but empty.
template <class M>
std::string Text(const M* message) {
    return message != nullptr ? Api::ToJson(*message) : "none";
}

// Keeps an absent list apart from an empty one: the first gives "none", the second "[]".
template <class M>
std::string Texts(const std::optional<std::vector<M>>& list) {
    if (!list) {
        return "none";
    }
    std::string text = "[";
    for (const M& item : *list) {
        text += Api::ToJson(item) + ";";
    }
    return text + "]";
}

// The kind is written next to the ticks, so two dates with equal ticks still differ when one is
// UTC and the other isn't.
std::string Text(const std::optional<DateTime>& date) {
    return date ? std::to_string(date->Ticks()) + "/" + std::to_string(static_cast<int>(date->Kind()))
                : "none";
}

// Every entry that a client configuration or its sub-steps write, in one text.
std::string Snapshot() {
    std::string text;
    const auto add = [&](const char* name, const std::string& value) {
        // Each entry takes one line, in a fixed order. Two snapshots can therefore be compared
        // line by line, as long as no value contains a line break.
        text += std::string(name) + "=" + value + "\n";
    };
    add("GameWebSocketUri", Config::GameWebSocketUri().value_or("none"));
    add("AgoraChannel", Config::AgoraChannel());
    add("SpecificAnalyticsEnabled", std::to_string(Config::SpecificAnalyticsEnabled()));
    add("NameChangeStep", std::to_string(Config::NameChangeStep()));
    // The table itself isn't optional, so it is wrapped to go through the same helper as the lists
    // that can be absent.
    add("MultipliersCardsItems", Texts(std::optional(Config::MultipliersCardsItems())));
    add("MultiplierHideUntilUnlock", std::to_string(Config::MultiplierHideUntilUnlock()));
    add("HideFreeCreditsBannerUntilLvl", std::to_string(Config::HideFreeCreditsBannerUntilLvl()));
    add("OnboardingFunnelConfig", Text(Config::OnboardingFunnelConfig()));
    add("BoosterTutorials", Text(Config::BoosterTutorials()));
    add("UseServerTime", std::to_string(Config::UseServerTime));
    add("IsLeaderboardEnabled", std::to_string(Config::IsLeaderboardEnabled()));
    add("IsLeaderboardActive", std::to_string(Config::IsLeaderboardActive()));
    add("NextLeagueDateEnd", Text(Config::NextLeagueDateEnd()));
    add("LeagueLevelUnlock", std::to_string(Config::LeagueLevelUnlock()));
    add("LeagueRewardingTime", std::to_string(Config::LeagueRewardingTime().Ticks()));
    add("LeagueDelayedRewardingTime", std::to_string(Config::LeagueDelayedRewardingTime().Ticks()));
    add("IsNeedToShowReferralButton", std::to_string(Config::IsNeedToShowReferralButton()));
    add("UseV2BonusCodes", std::to_string(Config::UseV2BonusCodes()));
    add("StorePurchaseConfig", Text(Config::StorePurchaseConfig()));
    add("SlotsConfig", Text(Config::SlotsConfig()));
    add("Gifts", Texts(Config::Gifts()));
    add("LobbyBannerPickerDelay", std::to_string(Config::LobbyBannerPickerDelay()));
    add("VideoBreakConfig", Text(Config::VideoBreakConfig()));
    add("PayRules", Text(Config::PayRules()));
    add("FeaturesUnlocks", Texts(Config::FeaturesUnlocks()));
    add("FeaturesUnlockEnabled", std::to_string(Config::FeaturesUnlockEnabled()));
    add("BingoHallConfig", Text(Config::BingoHallConfig()));
    add("LuckyRocketConfig", Text(Config::LuckyRocketConfig()));
    add("BingoBuddyConfig", Text(Config::BingoBuddyConfig()));
    add("MomentsEnabled", std::to_string(Config::MomentsEnabled()));
    add("MomentsShadowMode", std::to_string(Config::MomentsShadowMode()));
    add("MomentsUnlockLevel", std::to_string(Config::MomentsUnlockLevel()));
    add("RoundsTillLogInPrompt", std::to_string(Config::RoundsTillLogInPrompt()));
    add("RefCodeInviteeRoundsPlayedThreshold", std::to_string(Config::RefCodeInviteeRoundsPlayedThreshold()));
    add("ReferralConfig", Text(Config::ReferralConfig()));
    add("EmailVerificationEnabled", std::to_string(Config::EmailVerificationEnabled()));
    add("LogInPromptReward", Texts(Config::LogInPromptReward()));
    add("WaitingFlows", Text(Config::WaitingFlows()));
    add("Bundles", Config::Bundles());
    return text;
}

// Needs a slots configuration to have been applied. Before the first log-in SlotsConfig() is null
// and must not be dereferenced here.
std::vector<std::string> SlotBundles() {
    std::vector<std::string> bundles;
    for (const Api::SlotGameConfig& game : Config::SlotsConfig()->slot_game_configs()) {
        bundles.push_back(game.prefab_bundle_url());
    }
    return bundles;
}

// Needs the reward list to be set, which it isn't before the first log-in. The pairs are compared
// in list order.
std::vector<std::pair<int, int>> Rewards() {
    std::vector<std::pair<int, int>> rewards;
    for (const Api::RewardItem& item : *Config::LogInPromptReward()) {
        rewards.emplace_back(item.item_id(), item.amount());
    }
    return rewards;
}

// Resets the static entries before and after each test, so none depends on the order of the tests.
// SetUp runs after the members are constructed and TearDown before they are destroyed, so both
// resets happen while the driver and the log capture exist.
class ClientConfigTest : public ::testing::Test {
protected:
    void SetUp() override { Config::ResetToDefaults(); }
    void TearDown() override { Config::ResetToDefaults(); }

    Core::TestDriver driver;
    Framework::LogCapture console;
};

TEST_F(ClientConfigTest, BeforeTheFirstLogInTheTableHoldsTheOneTimesEntryAndTheOtherDefaults) {
    // An assertion that stops the test, since the next line takes a reference to the first
    // element.
    ASSERT_EQ(Config::MultipliersCardsItems().size(), 1u);
    const Api::MultiplierConfigItem& x1 = Config::MultipliersCardsItems()[0];
    EXPECT_EQ(Api::ToJson(x1),
              R"({"multiplier":1,"xpMultiplier":1,"name":"x1","daubXp":2,"luckyRocketPrice":2})");
    // Compares addresses: the lookup must return the element of the table itself and not a copy.
    EXPECT_EQ(Config::FindMultiplierCardsItem(1), &x1);
    EXPECT_EQ(Config::AgoraChannel(), "live");
    EXPECT_EQ(Config::LobbyBannerPickerDelay(), 5);
    EXPECT_FALSE(Config::GameWebSocketUri());
    EXPECT_EQ(Config::SlotsConfig(), nullptr);
    // Absent is not the same as the default reward. The coins and credits of the fallback appear
    // only once a configuration without rewards has been applied.
    EXPECT_FALSE(Config::LogInPromptReward());
    EXPECT_EQ(Config::LeagueRewardingTime(), TimeSpan::Zero());
}

TEST_F(ClientConfigTest, AFullReplyFillsEveryEntryFromItsField) {
    // Held in a variable because a pointer into it is passed on below.
    const Api::AuthorizationResponse reply = FullReply();
    Config::SetClientConfig(&reply.configs());

    EXPECT_EQ(Config::GameWebSocketUri(), "wss://rooms.test.invalid/socket?old=1");
    EXPECT_EQ(Config::AgoraChannel(), "studio");
    EXPECT_TRUE(Config::SpecificAnalyticsEnabled());
    EXPECT_TRUE(Config::NameChangeStep());
    // The server's order, addressed by position; looked up by value.
    ASSERT_EQ(Config::MultipliersCardsItems().size(), 3u);
    // The reply lists 1, 3, 2, so position 1 holds x3. A table sorted by value would have x2 here.
    EXPECT_EQ(Config::MultipliersCardsItems()[1].name(), "x3");
    EXPECT_EQ(Config::MultipliersCardsItems()[1].unlock_level(), 7);
    // The lookup goes by multiplier value and not by position: 2 finds the third item, and 5,
    // which the reply doesn't contain, gives null.
    EXPECT_EQ(Config::FindMultiplierCardsItem(2)->name(), "x2");
    EXPECT_EQ(Config::FindMultiplierCardsItem(5), nullptr);
    EXPECT_TRUE(Config::MultiplierHideUntilUnlock());
    EXPECT_EQ(Config::HideFreeCreditsBannerUntilLvl(), 6);
    EXPECT_TRUE(Config::OnboardingFunnelConfig()->post_ftue());
    EXPECT_TRUE(Config::BoosterTutorials()->instant_win_booster());
    EXPECT_TRUE(Config::UseServerTime);
    EXPECT_TRUE(Config::IsLeaderboardEnabled());
    EXPECT_TRUE(Config::IsLeaderboardActive());
    EXPECT_EQ(Config::NextLeagueDateEnd(), DateTime(2024, 1, 3, 12, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(Config::LeagueLevelUnlock(), 9);
    EXPECT_EQ(Config::LeagueRewardingTime(), TimeSpan::FromMinutes(45));
    EXPECT_TRUE(Config::IsNeedToShowReferralButton());
    EXPECT_TRUE(Config::UseV2BonusCodes());
    EXPECT_NE(Config::StorePurchaseConfig(), nullptr);
    EXPECT_TRUE(Config::SlotsConfig()->enabled());
    // The first game's "server-goldvale" gives way to the client's own name, the second gets one
    // although the server sent none, and the third, with id 7, keeps "Slot_Seven".
    EXPECT_EQ(SlotBundles(), (std::vector<std::string>{"Slot_Goldvale", "Slot_Sunqueen", "Slot_Seven"}));
    ASSERT_EQ(Config::Gifts()->size(), 1u);
    EXPECT_EQ((*Config::Gifts())[0].page(), 2);
    EXPECT_EQ(Config::LobbyBannerPickerDelay(), 8);
    EXPECT_NE(Config::VideoBreakConfig(), nullptr);
    EXPECT_NE(Config::PayRules(), nullptr);
    ASSERT_EQ(Config::FeaturesUnlocks()->size(), 1u);
    EXPECT_EQ((*Config::FeaturesUnlocks())[0].unlock_level(), 3);
    EXPECT_TRUE(Config::FeaturesUnlockEnabled());
    EXPECT_EQ(Config::BingoHallConfig()->name(), "Hall");
    EXPECT_EQ(Config::LuckyRocketConfig()->countdown_duration(), 0);
    EXPECT_TRUE(Config::BingoBuddyConfig()->enabled());
    EXPECT_TRUE(Config::MomentsEnabled());
    EXPECT_TRUE(Config::MomentsShadowMode());
    EXPECT_EQ(Config::MomentsUnlockLevel(), 12);
    EXPECT_EQ(Config::RoundsTillLogInPrompt(), 4);
    EXPECT_EQ(Config::RefCodeInviteeRoundsPlayedThreshold(), 1);
    EXPECT_TRUE(Config::ReferralConfig()->is_enabled());
    EXPECT_EQ(Config::ReferralConfig()->eligibility_criteria_amount(), 3);
    EXPECT_TRUE(Config::EmailVerificationEnabled());
    EXPECT_EQ(Rewards(), (std::vector<std::pair<int, int>>{{Api::Coins, 500}}));
    EXPECT_NE(Config::WaitingFlows(), nullptr);
    EXPECT_EQ(Config::Bundles(), "bundles-v1");
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Log,
                                 "Fill Leaderboard Info {\"endDate\":\"2024-01-03T12:00"));
}

TEST_F(ClientConfigTest, TheFallbacksOfAbsentAndOutOfRangeFields) {
    // One row names a fallback, changes a full reply to provoke it, and checks the entries it
    // should affect.
    struct Case {
        const char* name;
        std::function<void(Api::ClientConfig&)> change;
        std::function<void()> check;
        // Whether the changed reply is the first log-in; otherwise a full reply comes first.
        bool firstLogIn = false;
    };
    const std::vector<Case> cases = {
        {"empty multipliers at the first log-in keep the x1 entry",
         [](Api::ClientConfig& c) { c.clear_multipliers(); },
         [] {
             // With no earlier table to keep, the entry from the defaults stays.
             ASSERT_EQ(Config::MultipliersCardsItems().size(), 1u);
             EXPECT_EQ(Config::MultipliersCardsItems()[0].name(), "x1");
         },
         true},
        {"empty multipliers later keep the previous table",
         [](Api::ClientConfig& c) { c.clear_multipliers(); },
         [] {
             // Here a full reply came first, so its three items stay. Falling back to the default
             // x1 entry would fail this check.
             ASSERT_EQ(Config::MultipliersCardsItems().size(), 3u);
             EXPECT_EQ(Config::MultipliersCardsItems()[1].name(), "x3");
         }},
        {"no login_prompt_reward gives 10000 coins and 25 bingo credits",
         [](Api::ClientConfig& c) { c.clear_login_prompt_reward(); },
         [] {
             // The whole list is compared, so the 500 coins from the earlier reply must be gone
             // and not merged with the default reward.
             EXPECT_EQ(Rewards(),
                       (std::vector<std::pair<int, int>>{{Api::Coins, 10000}, {Api::BingoCredits, 25}}));
         }},
        {"threshold 0 gives 5",
         [](Api::ClientConfig& c) { c.set_ref_code_invitee_rounds_played_threshold(0); },
         [] { EXPECT_EQ(Config::RefCodeInviteeRoundsPlayedThreshold(), 5); }},
        {"threshold -3 gives 5",
         [](Api::ClientConfig& c) { c.set_ref_code_invitee_rounds_played_threshold(-3); },
         [] { EXPECT_EQ(Config::RefCodeInviteeRoundsPlayedThreshold(), 5); }},
        {"no moments_config turns both switches off and keeps the level",
         [](Api::ClientConfig& c) { c.clear_moments_config(); },
         [] {
             EXPECT_FALSE(Config::MomentsEnabled());
             EXPECT_FALSE(Config::MomentsShadowMode());
             // The level is still the 12 of the first log-in, since a missing message touches the
             // two switches only.
             EXPECT_EQ(Config::MomentsUnlockLevel(), 12);
         }},
        {"no referral_config gives a disabled one", [](Api::ClientConfig& c) { c.clear_referral_config(); },
         [] {
             // The result is a config that says "disabled" and not null, so the earlier enabled
             // one with its amount of 3 doesn't linger.
             ASSERT_NE(Config::ReferralConfig(), nullptr);
             EXPECT_FALSE(Config::ReferralConfig()->is_enabled());
             EXPECT_EQ(Config::ReferralConfig()->eligibility_criteria_amount(), 0);
         }},
        {"no league info: ended yesterday, disabled, 30 minutes, unlock level kept",
         [](Api::ClientConfig& c) { c.clear_current_league_info(); },
         [] {
             EXPECT_FALSE(Config::IsLeaderboardEnabled());
             EXPECT_FALSE(Config::IsLeaderboardActive());
             // The end is set to a day ago, long past a 30-minute window, yet the time is exactly
             // 30. The extra minute that an ended league sent by the server receives is not added
             // here.
             EXPECT_EQ(Config::LeagueRewardingTime(), TimeSpan::FromMinutes(30));
             EXPECT_EQ(Config::NextLeagueDateEnd(), Start - TimeSpan::FromDays(1));
             EXPECT_EQ(Config::NextLeagueDateEnd()->Kind(), Core::DateTimeKind::Utc);
             // The level of the first log-in survives, unlike the other league values, which are
             // all replaced.
             EXPECT_EQ(Config::LeagueLevelUnlock(), 9);
         }},
        {"addressables_key is ignored once Bundles is set",
         [](Api::ClientConfig& c) { c.set_addressables_key("bundles-v2"); },
         [] { EXPECT_EQ(Config::Bundles(), "bundles-v1"); }},
        {"no multiplier_config clears the hide switch",
         [](Api::ClientConfig& c) { c.clear_multiplier_config(); },
         [] { EXPECT_FALSE(Config::MultiplierHideUntilUnlock()); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Without this reset a case would inherit the table, the league level or the bundle key
        // from the one before it.
        Config::ResetToDefaults();
        Api::AuthorizationResponse reply = FullReply();
        if (!test.firstLogIn) {
            // The unchanged reply goes in first, so that "kept" can be told from "default": a kept
            // league level is 9 and a kept table has three items.
            Config::SetClientConfig(&reply.configs());
        }
        // Changes the same reply that may just have been applied, so the second log-in differs
        // from the first in this one respect.
        test.change(*reply.mutable_configs());
        Config::SetClientConfig(&reply.configs());
        // A failed ASSERT inside the check leaves only that function, and the loop goes on with
        // the next case.
        test.check();
    }
}

// The full reply with an ended league whose window has passed (so the delayed rewarding time grows once
// when it is applied) and no addressables key (so Bundles stays open to the next reply).
Api::AuthorizationResponse FirstReply() {
    Api::AuthorizationResponse reply = FullReply();
    // Exactly one day before Start, far beyond the 45-minute window of the full reply. Applying it
    // once therefore gives a rewarding time of 46 minutes.
    reply.mutable_configs()->mutable_current_league_info()->set_end_date("2023-12-31T00:00:00.000Z");
    // The first key to arrive stays until a reset. With a key here, the second configuration could
    // not change Bundles.
    reply.mutable_configs()->clear_addressables_key();
    return reply;
}

// A valid configuration that, applied after FirstReply, changes every entry.
Api::ClientConfig OtherConfig() {
    // Switches that the full reply turns on are simply left out here, so they become false.
    // Left-out messages become null or their fallback, which also differs from the first reply.
    Api::ClientConfig c;
    c.set_game_websocket_url("wss://other.test.invalid/rooms");
    c.set_agora_channel("backstage");
    // Must be present, since a configuration without it is rejected, but it stays empty so that
    // the name change step goes from true to false.
    c.mutable_ftue();
    *c.add_multipliers() = Multiplier(1, "one", 0);
    *c.add_multipliers() = Multiplier(4, "x4", 2);
    c.set_rewarded_video_player_level_treshold(2);
    Api::LeaderboardInfo& league = *c.mutable_current_league_info();
    // Lies after Start while enabled is left unset. The league thus counts as active though
    // disabled, the reverse of the first reply, whose league is enabled but has ended. Both
    // entries change that way.
    league.set_end_date("2024-02-01T00:00:00.000Z");
    league.set_rewarding_duration(20);
    league.set_level_unlock(3);
    // Required like ftue. One field is set, and the games of the first reply are absent, so the
    // text of the entry differs.
    c.mutable_slots_config()->set_forced_minigame(true);
    c.set_banner_slider_seconds_delay(3);
    // Present with a level but without the switches, so that all three moments entries change:
    // both switches go off and the level goes from 12 to 5.
    c.mutable_moments_config()->set_unlock_level(5);
    c.set_rounds_till_login_prompt(9);
    c.set_ref_code_invitee_rounds_played_threshold(7);
    c.set_addressables_key("bundles-v2");
    return c;
}

// Cuts the text at its line breaks and drops whatever follows the last one. Snapshot ends each
// entry with a break, so nothing is lost: "a=1\nb=2\n" gives "a=1" and "b=2".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Secures the premise of the rejection tests. If an entry had the same value in both
// configurations, writing it before the rejection would go unnoticed there. A new entry in
// Snapshot therefore needs differing values in FirstReply and OtherConfig.
TEST_F(ClientConfigTest, TheOtherConfigurationChangesEveryEntry) {
    const Api::AuthorizationResponse first = FirstReply();
    Config::SetClientConfig(&first.configs());
    const std::vector<std::string> before = Lines(Snapshot());
    const Api::ClientConfig other = OtherConfig();
    Config::SetClientConfig(&other);
    const std::vector<std::string> after = Lines(Snapshot());
    // The loop indexes both lists with one counter, so differing lengths have to stop the test
    // first.
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_NE(before[i], after[i]);
    }
}

TEST_F(ClientConfigTest, ARejectedConfigurationChangesNothingAndNamesTheField) {
    // One row takes a valid configuration, breaks it in one place, and gives the message that must
    // name that place.
    struct Case {
        const char* name;
        std::function<void(Api::ClientConfig&)> change;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"no ftue", [](Api::ClientConfig& c) { c.clear_ftue(); }, "no ftue"},
        {"no slots_config", [](Api::ClientConfig& c) { c.clear_slots_config(); }, "no slots_config"},
        {"relative websocket address", [](Api::ClientConfig& c) { c.set_game_websocket_url("/socket"); },
         "game_websocket_url \"/socket\" is not an absolute URI"},
        {"empty websocket address", [](Api::ClientConfig& c) { c.clear_game_websocket_url(); },
         "game_websocket_url \"\" is not an absolute URI"},
        {"websocket address with a fragment",
         [](Api::ClientConfig& c) { c.set_game_websocket_url("wss://a/b#c"); },
         "game_websocket_url \"wss://a/b#c\" is not an absolute URI"},
        {"a repeated multiplier",
         [](Api::ClientConfig& c) {
             // Removes the valid items first, then adds 1, 2, 2. The two entries for 2 have
             // different names and levels, so it is the value alone that makes them a repeat.
             c.clear_multipliers();
             *c.add_multipliers() = Multiplier(1, "x1", 0);
             *c.add_multipliers() = Multiplier(2, "x2", 3);
             *c.add_multipliers() = Multiplier(2, "double", 5);
         },
         "multiplier 2 appears twice"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Config::ResetToDefaults();
        // The bad configuration is the one that would change every entry, with the case's fault.
        const Api::AuthorizationResponse first = FirstReply();
        Config::SetClientConfig(&first.configs());
        // The 45 minutes of the reply plus the one added for a league that is past its window.
        // This confirms that the state before the bad configuration is one that differs from the
        // defaults and from the 20 minutes it would bring.
        ASSERT_EQ(Config::LeagueDelayedRewardingTime(), TimeSpan::FromMinutes(46));
        const std::string before = Snapshot();

        Api::ClientConfig bad = OtherConfig();
        test.change(bad);
        try {
            Config::SetClientConfig(&bad);
            // Reached only when nothing was thrown. An exception of another type isn't caught
            // below and fails the test as well.
            ADD_FAILURE() << "not rejected";
        } catch (const InvalidClientConfigException& error) {
            EXPECT_EQ(std::string(error.what()),
                      std::string("Client configuration rejected: ") + test.message);
        }
        // Equality of the full text means that checking has to be finished before the first entry
        // is written. With a repeated multiplier, for instance, the address and the channel in the
        // same configuration are valid, and still neither may change.
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(ClientConfigTest, NoConfigurationAtAllIsRejected) {
    const Api::AuthorizationResponse first = FirstReply();
    Config::SetClientConfig(&first.configs());
    const std::string before = Snapshot();
    // A missing configuration is an error like a faulty one and doesn't reset the entries to their
    // defaults.
    EXPECT_THROW(Config::SetClientConfig(nullptr), InvalidClientConfigException);
    EXPECT_EQ(Snapshot(), before);
}

// Calls the table step on its own, without a surrounding configuration, so the step has to guard
// the table itself.
TEST_F(ClientConfigTest, FillMultiplierInformationKeepsTheTableOnAnEmptyOrRepeatingList) {
    Config::FillMultiplierInformation({Multiplier(1, "x1", 0), Multiplier(5, "x5", 2)});
    ASSERT_EQ(Config::MultipliersCardsItems().size(), 2u);

    // An empty list is accepted silently, while the repeated value below throws. Both leave the
    // two items in place.
    Config::FillMultiplierInformation({});
    EXPECT_EQ(Config::MultipliersCardsItems().size(), 2u);
    EXPECT_THROW(Config::FillMultiplierInformation({Multiplier(3, "a", 0), Multiplier(3, "b", 0)}),
                 InvalidClientConfigException);
    ASSERT_EQ(Config::MultipliersCardsItems().size(), 2u);
    // The name is checked besides the size, because a two-item list that was wrongly accepted
    // would have the same length.
    EXPECT_EQ(Config::MultipliersCardsItems()[1].name(), "x5");
}

// Always enabled and with unlock level 4, so the tests below vary only the end date and the length
// of the window.
Api::LeaderboardInfo League(const std::string& endDate, int rewardingMinutes) {
    Api::LeaderboardInfo info;
    info.set_end_date(endDate);
    info.set_rewarding_duration(rewardingMinutes);
    info.set_level_unlock(4);
    info.set_enabled(true);
    return info;
}

TEST_F(ClientConfigTest, AnEndedLeagueWhoseWindowHasPassedCreepsOneMinutePerCall) {
    // Ended 20 minutes before the clock's start, with a 10-minute rewarding window.
    const Api::LeaderboardInfo ended = League("2023-12-31T23:40:00.000Z", 10);
    // The league ended 20 minutes ago and its window lasted 10, so each call adds a minute to the
    // server's value: 11, 12 and 13.
    for (int call = 1; call <= 3; ++call) {
        Config::FillLeaderboardInformation(&ended);
        EXPECT_FALSE(Config::IsLeaderboardActive());
        EXPECT_EQ(Config::LeagueRewardingTime(), TimeSpan::FromMinutes(10 + call)) << "call " << call;
    }
    // A later log-in keeps the grown time.
    Api::AuthorizationResponse reply = FullReply();
    *reply.mutable_configs()->mutable_current_league_info() = ended;
    // The log-in goes through the same step and so counts as a fourth call, taking 13 to 14. Had
    // the grown time been dropped, the result would be 11.
    Config::SetClientConfig(&reply.configs());
    EXPECT_EQ(Config::LeagueRewardingTime(), TimeSpan::FromMinutes(14));

    // Inside the window (ended 5 minutes ago), and for a running league, the time is the server's again.
    const Api::LeaderboardInfo rewarding = League("2023-12-31T23:55:00.000Z", 10);
    // Five minutes have passed out of ten, so the window is still open. The growth from the
    // earlier calls is discarded and 14 falls back to 10.
    Config::FillLeaderboardInformation(&rewarding);
    EXPECT_EQ(Config::LeagueRewardingTime(), TimeSpan::FromMinutes(10));
    EXPECT_EQ(Config::LeagueDelayedRewardingTime(), TimeSpan::FromMinutes(10));
    const Api::LeaderboardInfo running = League("2024-01-02T00:00:00.000Z", 20);
    // The end lies a day ahead. The server's 20 minutes apply to both entries, and no growth is
    // left over from the ended league.
    Config::FillLeaderboardInformation(&running);
    EXPECT_TRUE(Config::IsLeaderboardActive());
    EXPECT_EQ(Config::LeagueRewardingTime(), TimeSpan::FromMinutes(20));
    EXPECT_EQ(Config::LeagueDelayedRewardingTime(), TimeSpan::FromMinutes(20));
}

// A date that can't be read must not stop the client. Unlike a faulty field in the rejection tests
// it leads to a warning, with the leagues switched off.
TEST_F(ClientConfigTest, AMalformedEndDateDisablesTheLeaguesWithAWarning) {
    const Api::LeaderboardInfo running = League("2024-01-02T00:00:00.000Z", 10);
    Config::FillLeaderboardInformation(&running);
    // Makes sure the leagues are on at first, so that the check in the loop shows a change and not
    // the default.
    ASSERT_TRUE(Config::IsLeaderboardEnabled());

    // A date without a time, a time without milliseconds, and a word. The second looks valid, but
    // the dates accepted in these tests carry a fraction such as ".000".
    for (const char* endDate : {"2024-01-02", "2024-01-02T00:00:00Z", "tomorrow"}) {
        SCOPED_TRACE(endDate);
        // Forgets earlier output, so the warning found below belongs to this date.
        console.Clear();
        const Api::LeaderboardInfo malformed = League(endDate, 10);
        Config::FillLeaderboardInformation(&malformed);
        EXPECT_FALSE(Config::IsLeaderboardEnabled());
        EXPECT_FALSE(Config::IsLeaderboardActive());
        // The fallback of 30 minutes replaces the 10 that was sent, as it does when no league
        // information arrives. The unlock level is still 4.
        EXPECT_EQ(Config::LeagueRewardingTime(), TimeSpan::FromMinutes(30));
        EXPECT_EQ(Config::LeagueLevelUnlock(), 4);
        EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Warning, endDate));
    }
}

// Changes single entries after a log-in, as other parts of the client may do, and checks that the
// setters store copies.
TEST_F(ClientConfigTest, LaterWritersChangeTheirEntriesThroughSetters) {
    const Api::AuthorizationResponse reply = FullReply();
    Config::SetClientConfig(&reply.configs());

    Config::SetIsNeedToShowReferralButton(false);
    // A default message has is_enabled false, which replaces the enabled config of the reply.
    Api::ReferralConfig off;
    Config::SetReferralConfig(&off);
    Api::BingoHallConfig hall;
    hall.set_name("Other hall");
    Config::SetBingoHallConfig(&hall);
    // Alters the caller's message after the call. The entry must keep "Other hall", so it can't
    // refer to the object that was passed in.
    hall.set_name("changed after");
    // The arguments are the enabled switch, the shadow switch and the unlock level, each chosen so
    // that the checks below can tell them apart.
    Config::UpdateMomentsConfig(false, true, 20);

    EXPECT_FALSE(Config::IsNeedToShowReferralButton());
    EXPECT_FALSE(Config::ReferralConfig()->is_enabled());
    EXPECT_EQ(Config::BingoHallConfig()->name(), "Other hall");
    EXPECT_FALSE(Config::MomentsEnabled());
    EXPECT_TRUE(Config::MomentsShadowMode());
    EXPECT_EQ(Config::MomentsUnlockLevel(), 20);
    // Null is allowed here and clears the entry, in contrast to SetClientConfig, which throws on
    // null.
    Config::SetBingoHallConfig(nullptr);
    EXPECT_EQ(Config::BingoHallConfig(), nullptr);
}

}  // namespace
}  // namespace Tovak::Framework
