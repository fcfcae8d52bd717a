/*
 * Checks analytics events from their names to their arrival at the appenders. The first tests pin
 * the hook numbering, the data key texts, the context keys and the text form without any logging.
 * The AnalyticsSendTest cases send through a configured logger and look at the result twice: as
 * the logged object in the memory appender, and as the flat parameters gathered by
 * ParameterAppender. Those cases share static state (the gathered parameters, the global
 * properties and the preferences pointer), which is why the fixture's set-up and tear-down matter.
 */
#include "framework/analytics/AnalyticsEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "framework/analytics/AnalyticsDataKeys.h"
#include "framework/tests/LogFixture.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/logging/Appender.h"
#include "platform/logging/AppenderRegistry.h"

namespace Tovak::Framework {
namespace {

using ::testing::ElementsAre;

TEST(AnalyticsHookTest, HooksAreNumberedFromZeroWithTheirListedNames) {
    // The hooks run from 0 to 315, so the count is one more than the last value in the table
    // below.
    EXPECT_EQ(AnalyticsHookCount, 316u);
    struct Case {
        AnalyticsHook hook;
        int value;
        std::string_view name;
    };
    // Samples from the start, the middle and the very end: a hook inserted or removed in between
    // shifts the numbers after it and shows up here. Names are compared letter by letter, as they
    // stand.
    const Case cases[] = {
        {AnalyticsHook::tut_step1_welcome, 0, "tut_step1_welcome"},
        {AnalyticsHook::level_up, 72, "level_up"},
        {AnalyticsHook::error_popup, 136, "error_popup"},
        {AnalyticsHook::retention_day, 138, "retention_day"},
        {AnalyticsHook::ball_delay_occured, 200, "ball_delay_occured"},
        {AnalyticsHook::pull_tab_token_balance_change, 315, "pull_tab_token_balance_change"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.hook), c.value) << c.name;
        EXPECT_EQ(ToString(c.hook), c.name);
    }
    // A set drops repeats, so its size equals the count only if no two hooks share a name.
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < AnalyticsHookCount; ++i) {
        const auto hook = static_cast<AnalyticsHook>(i);
        names.insert(ToString(hook));
        // The round trip also fails for a hook without a name of its own, since its text could not
        // lead back to it.
        EXPECT_EQ(ParseAnalyticsHook(ToString(hook)), hook);
    }
    EXPECT_EQ(names.size(), AnalyticsHookCount);
    // The first number past the last hook has an empty name instead of failing.
    EXPECT_EQ(ToString(static_cast<AnalyticsHook>(316)), "");
    // Parsing is case-sensitive: this differs from a listed hook in its capitals alone.
    EXPECT_EQ(ParseAnalyticsHook("Level_Up"), std::nullopt);
}

// Puts an underscore before each capital except a leading one and lowers the letters:
// "CoinsAmount" becomes "coins_amount". Digits get no underscore, so "Reel1Result" becomes
// "reel1_result", and its real text "reel_1_result" has to be listed as an exception.
std::string ByNamingRule(std::string_view name) {
    std::string value;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The cast to unsigned char is required by the <cctype> functions, whose behaviour is
        // undefined for negative values other than EOF.
        if (i > 0 && std::isupper(static_cast<unsigned char>(name[i])) != 0) {
            value += '_';
        }
        value += static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    }
    return value;
}

TEST(AnalyticsDataKeysTest, EveryKeyFollowsTheNamingRuleButTheListedExceptions) {
    // Maps a constant's name to its text wherever the rule gives something else: "LogInType" would
    // give "log_in_type" and "AutoPlay" would give "auto_play". A new key needs an entry here only
    // if it departs from the rule.
    const std::map<std::string_view, std::string_view> exceptions{
        {"InviteButtonType", "button_type"},
        {"PlayerId", "user_id"},
        {"OperatingSystem", "os"},
        {"DoubleDaubBoosterAmount", "double_booster_amount"},
        {"TripleDaubBoosterAmount", "triple_booster_amount"},
        {"MomentsPackIds", "pack_ids"},
        {"MomentsAlbumId", "album_id"},
        {"MomentsSetId", "set_id"},
        {"MomentsPackId", "pack_id"},
        {"MomentsPackStars", "pack_stars"},
        {"MomentsPackType", "pack_type"},
        {"MomentsPacksAmount", "packs_amount"},
        {"MomentsTransactionId", "transaction_id"},
        {"MomentsCardIds", "card_ids"},
        {"MomentsCardStars", "card_stars"},
        {"MomentsCardTypes", "card_types"},
        {"MomentsCardAmounts", "card_amounts"},
        {"MomentsCardsAmount", "cards_amount"},
        {"MomentsMaxStars", "max_stars"},
        {"MomentsCardsSets", "cards_sets"},
        {"MomentsAction", "action"},
        {"LogInType", "login_type"},
        {"PlayerOldName", "old_player_name"},
        {"PlayerNewName", "new_player_name"},
        {"BingoBadPrevented", "prevented"},
        {"CardPrefix", "card_"},
        {"Reel1Result", "reel_1_result"},
        {"Reel2Amount", "reel_2_amount"},
        {"Reel2Result", "reel_2_result"},
        {"RewardType", "type"},
        {"SlotNumber", "slot_num"},
        {"StorePurchaseCompleted", "transaction_completed"},
        {"StorePurchaseTypeRegular", "store_purchase_regular"},
        {"StorePurchaseTypePending", "store_purchase_pending"},
        {"ShopItemPrice", "price"},
        {"ShopItemUsdPrice", "usd_price"},
        {"ShopItemCurrency", "currency"},
        {"ShopPurchaseLimit", "purchase_limit"},
        {"ShopRemainingPurchaseLimit", "remaining_purchase_limit"},
        {"ShopResolution", "resolution"},
        {"ShopRestoreStatus", "restore_status"},
        {"BingoHallCode", "code_used"},
        {"BannerPriority", "priority"},
        {"BannerOfferTime", "offer_time"},
        {"BannerRemainingOfferTime", "remaining_offer_time"},
        {"PushNotificationsId", "push_notification_id"},
        {"PushNotificationsEnabled", "push_enabled"},
        {"PushNotificationsError", "push_error"},
        {"PostFtueStepShown", "step_shown"},
        {"PostFtueIsShowNow", "is_show"},
        {"PostFtueLiveShow", "live_show"},
        {"PostFtueNoShow", "no_show"},
        {"HostModeHostId", "host_id"},
        {"LeaderboardScorePointsAmount", "score_points_amount"},
        {"LeaderboardPlacement", "placement"},
        {"LeaderboardLeague", "league"},
        {"FanfareType", "win_type"},
        {"IsAutoPlay", "is_auto"},
        {"FreeSpinsCount", "free_spin_count"},
        {"FreeSpinsResult", "free_spin_result"},
        {"LeaguesUnlockStepType", "step_type"},
        {"CollectionsItem", "collection_item"},
        {"CollectionsSet", "collection_set"},
        {"PopupType", "crm_popup_type"},
        {"ButtonName", "buton_name"},
        {"ButtonCredits", "credits_buton"},
        {"ButtonGiftCard", "giftcard_buton"},
        {"InitialRequiredTime", "inital_required_time"},
        {"AutoPlay", "autoplay"},
        {"AutoBuy", "autobuy"},
    };
    // A name listed twice would be dropped silently by the map; the fixed size reveals that before
    // the comparison starts.
    ASSERT_EQ(exceptions.size(), 70u);
    EXPECT_EQ(AnalyticsDataKeys::All.size(), 234u);
    // Counts the exceptions actually met. If a constant is renamed or removed, its entry matches
    // nothing and the count falls short of the map's size at the end.
    std::size_t excepted = 0;
    for (const auto& [name, value] : AnalyticsDataKeys::All) {
        if (auto found = exceptions.find(name); found != exceptions.end()) {
            EXPECT_EQ(value, found->second) << name;
            ++excepted;
        } else {
            EXPECT_EQ(value, ByNamingRule(name)) << name;
        }
    }
    EXPECT_EQ(excepted, exceptions.size());
    // Literal checks that depend neither on the rule nor on the table: one regular key and two
    // listed ones.
    EXPECT_EQ(AnalyticsDataKeys::CoinsAmount, "coins_amount");
    EXPECT_EQ(AnalyticsDataKeys::ButtonName, "buton_name");
    EXPECT_EQ(AnalyticsDataKeys::InitialRequiredTime, "inital_required_time");
}

TEST(AnalyticsEventTest, CallerKeysComeBeforeTheMandatoryOnes) {
    // The order is part of the expectation, as vectors compare element by element.
    const std::vector<std::string> mandatory{"host_id", "player_level", "client_version",
                                             "os",      "room_name",    "round_rule"};
    // Leaving the caller's keys out and passing an empty list must give the same result.
    EXPECT_EQ(AnalyticsEvent(AnalyticsHook::round_join).ContextKeys, mandatory);
    EXPECT_EQ(AnalyticsEvent(AnalyticsHook::round_join, std::vector<std::string>{}).ContextKeys, mandatory);
    // ElementsAre checks the order as well, so the caller's key has to be the first.
    EXPECT_THAT(AnalyticsEvent(AnalyticsHook::round_join, std::vector<std::string>{"round_id"}).ContextKeys,
                ElementsAre("round_id", "host_id", "player_level", "client_version", "os", "room_name",
                            "round_rule"));
    // A mandatory key given again is there twice.
    EXPECT_EQ(AnalyticsEvent(AnalyticsHook::round_join, std::nullopt, {"os"}).ContextKeys.size(), 7u);
}

TEST(AnalyticsEventTest, TextFormShowsTheHookAndEveryEntryInOrder) {
    EXPECT_EQ(AnalyticsEvent(AnalyticsHook::level_up, AnalyticsData{{"level", 5}}).ToString(),
              "level_up, [[level: 5]]");
    // An event without data still prints its brackets.
    EXPECT_EQ(AnalyticsEvent(AnalyticsHook::loading_start).ToString(), "loading_start, []");
    // One entry for each kind of value: text, fraction, boolean, time and an integer too large for
    // 32 bits. The expected text fixes how each is printed, such as True with a capital and the
    // time in UTC with milliseconds.
    const AnalyticsData data{{"popup", "SomethingWentWrong"},
                             {"price", 4.99},
                             {"is_auto", true},
                             {"time", Core::DateTime(638'396'640'000'000'000, Core::DateTimeKind::Utc)},
                             {"balance", std::int64_t{9'000'000'000}}};
    EXPECT_EQ(AnalyticsEvent(AnalyticsHook::error_popup, data).ToString(),
              "error_popup, [[popup: SomethingWentWrong][price: 4.99][is_auto: True]"
              "[time: 2024-01-01T00:00:00.000Z][balance: 9000000000]]");
}

TEST(AnalyticsEventTest, RetentionDayHooks) {
    // Days 0, 3 and 7 have hooks of their own; 8, past the last of these, and the negative day
    // fall back to the general hook.
    const std::pair<int, AnalyticsHook> cases[] = {
        {0, AnalyticsHook::retention_day0}, {3, AnalyticsHook::retention_day3},
        {7, AnalyticsHook::retention_day7}, {8, AnalyticsHook::retention_day},
        {-1, AnalyticsHook::retention_day},
    };
    for (const auto& [day, hook] : cases) {
        EXPECT_EQ(AnalyticsEvent::GetRetentionDayHook(day), hook) << day;
    }
}

// Builds its parameters as the analytics appenders do: each context key with the property's value now,
// then the data, which replaces a context entry of the same key.
class ParameterAppender final : public Logging::Appender {
public:
    // Static because the logging system creates the appender from its type name in the
    // configuration, so the tests hold no pointer to it. The list outlives a single test and is
    // emptied in SetUp.
    static inline std::vector<std::map<std::string, std::string>> sent;

protected:
    void Append(const Logging::LoggingEvent& event) override {
        // A message that does not hold an AnalyticsEvent gives null and is passed over.
        const auto* analytics = event.message.As<AnalyticsEvent>();
        if (analytics == nullptr) {
            return;
        }
        std::map<std::string, std::string> parameters{{"name", std::string(ToString(analytics->Hook))}};
        for (const std::string& key : analytics->ContextKeys) {
            // A context key with no property set adds no parameter at all, not even an empty one.
            if (auto value = Logging::GlobalContext::Get(key)) {
                parameters[key] = Logging::PropertyText(*value);
            }
        }
        // Runs after the context loop on purpose: assigning to the same key is what lets the data
        // win.
        if (analytics->Data) {
            for (const auto& [key, value] : analytics->Data->Entries()) {
                parameters[key] = value.ToString();
            }
        }
        sent.push_back(parameters);
    }
};

// Both appenders hang on the one logger, so each event sent is seen by both and their lists can be
// compared by index.
constexpr std::string_view kAnalyticsConfig = R"(<logging>
  <appender name="memory" type="MemoryAppender"/>
  <appender name="parameters" type="ParameterAppender"/>
  <logger name="analytics" level="ANALYTICS"><appender-ref ref="memory"/><appender-ref ref="parameters"/></logger>
</logging>)";

class AnalyticsSendTest : public Testing::LogTest {
protected:
    void SetUp() override {
        LogTest::SetUp();
        // Registered before the configuration is applied, because the configuration refers to the
        // appender by this name.
        Logging::AppenderRegistry::Register<ParameterAppender>("ParameterAppender");
        ParameterAppender::sent.clear();
        memory = ConfigureMemory(kAnalyticsConfig);
    }
    void TearDown() override {
        // The preferences given to the event class are locals of a test body and are already
        // destroyed when this runs, so the pointer must not stay for the next test.
        AnalyticsEvent::UsePreferences(nullptr);
        LogTest::TearDown();
    }

    std::vector<std::optional<AnalyticsValue>> ActionCounts() const {
        std::vector<std::optional<AnalyticsValue>> counts;
        for (const auto& entry : memory->Entries()) {
            const AnalyticsEvent& event = *entry.event.message.As<AnalyticsEvent>();
            const AnalyticsValue* count = event.Data ? event.Data->Find("action_count") : nullptr;
            counts.push_back(count ? std::optional(*count) : std::nullopt);
        }
        return counts;
    }

    // Set by ConfigureMemory in SetUp; its entries are in the order of sending.
    std::shared_ptr<Logging::MemoryAppender> memory;
};

TEST_F(AnalyticsSendTest, TheEventReachesTheAppenderAsTheObjectAndPropertiesAreReadWhenAppended) {
    // Of the context keys the first event asks for, only room_name and player_level are given a
    // property here; round_id and the remaining mandatory keys have none.
    Logging::GlobalContext::Set("room_name", std::string("Sunrise Hall"));
    Logging::GlobalContext::Set("player_level", std::int64_t{12});
    // The data repeats the context key room_name, so the first parameters must show "from data"
    // and not "Sunrise Hall".
    AnalyticsEvent::Send(AnalyticsHook::round_join, AnalyticsData{{"room_name", "from data"}, {"cards", 2}},
                         {"round_id"});
    // Changed between the two sends: the second event must carry the new hall, while player_level,
    // left alone, is still 12.
    Logging::GlobalContext::Set("room_name", std::string("Moon Hall"));
    AnalyticsEvent::Send(AnalyticsHook::lobby_enter);

    // An ASSERT, since the entries are indexed below and a short list would be read past its end.
    ASSERT_EQ(memory->Entries().size(), 2u);
    const auto& logged = memory->Entries()[0].event;
    EXPECT_EQ(logged.level, Log::AnalyticsLevel());
    EXPECT_EQ(logged.loggerName, "analytics");
    const AnalyticsEvent* event = logged.message.As<AnalyticsEvent>();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Hook, AnalyticsHook::round_join);
    // The text form holds the data alone; the context values appear only in the parameters.
    EXPECT_EQ(memory->Entries()[0].text, "round_join, [[room_name: from data][cards: 2]]");

    ASSERT_EQ(ParameterAppender::sent.size(), 2u);
    // Comparing whole maps also proves absence: round_id and host_id had no property, so they must
    // not appear.
    EXPECT_EQ(
        ParameterAppender::sent[0],
        (std::map<std::string, std::string>{
            {"name", "round_join"}, {"room_name", "from data"}, {"player_level", "12"}, {"cards", "2"}}));
    EXPECT_EQ(ParameterAppender::sent[1],
              (std::map<std::string, std::string>{
                  {"name", "lobby_enter"}, {"room_name", "Moon Hall"}, {"player_level", "12"}}));
}

TEST_F(AnalyticsSendTest, SendLimitedCountsPerHookAcrossAReopenedPreferencesFile) {
    Core::TempDirectory directory;
    const auto file = directory / "preferences.json";
    {
        // This store lives only inside the block, so it is gone before the file is opened again
        // and the counts can carry over only through the file.
        Engine::PreferencesStore preferences(file);
        AnalyticsEvent::UsePreferences(&preferences);
        AnalyticsEvent::SendLimited(1, AnalyticsHook::first_real_money_purchase);
        // The counter is added after the caller's data, hence [rating: 5][action_count: 1] in the
        // expected text. The limit of 3 is used up in steps: two sends here and one after
        // reopening.
        AnalyticsEvent::SendLimited(3, AnalyticsHook::rate_app, AnalyticsData{{"rating", 5}});
        AnalyticsEvent::SendLimited(3, AnalyticsHook::rate_app);
    }
    Engine::PreferencesStore reopened(file);
    // Must follow the reopening at once, because the pointer given earlier refers to a store that
    // no longer exists.
    AnalyticsEvent::UsePreferences(&reopened);
    // The limit of 1 was reached before the file was reopened, so this sends nothing.
    AnalyticsEvent::SendLimited(1, AnalyticsHook::first_real_money_purchase);
    AnalyticsEvent::SendLimited(3, AnalyticsHook::rate_app);
    // The fourth rate_app call against a limit of 3, so it is dropped too; of six calls in all,
    // four texts remain.
    AnalyticsEvent::SendLimited(3, AnalyticsHook::rate_app);

    EXPECT_THAT(memory->Texts(),
                ElementsAre("first_real_money_purchase, [[action_count: 1]]",
                            "rate_app, [[rating: 5][action_count: 1]]", "rate_app, [[action_count: 2]]",
                            "rate_app, [[action_count: 3]]"));
    // Each counter is kept under the hook's name. The dropped calls did not raise it: the values
    // stop at the limits 1 and 3.
    EXPECT_EQ(reopened.GetInt("first_real_money_purchase"), 1);
    EXPECT_EQ(reopened.GetInt("rate_app"), 3);
}

TEST_F(AnalyticsSendTest, SendLimitedRefusesDataThatAlreadyCountsAndNeedsPreferences) {
    Core::TempDirectory directory;
    Engine::PreferencesStore preferences(directory / "preferences.json");
    AnalyticsEvent::UsePreferences(&preferences);
    // action_count is the key SendLimited adds itself, so data that already has it is refused with
    // an exception.
    EXPECT_THROW(AnalyticsEvent::SendLimited(5, AnalyticsHook::rate_app, AnalyticsData{{"action_count", 9}}),
                 std::invalid_argument);
    // The refusal must come before any effect: nothing was logged, and no counter was started that
    // would use up one of the five sends.
    EXPECT_TRUE(memory->Entries().empty());
    EXPECT_FALSE(preferences.HasKey("rate_app"));

    // With no preferences there is nowhere to count, and the call then sends nothing and does not
    // throw.
    AnalyticsEvent::UsePreferences(nullptr);
    AnalyticsEvent::SendLimited(5, AnalyticsHook::rate_app);
    EXPECT_TRUE(memory->Entries().empty());
}

}  // namespace
}  // namespace Tovak::Framework
