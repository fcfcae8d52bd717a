/*
 * Sends analytics events through the real logging configuration and checks what arrives at the
 * attribution SDK, at Firebase and at the backend. An event goes from AnalyticsEvent::Send to the
 * analytics logger and on to the three appenders; the first two end in SDK fakes, the third in
 * posts to the scripted server. The fixture puts this chain together and resets the process-wide
 * state around each test. Backend posts need a log-in whose reply allows them, so most tests start
 * with LogIn, and UseFreshSdks follows where the SDK records must hold the test's own events
 * alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string_view>

#include "app/analytics/AnalyticsAppenders.h"
#include "app/analytics/AwsAnalyticsService.h"
#include "app/analytics/FirebaseAnalyticsService.h"
#include "app/tests/ShellSessionTest.h"
#include "framework/Config.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/analytics/testing/FakeAnalyticsSdk.h"
#include "platform/attribution/testing/FakeAttributionSdk.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"

namespace Tovak::Application {
namespace {

using Framework::AnalyticsData;
using Framework::AnalyticsEvent;
using Framework::AnalyticsHook;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The release wiring of the sinks: every analytics event reaches the three of them (and the test's memory).
constexpr const char* SinksConfiguration = R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%message"/></appender>
  <appender name="AppsFlyer" type="AppsFlyerAnalyticsAppender"/>
  <appender name="Firebase" type="FirebaseAnalyticsAppender"/>
  <appender name="Aws" type="AwsAnalyticsAppender"/>
  <logger name="default" level="ALL"><appender-ref ref="memory"/></logger>
  <logger name="analytics" level="ANALYTICS">
    <appender-ref ref="memory"/><appender-ref ref="AppsFlyer"/><appender-ref ref="Firebase"/><appender-ref ref="Aws"/>
  </logger>
</logging>)";

class AnalyticsSinksTest : public Testing::ShellSessionTest {
protected:
    // The order matters. The static service state and the global context are cleared first, so
    // that nothing from an earlier test reaches this one. The appenders are registered before the
    // configuration is read, because it refers to them by type name. The endpoint is set to the
    // scripted server before the backend service is made, so that posts go there.
    AnalyticsSinksTest() {
        console.Clear();
        AwsAnalyticsService::ResetForTests();
        Logging::GlobalContext::Clear();
        Framework::Config::ApiEndpointUri = server.BaseUrl();
        RegisterAnalyticsAppenders(attribution, firebase);
        logScope.emplace(SinksConfiguration, nullptr, &driver.Clock());
        log = logScope->Appender<Logging::MemoryAppender>("memory");
        aws = std::make_shared<AwsAnalyticsService>(session);
        aws->Initialize();
        firebaseService.Initialize();
        server.Script("/analytics/events/",
                      {Net::Testing::ScriptStep::Answer(Net::Testing::ScriptedReply::Json(200, "{}"))});
    }
    ~AnalyticsSinksTest() override {
        // A test may already have disposed the service and let go of it, so aws can be null here.
        // The resets below undo static state that would otherwise carry over to the next test in
        // the process.
        if (aws) {
            aws->Dispose();
            aws.reset();
        }
        AwsAnalyticsService::ResetForTests();
        Logging::GlobalContext::Clear();
        Framework::Config::ResetToDefaults();
    }

    // The parameter hides the inherited list of the same name, which is why the last line goes
    // through this. That list must have an entry by then, since back() on an empty vector is
    // undefined; the log-in therefore has to run first.
    void LogIn(bool sendAnalyticsToBackend) {
        Api::AuthorizationResponseV2 reply =
            Net::Testing::Authorized("t", "p1", Now() + Core::TimeSpan::FromDays(1));
        reply.mutable_authorization_response()->set_send_analytics_to_backend(sendAnalyticsToBackend);
        AnswerLogIn(server, reply);
        LogInAsGuest();
        // What the composition's session settings do with the reply's switch.
        AwsAnalyticsService::SetSendAnalyticsToBackend(this->sendAnalyticsToBackend.back());
    }
    // New SDK fakes, so that what the log-in sent is not among their records.
    void UseFreshSdks() {
        // Registering alone would leave the current configuration with appenders made for the old
        // fakes, so the logging scope is built again too, and log is fetched from the new one. The
        // server is not renewed: its list still holds the posts made before this call.
        attribution = std::make_shared<Attribution::FakeAttributionSdk>();
        firebase = std::make_shared<Analytics::FakeAnalyticsSdk>();
        RegisterAnalyticsAppenders(attribution, firebase);
        logScope.emplace(SinksConfiguration, nullptr, &driver.Clock());
        log = logScope->Appender<Logging::MemoryAppender>("memory");
    }
    // The event names posted to the backend, in order.
    std::vector<std::string> Posted() {
        // Lets pending requests reach the server before its list is read; without it a post still
        // on its way would be missed.
        driver.PumpIo();
        std::vector<std::string> names;
        for (const auto& request : server.RequestsTo("/analytics/events/")) {
            names.push_back(nlohmann::ordered_json::parse(request.body)["EventName"]);
        }
        return names;
    }
    // The body of the last post of the event; empty when there is none.
    std::string PostedBody(const std::string& eventName) {
        driver.PumpIo();
        std::string body;
        for (const auto& request : server.RequestsTo("/analytics/events/")) {
            if (nlohmann::ordered_json::parse(request.body)["EventName"] == eventName) {
                // No early exit: a later match overwrites an earlier one, which leaves the last
                // body.
                body = request.body;
            }
        }
        return body;
    }
    std::vector<std::string> AttributionNames() const {
        std::vector<std::string> names;
        for (const auto& sent : attribution->Events()) {
            names.push_back(sent.name);
        }
        return names;
    }
    std::vector<std::string> FirebaseNames() const {
        std::vector<std::string> names;
        for (const auto& logged : firebase->Events()) {
            names.push_back(logged.name);
        }
        return names;
    }

    // The sinks' console lines, kept off the terminal.
    Framework::LogCapture console;
    std::shared_ptr<Attribution::FakeAttributionSdk> attribution =
        std::make_shared<Attribution::FakeAttributionSdk>();
    std::shared_ptr<Analytics::FakeAnalyticsSdk> firebase = std::make_shared<Analytics::FakeAnalyticsSdk>();
    // Declared after firebase because it is initialized from it. It keeps the fake it was given
    // here; UseFreshSdks replaces only the one the appenders use.
    FirebaseAnalyticsService firebaseService{firebase};
    std::shared_ptr<AwsAnalyticsService> aws;
};

TEST_F(AnalyticsSinksTest, EachSinkLeavesOutItsListAndTheAttributionSinkPassesSomeOnlyAtLevelOne) {
    LogIn(true);
    // The server's list runs from the start of the test, so the posts made up to here are counted
    // and cut off again below.
    const std::size_t before = Posted().size();
    UseFreshSdks();

    AnalyticsEvent::Send(AnalyticsHook::first_splash_shown);
    // The same event is sent at level 1 and at level 2. The attribution sink takes only the first,
    // so its list has tut_step1_welcome once, while Firebase and the backend have it twice. Of the
    // five sends, low_balance_coins_0 reaches none of the three.
    Logging::GlobalContext::Set("player_level", std::int64_t{1});
    AnalyticsEvent::Send(AnalyticsHook::tut_step1_welcome);
    Logging::GlobalContext::Set("player_level", std::int64_t{2});
    AnalyticsEvent::Send(AnalyticsHook::tut_step1_welcome);
    AnalyticsEvent::Send(AnalyticsHook::low_balance, AnalyticsData{{"type", "coins"}});
    AnalyticsEvent::Send(AnalyticsHook::low_balance_coins_0);

    EXPECT_THAT(AttributionNames(), ElementsAre("first_splash_shown", "tut_step1_welcome", "low_balance"));
    EXPECT_THAT(FirebaseNames(), ElementsAre("tut_step1_welcome", "tut_step1_welcome", "low_balance"));
    // Each sink echoes what it takes on a debug line, which the release configuration (INFO and above) leaves
    // out; it goes to the logger, not straight to the console.
    for (const char* line : {"DEBUG|Appending event to AppsFlyer: first_splash_shown",
                             "DEBUG|Appending event to Firebase: tut_step1_welcome",
                             "DEBUG|Appending event to AWS: low_balance"}) {
        EXPECT_THAT(log->Texts(), ::testing::Contains(::testing::StartsWith(line)));
    }
    EXPECT_FALSE(console.Contains("Appending event to"));
    std::vector<std::string> posted = Posted();
    posted.erase(posted.begin(), posted.begin() + static_cast<std::ptrdiff_t>(before));
    // Compared without regard to order, as each event is a request of its own; the test of the
    // event held before log-in checks the order through the log.
    EXPECT_THAT(posted,
                ::testing::UnorderedElementsAre("tut_step1_welcome", "tut_step1_welcome", "low_balance"));
}

TEST_F(AnalyticsSinksTest, APurchaseTakesEachSinksOwnNames) {
    LogIn(true);
    UseFreshSdks();
    // With the context empty, the six context keys have no value, and each sink shows that in its
    // own way: an empty string for attribution, null for the backend, and no parameter at all for
    // Firebase.
    Logging::GlobalContext::Clear();
    AnalyticsEvent::Send(AnalyticsHook::store_playfab_transaction_confirmed,
                         AnalyticsData{{"price", 4.99}, {"currency", "USD"}, {"shop_transaction_id", "T-1"}});

    // One price of 4.99 comes out under different names: af_revenue and usd_price for attribution,
    // value for Firebase, and an unchanged price for the backend. The size is asserted first
    // because the lines below index the first event.
    ASSERT_EQ(attribution->Events().size(), 1u);
    EXPECT_EQ(attribution->Events()[0].name, "af_purchase");
    EXPECT_THAT(attribution->Events()[0].values,
                ElementsAre(std::pair<std::string, std::string>{"host_id", ""},
                            std::pair<std::string, std::string>{"player_level", ""},
                            std::pair<std::string, std::string>{"client_version", ""},
                            std::pair<std::string, std::string>{"os", ""},
                            std::pair<std::string, std::string>{"room_name", ""},
                            std::pair<std::string, std::string>{"round_rule", ""},
                            std::pair<std::string, std::string>{"af_revenue", "4.99"},
                            std::pair<std::string, std::string>{"af_currency", "USD"},
                            std::pair<std::string, std::string>{"shop_transaction_id", "T-1"},
                            std::pair<std::string, std::string>{"usd_price", "4.99"}));
    ASSERT_EQ(firebase->Events().size(), 1u);
    EXPECT_EQ(firebase->Events()[0].name, "purchase");
    EXPECT_THAT(firebase->Events()[0].parameters,
                ElementsAre(Analytics::AnalyticsParameter{"value", 4.99},
                            Analytics::AnalyticsParameter{"currency", std::string("USD")},
                            Analytics::AnalyticsParameter{"transaction_id", std::string("T-1")}));
    // The body is compared as text, so the order of the keys and the way numbers are written are
    // part of what is checked; EventName comes last.
    EXPECT_EQ(PostedBody("store_playfab_transaction_confirmed"),
              R"({"host_id":null,"player_level":null,"client_version":null,"os":null,"room_name":null,)"
              R"("round_rule":null,"price":4.99,"currency":"USD","shop_transaction_id":"T-1",)"
              R"("EventName":"store_playfab_transaction_confirmed"})");
}

TEST_F(AnalyticsSinksTest, ContextKeysComeFirstAndDataReplacesThemInPlace) {
    LogIn(true);
    UseFreshSdks();
    Logging::GlobalContext::Clear();
    // Sent with neither context nor data, so Firebase has no parameters to pass and logs the event
    // by its name alone, which byName shows.
    AnalyticsEvent::Send(AnalyticsHook::login_bonus_reward);
    Logging::GlobalContext::Set("player_level", std::int64_t{7});
    // The data lists coins_previous_balance before room_name, yet room_name comes out first,
    // because it fills the place the context keeps for that key. The bool becomes the text True
    // for Firebase but stays a JSON true for the backend.
    AnalyticsEvent::Send(
        AnalyticsHook::coins_balance_changed,
        AnalyticsData{{"coins_previous_balance", 1200}, {"room_name", "Hall"}, {"won", true}});

    ASSERT_EQ(firebase->Events().size(), 2u);
    EXPECT_TRUE(firebase->Events()[0].byName);
    EXPECT_THAT(firebase->Events()[1].parameters,
                ElementsAre(Analytics::AnalyticsParameter{"player_level", std::int64_t{7}},
                            Analytics::AnalyticsParameter{"room_name", std::string("Hall")},
                            Analytics::AnalyticsParameter{"coins_previous_balance", std::int64_t{1200}},
                            Analytics::AnalyticsParameter{"won", std::string("True")}));
    EXPECT_EQ(PostedBody("login_bonus_reward"),
              R"({"host_id":null,"player_level":null,"client_version":null,"os":null,"room_name":null,)"
              R"("round_rule":null,"EventName":"login_bonus_reward"})");
    EXPECT_EQ(
        PostedBody("coins_balance_changed"),
        R"({"host_id":null,"player_level":7,"client_version":null,"os":null,"room_name":"Hall",)"
        R"("round_rule":null,"coins_previous_balance":1200,"won":true,"EventName":"coins_balance_changed"})");
}

TEST_F(AnalyticsSinksTest, AnEventBeforeTheLogInIsPostedAheadOfTheFirstOneAfterIt) {
    AnalyticsEvent::Send(AnalyticsHook::funnel_login_splash_shown);
    // Before the log-in the event is held back and not lost; the first event after the log-in
    // sends it on.
    EXPECT_THAT(Posted(), IsEmpty());
    LogIn(true);
    AnalyticsEvent::Send(AnalyticsHook::store_visit);
    const std::vector<std::string> posted = Posted();
    // This matcher ignores order, so the order is read from the log below, where the JSON body
    // follows the fixed prefix of each line.
    EXPECT_THAT(posted, ::testing::IsSupersetOf({"funnel_login_splash_shown", "store_visit"}));
    // Sent in that order, each as its own request.
    std::vector<std::string> sent;
    constexpr std::string_view awsLine = "INFO|Logging event to AWS: ";
    for (const std::string& line : LogTexts()) {
        if (line.starts_with(awsLine)) {
            sent.push_back(nlohmann::ordered_json::parse(line.substr(awsLine.size()))["EventName"]);
        }
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"funnel_login_splash_shown", "store_visit"}));
    EXPECT_EQ(posted.size(), sent.size());
    // The first event after the log-in has emptied the cache.
    AnalyticsEvent::Send(AnalyticsHook::store_visit);
    // Exactly one more post: had the held event stayed in the cache, it would be sent again and
    // the count would rise by two.
    EXPECT_EQ(Posted().size(), posted.size() + 1);
}

TEST_F(AnalyticsSinksTest, NothingIsPostedWhenTheReplyTurnsBackendAnalyticsOff) {
    // Sent ahead of the log-in so that the switch is tested on a held event as well as on the new
    // one that follows.
    AnalyticsEvent::Send(AnalyticsHook::funnel_login_splash_shown);
    LogIn(false);
    AnalyticsEvent::Send(AnalyticsHook::store_visit);
    EXPECT_THAT(Posted(), IsEmpty());
}

TEST_F(AnalyticsSinksTest, TheAnalyticsUserIsSetAtTheFirstEventAfterLogInAndWhenThePlayerChanges) {
    EXPECT_TRUE(firebase->IsCollectionEnabled());
    AnalyticsEvent::Send(AnalyticsHook::store_visit);
    // An event without a logged-in player sets no user.
    EXPECT_THAT(firebase->UserIds(), IsEmpty());
    LogIn(true);
    AnalyticsEvent::Send(AnalyticsHook::store_visit);
    // The second event has the same player, so the id is not set again and the list keeps one
    // entry.
    AnalyticsEvent::Send(AnalyticsHook::store_visit);
    EXPECT_THAT(firebase->UserIds(), ElementsAre("p1"));
    // Changes the player without a new log-in; the sink notices at the next event, not at this
    // call.
    Framework::Config::SetPlayerId("p2");
    AnalyticsEvent::Send(AnalyticsHook::store_visit);
    EXPECT_THAT(firebase->UserIds(), ElementsAre("p1", "p2"));
}

TEST_F(AnalyticsSinksTest, WithoutAnInstanceTheBackendSinkWarnsAndDrops) {
    // Both steps are needed to leave the sink without a service: Dispose ends it and reset drops
    // the fixture's pointer. The appender stays in the configuration, so the event still reaches
    // it and ends in the warning.
    aws->Dispose();
    aws.reset();
    AnalyticsEvent::Send(AnalyticsHook::store_visit);
    EXPECT_THAT(Posted(), IsEmpty());
    const std::vector<std::string> lines = LogTexts();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "WARN|Can't send event store_visit. AWS Analytics Service is not initialized"),
              lines.end());
}

}  // namespace
}  // namespace Tovak::Application
