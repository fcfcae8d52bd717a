/*
 * Checks the log-in service's decisions against a scripted session: which road a start takes, how
 * failures are shown, retried and reported, how referral codes are checked and when the age gate
 * locks. A test queues the session's answers and sets preferences or switches, then starts the
 * service through the shared parts. It moves the driver by frames or seconds and closes pop-ups
 * itself, since retries and the return to the screen hang on both. The results are read from the
 * fakes' call lists, the stored data and the captured log.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/login/AgeGateData.h"
#include "app/testing/AppLogCapture.h"
#include "app/tests/LogInServiceParts.h"
#include "framework/Config.h"
#include "framework/api/SessionExceptions.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "net/testing/FakeApplicationApiService.h"
#include "platform/logging/GlobalContext.h"
#include "platform/tasks/OperationCanceledException.h"

namespace Tovak::Application {
namespace {

using Framework::Config;

// A session whose stored method, device switches and log-in answers the test sets. Each log-in takes the
// next queued failure (null for a success); once none is left, log-ins succeed.
class ScriptedSession final : public Net::Testing::FakeApplicationApiService {
public:
    // A value here sends the start down the silent road; empty leaves the choice to the switches
    // and the first-log-in mark.
    std::optional<Net::LogInMethod> storedMethod;
    Net::DeviceConfigData deviceConfig;
    // Taken from the front, one for each log-in, whatever its method.
    std::vector<std::exception_ptr> outcomes;
    // "silent", or the method's name and the referral code.
    std::vector<std::string> logIns;
    // How often the service asked for the token data to be dropped.
    int cleared = 0;

    std::optional<Net::LogInMethod> LoggedInWith() const override { return storedMethod; }
    Rx::Observable<Net::DeviceConfigData> FetchDeviceConfig() override {
        return Rx::Observable<>::Return(deviceConfig);
    }
    Rx::Observable<Rx::Unit> LogIn(std::optional<Net::LogInMethod> method, std::string code) override {
        // Recorded before the outcome is looked up, so failed attempts count too. A guest without
        // a code gives "guest " with its trailing space, which the expected lists repeat.
        logIns.push_back(method ? std::string(Net::LogInTypeName(*method)) + " " + code : "silent");
        if (!outcomes.empty()) {
            std::exception_ptr next = outcomes.front();
            outcomes.erase(outcomes.begin());
            if (next != nullptr) {
                // The failure arrives as the stream's error, not as an exception out of the call,
                // so it goes through the service's error handling for the stream.
                return Rx::Observable<>::Throw<Rx::Unit>(next);
            }
        }
        return Rx::Observable<>::ReturnUnit();
    }
    void ClearTokenData() override {
        // The method goes with the token, so a start after a clearing no longer finds a silent
        // road.
        storedMethod.reset();
        ++cleared;
    }
};

// A plain runtime_error is none of the session's own exception types, so the service treats it as
// an unknown failure: the "LogInFail" pop-up and a report.
std::exception_ptr Failure(const char* message = "The server answered 500") {
    return std::make_exception_ptr(std::runtime_error(message));
}

class LogInServiceTest : public ::testing::Test {
protected:
    // The configuration is static. The reset keeps an endpoint or an age gate set by one test out
    // of the next, and it comes after the service has stopped using them.
    ~LogInServiceTest() override {
        parts.Stop();
        Config::ResetToDefaults();
    }

    void Start() { parts.Start(session, storage); }
    // The start's loads and the frame after the device configuration.
    void Settle() { driver.StepFrames(5); }
    void Seconds(double seconds) { driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    // Starts on the log-in screen: a player who logged in before, no stored method.
    void StartOnTheScreen() {
        // With the mark at 0 and no single-screen log-in, the start would log in as a guest by
        // itself and the screen would not appear.
        parts.preferences->SetInt(LogInService::FirstLogInKey, 1);
        Start();
        Settle();
        ASSERT_EQ(parts.methodsShown, 1);
        // Set back so that a test counts only the showings it causes itself.
        parts.methodsShown = 0;
    }
    // The same with the age gate switched on once the start installed the defaults.
    Framework::PlatformPublicClientConfig StartWithTheAgeGate() {
        parts.preferences->SetInt(LogInService::FirstLogInKey, 1);
        Start();
        Framework::PlatformPublicClientConfig gate;
        // Only the switch changes; the age limit, the attempts and the lock time keep the defaults
        // of the struct.
        gate.AgeGate = true;
        Config::SetPlatformPublicClientConfig(gate);
        Settle();
        // Handed back so that a test can call IsAgeGateLocked with the very limits the service
        // works with.
        return gate;
    }
    // A reference to the fake's own list, so tests can clear it between cases.
    std::vector<std::string>& Shown() { return parts.popUps->shown; }

    // Declared first, so it already captures while the other members are built and still does
    // while they are torn down.
    Testing::AppLogCapture log;
    Core::TestDriver driver;
    // Takes the driver by reference, so the driver must stay declared above it.
    Testing::LogInServiceParts parts{driver};
    std::shared_ptr<ScriptedSession> session = std::make_shared<ScriptedSession>();
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
};

// First match wins: a stored method, the bypass, a first run without the single-screen log-in, the screen.
TEST_F(LogInServiceTest, TheRoadIsChosenByTheStoredMethodTheDeviceSwitchesAndTheFirstLogIn) {
    struct Case {
        std::optional<Net::LogInMethod> stored;
        bool bypass;
        bool singleScreen;
        int firstLogIn;
        std::vector<std::string> logIns;
    };
    // The rows set later conditions against earlier ones. The first has the bypass on and still
    // logs in silently; the second has the single screen on and a mark of 1, and the bypass still
    // makes it a guest log-in. The last two reach the screen for different reasons: the mark
    // alone, then the switch alone.
    const std::vector<Case> cases{
        {Net::LogInMethod::Facebook, true, false, 0, {"silent"}},
        {std::nullopt, true, true, 1, {"guest "}},
        {std::nullopt, false, false, 0, {"guest "}},
        {std::nullopt, false, false, 1, {}},
        {std::nullopt, false, true, 0, {}},
    };
    for (const Case& c : cases) {
        // New parts for each row, so preferences and call lists start empty; only the driver and
        // the storage are shared. They stop themselves at the end of each pass.
        Testing::LogInServiceParts fresh{driver};
        session = std::make_shared<ScriptedSession>();
        session->storedMethod = c.stored;
        session->deviceConfig.LogInBypass = c.bypass;
        session->deviceConfig.SingleScreenLogIn = c.singleScreen;
        fresh.preferences->SetInt(LogInService::FirstLogInKey, c.firstLogIn);
        fresh.Start(session, storage);
        driver.StepFrames(5);
        const std::string label = ::testing::PrintToString(c.logIns);
        EXPECT_EQ(session->logIns, c.logIns) << label;
        // No expected log-in means the screen, and the remaining checks follow from that one fact.
        const bool screen = c.logIns.empty();
        EXPECT_EQ(fresh.methodsShown, screen ? 1 : 0) << label;
        EXPECT_EQ(fresh.LoggedIn(), !screen) << label;
        EXPECT_EQ(fresh.Registered(), screen) << label;
        if (!screen) {
            // A road without the screen only raises the loading screen. A visit to the log-in
            // screen lowers it first, which would put a false in front.
            EXPECT_EQ(fresh.loading->calls, std::vector<bool>{true}) << label;
            // The silent and guest rows that began with 0 are marked as well, so the next start
            // without a stored method goes to the screen.
            EXPECT_EQ(fresh.preferences->GetInt(LogInService::FirstLogInKey), 1) << label;
            EXPECT_EQ(fresh.webShop->calls, std::vector<std::string>{"LoadConfig"}) << label;
            EXPECT_EQ(fresh.unlockables->loads, 1) << label;
        }
    }
    EXPECT_FALSE(log.HasLineContaining("Log-in preparation"));
}

TEST_F(LogInServiceTest, ASilentLogInThatFailsTwiceClearsTheTokenAndShowsTheScreen) {
    session->storedMethod = Net::LogInMethod::Device;
    // Exactly two failures: a third attempt would succeed, and LoggedIn would give it away.
    session->outcomes = {Failure(), Failure()};
    Start();
    Settle();
    EXPECT_EQ(session->logIns, std::vector<std::string>{"silent"});
    EXPECT_EQ(Shown(), std::vector<std::string>{"LogInFail"});
    // The retry waits for the pop-up, then 3 s.
    Seconds(5);
    EXPECT_EQ(session->logIns.size(), 1u);
    parts.ClosePopUps();
    Seconds(2.9);
    EXPECT_EQ(session->logIns.size(), 1u);
    // 3.1 s after the closing in all, so the retry falls between 2.9 and 3.1 s.
    Seconds(0.2);
    EXPECT_EQ(session->logIns, (std::vector<std::string>{"silent", "silent"}));
    // The second failure has opened its pop-up, and the screen waits until that is closed.
    EXPECT_EQ(parts.methodsShown, 0);
    parts.ClosePopUps();
    // Two frames are enough this time: after the second failure there is no further wait of three
    // seconds.
    driver.StepFrames(2);
    EXPECT_EQ(session->cleared, 1);
    EXPECT_EQ(parts.methodsShown, 1);
    EXPECT_TRUE(parts.Registered());
    EXPECT_FALSE(parts.LoggedIn());
    EXPECT_TRUE(log.HasLineContaining("Retrying (1) connection..."));
    // Logged for the second failure too, although that one leads to the screen and not to another
    // attempt.
    EXPECT_TRUE(log.HasLineContaining("Retrying (2) connection..."));
    EXPECT_TRUE(log.HasLineContaining("INFO|Silent login failed, showing user a regular login screen."));
}

TEST_F(LogInServiceTest, TheDeviceRoadRetriesThreeSecondsAfterEachPopUpWithoutEnd) {
    // No stored method and no first-log-in mark, so the start goes down the guest road. Three
    // failures are queued, and the fourth attempt succeeds.
    session->outcomes = {Failure(), Failure(), Failure()};
    Start();
    Settle();
    for (std::size_t attempt = 1; attempt <= 3; ++attempt) {
        EXPECT_EQ(session->logIns.size(), attempt);
        parts.ClosePopUps();
        Seconds(2.9);
        EXPECT_EQ(session->logIns.size(), attempt);
        Seconds(0.2);
    }
    // The first attempt and one retry for each of the three closed pop-ups. The silent road would
    // have given up after two.
    EXPECT_EQ(session->logIns.size(), 4u);
    driver.StepFrames(3);
    EXPECT_TRUE(parts.LoggedIn());
    EXPECT_EQ(parts.methodsShown, 0);
}

TEST_F(LogInServiceTest, AReferralCodeIsEmptyOrSixToTenCharactersAndCheckedBeforeSending) {
    StartOnTheScreen();
    // Pop-ups now close as soon as they open, so a refusal is back on the screen within the two
    // frames below.
    parts.popUps->result = Rx::Observable<>::ReturnUnit();
    // Both edges of the range from each side: 5 is refused, 6 and 10 pass, 11 is refused. The
    // empty code passes because a referral is optional.
    const std::vector<std::pair<std::string, bool>> codes{
        {"abcde", false}, {"abcdef", true}, {"abcdefghij", true}, {"abcdefghijk", false}, {"", true}};
    for (const auto& [code, valid] : codes) {
        // One service serves all the codes, so the records of the code before must go first.
        session->logIns.clear();
        Shown().clear();
        parts.methodsShown = 0;
        parts.service->LogInAsGuest(code);
        driver.StepFrames(2);
        if (valid) {
            EXPECT_EQ(session->logIns, std::vector<std::string>{"guest " + code}) << code;
            EXPECT_TRUE(Shown().empty()) << code;
        } else {
            // The code is checked before the session is called, so a refused one does not even
            // appear as an attempt.
            EXPECT_TRUE(session->logIns.empty()) << code;
            EXPECT_EQ(Shown(),
                      std::vector<std::string>{
                          "Error: Warning, You entered an invalid referral code. Please try again, OK"})
                << code;
            EXPECT_EQ(parts.methodsShown, 1) << code;
            // The refusal does not register the back key again.
            EXPECT_FALSE(parts.Registered()) << code;
        }
    }
}

TEST_F(LogInServiceTest, EachFailureShowsItsOwnPopUpAndOnlyAnUnknownOneIsReported) {
    StartOnTheScreen();
    // Local already, so the expected text is the same date without a conversion.
    const Core::DateTime end = Core::DateTime(2027, 1, 1, 12, 0, 0, Core::DateTimeKind::Local);
    struct Case {
        std::exception_ptr failure;
        std::vector<std::string> shown;
        bool reported;
    };
    // A required restart has its own exception type but is handled like an unknown failure, with
    // the general pop-up and a report. The lowest possible date shows that a ban's end is passed
    // on as it is. A cancellation gives neither a pop-up nor a report.
    const std::vector<Case> cases{
        {std::make_exception_ptr(Framework::ForceUpdateRequiredException()), {"ForceUpdate"}, false},
        {std::make_exception_ptr(Framework::RestartRequiredException()), {"LogInFail"}, true},
        {std::make_exception_ptr(Framework::ServerMaintenanceException(end)),
         {"Maintenance: " + end.ToIsoString()},
         false},
        {std::make_exception_ptr(Framework::PlayerBannedException(Core::DateTime::MinValue())),
         {"Banned: " + Core::DateTime::MinValue().ToIsoString()},
         false},
        {std::make_exception_ptr(Framework::LocationBlockedException("Not here")),
         {"LocationBlocked: Not here"},
         false},
        {std::make_exception_ptr(Tasks::OperationCanceledException()), {}, false},
        {Failure(), {"LogInFail"}, true},
    };
    for (const Case& c : cases) {
        Shown().clear();
        parts.http->requests.clear();
        parts.methodsShown = 0;
        // One failure for each round. It must be used up here, or the next round would start with
        // it.
        session->outcomes = {c.failure};
        // Reports are at most one a second.
        Seconds(1.1);
        parts.service->LogInByFacebook("");
        driver.StepFrames(2);
        const std::string label = ::testing::PrintToString(c.shown);
        // Unregistered while a pop-up is open; a cancellation shows none and registers again at once.
        EXPECT_EQ(parts.Registered(), c.shown.empty()) << label;
        EXPECT_EQ(Shown(), c.shown) << label;
        EXPECT_EQ(parts.http->requests.size(), c.reported ? 1u : 0u) << label;
        // With a pop-up open the screen is not back yet, so the count is 0. After a cancellation
        // it is back already, so the count is 1.
        EXPECT_EQ(parts.methodsShown, c.shown.empty() ? 1 : 0) << label;
        // After a cancellation nothing waits for this, and the count below stays at 1. In the
        // other cases it is what brings the screen back.
        parts.ClosePopUps();
        driver.StepFrames(1);
        EXPECT_EQ(parts.methodsShown, 1) << label;
        EXPECT_TRUE(parts.Registered()) << label;
        // One pair for each log-in: the waiting screen goes up with the choice and comes down when
        // the log-in ends, also when it fails.
        EXPECT_EQ(parts.transparent->waitingCalls, (std::vector<bool>{true, false})) << label;
        parts.transparent->waitingCalls.clear();
    }
    EXPECT_FALSE(parts.LoggedIn());
}

TEST_F(LogInServiceTest, TwoFailuresWithinASecondSendOneReportWithoutAnyToken) {
    // Set before the start because the report's address is this endpoint with "events/log" added.
    Config::ApiEndpointUri = "https://api.test/";
    StartOnTheScreen();
    parts.popUps->result = Rx::Observable<>::ReturnUnit();
    session->outcomes = {Failure("first"), Failure("second"), Failure("third")};
    Seconds(1.1);
    parts.service->LogInAsGuest("");
    driver.StepFrames(2);
    // The second failure comes about half a second after the first, inside the one-second limit,
    // so its report is dropped and not sent later.
    Seconds(0.5);
    parts.service->LogInAsGuest("");
    driver.StepFrames(2);
    ASSERT_EQ(parts.http->requests, std::vector<std::string>{"POST https://api.test/events/log"});
    // The ordered form keeps the keys as they were written. The plain json type would sort them,
    // and the check of their order below would mean nothing.
    const nlohmann::ordered_json report = nlohmann::ordered_json::parse(parts.http->postedJson.at(0));
    std::vector<std::string> keys;
    for (const auto& [key, value] : report.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Message", "StackTrace", "DeviceId", "DeviceModel", "Platform",
                                              "FacebookToken", "AppleSignInToken", "Idfa", "Version"}));
    EXPECT_EQ(report["Message"], "first");
    // Empty text, not null, unlike the two tokens below.
    EXPECT_EQ(report["StackTrace"], "");
    EXPECT_TRUE(report["FacebookToken"].is_null());
    EXPECT_TRUE(report["AppleSignInToken"].is_null());
    // The device's identifier serves for both fields.
    EXPECT_EQ(report["Idfa"], report["DeviceId"]);
    // Indented.
    EXPECT_NE(parts.http->postedJson.at(0).find("\n  \"Message\""), std::string::npos);
    // About 1.5 s since the report that was sent, so the third failure gets through and makes the
    // total two.
    Seconds(1);
    parts.service->LogInAsGuest("");
    driver.StepFrames(2);
    EXPECT_EQ(parts.http->requests.size(), 2u);
}

TEST_F(LogInServiceTest, TheAgeGateRefusesSeventeenThenLocksForFourHoursAndEighteenResets) {
    StartWithTheAgeGate();
    // The gate stands in front of the methods, so none are shown until an age is accepted.
    EXPECT_EQ(parts.ageGates, std::vector<std::string>{"99"});
    EXPECT_EQ(parts.methodsShown, 0);

    // A first refusal only informs: the text names no waiting time and the gate comes back
    // unlocked.
    parts.service->SubmitAge(17);
    EXPECT_EQ(Shown(),
              std::vector<std::string>{"Info: ATTENTION, Sorry you do not meet age requirement to play, Ok"});
    driver.StepFrames(1);
    // The gate is raised again although no one has closed the pop-up.
    EXPECT_EQ(parts.ageGates, (std::vector<std::string>{"99", "99"}));
    parts.service->SubmitAge(18);
    driver.StepFrames(1);
    EXPECT_EQ(parts.methodsShown, 1);
    std::optional<AgeGateData> stored = storage->Load<AgeGateData>("AgeGateData");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->Age, 18);
    // The accepted age wipes out the earlier refusal. Without that, the next single refusal would
    // already be the second and would lock.
    EXPECT_EQ(stored->FailedAttemptsCount, 0);

    // The count goes from 0 to 1 to 2, and the second refusal locks. Each of them opens a pop-up,
    // so only the last text is compared below.
    parts.service->SubmitAge(17);
    parts.service->SubmitAge(17);
    driver.StepFrames(1);
    EXPECT_EQ(
        Shown().back(),
        "Info: ATTENTION, Sorry, you do not meet the age requirement to play.  You can retry in 4 hours, if "
        "you made a mistake, Close");
    EXPECT_EQ(parts.ageGates.back(), "99 locked");
    stored = storage->Load<AgeGateData>("AgeGateData");
    EXPECT_EQ(stored->FailedAttemptsCount, 2);
    // The time of the last answer is stored in whole seconds.
    EXPECT_EQ(stored->LastAttemptTimestamp, std::floor(stored->LastAttemptTimestamp));
    // The lock alone does not quit the application; closing its pop-up does.
    EXPECT_FALSE(parts.application.IsQuitting());
    parts.ClosePopUps();
    EXPECT_TRUE(parts.application.IsQuitting());
}

TEST_F(LogInServiceTest, AStoredLockShowsItsRemainingTimeAndQuitsWhenClosedWhileLocked) {
    AgeGateData data;
    data.Age = 16;
    data.FailedAttemptsCount = 2;
    // One hour into a lock of four, so three hours remain. The frames of the start take a fraction
    // off, which is why the pop-up reads 02:59:59.
    data.SetLastAttemptTime(driver.Clock().UtcNow() - Core::TimeSpan::FromSeconds(3600));
    // Stored before the start, which is when the service reads it.
    storage->Store("AgeGateData", std::optional<AgeGateData>(data));
    const Framework::PlatformPublicClientConfig gate = StartWithTheAgeGate();
    EXPECT_EQ(parts.ageGates, std::vector<std::string>{"99 locked"});
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0],
              "Info: ATTENTION, Sorry, you have used your tries of passing age validation. You can try "
              "again in  02:59:59, Close");
    // The open pop-up's text counts down.
    driver.RunFor(Core::TimeSpan::FromSeconds(1));
    // Asked first because calling an empty function would throw. The fake keeps the function, and
    // each call works the text out anew from the clock.
    ASSERT_TRUE(parts.popUps->lastCountdownText);
    EXPECT_EQ(parts.popUps->lastCountdownText(),
              "Sorry, you have used your tries of passing age validation. You can try again in  02:59:58");
    parts.ClosePopUps();
    EXPECT_TRUE(parts.application.IsQuitting());
    // The lock runs out four hours after the last answer.
    EXPECT_TRUE(IsAgeGateLocked(data, gate, driver.Clock().UtcNow()));
    // The clock is just over an hour past the last answer, so three more hours reach just beyond
    // the four and the lock is over.
    EXPECT_FALSE(
        IsAgeGateLocked(data, gate, driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(3 * 3600)));
}

TEST_F(LogInServiceTest, TheDefaultConfigurationShowsTheMethodsWhateverTheGateHolds) {
    AgeGateData data;
    data.Age = 12;
    // Data that would matter if the gate were on: an age under the limit and more refusals than
    // the two that lock. StartOnTheScreen leaves the gate at its default, which is off.
    data.FailedAttemptsCount = 5;
    data.SetLastAttemptTime(driver.Clock().UtcNow());
    storage->Store("AgeGateData", std::optional<AgeGateData>(data));
    StartOnTheScreen();
    EXPECT_TRUE(parts.ageGates.empty());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(LogInServiceTest, TheOtherChoicesAndTheBackKey) {
    StartOnTheScreen();
    // The code has a valid length, so it is not what keeps this log-in from starting. The screen
    // is raised again within the call, with no frame in between.
    parts.service->LogInWithApple("abcdef");
    EXPECT_EQ(parts.methodsShown, 1);
    parts.service->LogInByPhoneNumber("");
    EXPECT_TRUE(log.HasLineContaining("Log-in by phone number is not implemented"));
    // Neither choice got as far as the session.
    EXPECT_TRUE(session->logIns.empty());

    parts.closables->PressBack();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Exit: "});
    // The back key only asks. The test runs the action given to the pop-up, as a confirming player
    // would, and that quits.
    parts.popUps->lastConfirmAction();
    EXPECT_TRUE(parts.application.IsQuitting());
}

TEST_F(LogInServiceTest, AScreenChoiceLogsInRefreshesTheInventoryAndFinishes) {
    StartOnTheScreen();
    parts.service->LogInWithGoogle("abcdefg");
    driver.StepFrames(3);
    EXPECT_EQ(session->logIns, std::vector<std::string>{"google abcdefg"});
    // One refresh of the inventory, asked for with true.
    EXPECT_EQ(parts.inventory->updates, std::vector<bool>{true});
    EXPECT_TRUE(parts.LoggedIn());
    // Lowered when the log-in screen appeared, raised again once the log-in had succeeded.
    EXPECT_EQ(parts.loading->calls, (std::vector<bool>{false, true}));
}

TEST_F(LogInServiceTest, AScheduledFacebookLogInStartsOnTheScreenWithoutACode) {
    // Scheduled before the start. StartOnTheScreen still sees the screen once, so the log-in
    // begins from there and does not replace it.
    parts.facebook->forceLogInScheduled = true;
    StartOnTheScreen();
    driver.StepFrames(2);
    // The schedule is used up, so a later visit to the screen would not start this log-in again.
    EXPECT_FALSE(parts.facebook->forceLogInScheduled);
    EXPECT_EQ(session->logIns, std::vector<std::string>{"facebook "});
    EXPECT_TRUE(parts.LoggedIn());
}

TEST_F(LogInServiceTest, TheStartSendsTheFirstSplashOnceAndMarksTheLogInScreen) {
    Start();
    Settle();
    // Drops the service but keeps preferences and storage, so the second start is that of a
    // returning player.
    parts.Stop();
    Start();
    Settle();
    const std::vector<std::string> events = log.Analytics();
    int splashes = 0;
    int loadingStarts = 0;
    for (const std::string& event : events) {
        // Compared by its beginning only, so whatever follows the name does not matter; the
        // loading event must match as a whole.
        splashes += event.rfind("first_splash_shown", 0) == 0 ? 1 : 0;
        loadingStarts += event == "loading_start, [[game_place: login_screen]]" ? 1 : 0;
    }
    // Two starts, one splash: the first start's mark outlasts the service, while the loading event
    // is sent by both.
    EXPECT_EQ(splashes, 1);
    EXPECT_EQ(loadingStarts, 2);
    EXPECT_EQ(Logging::GlobalContext::Get("host_id"), Logging::PropertyValue(std::string("None")));
}

}  // namespace
}  // namespace Tovak::Application
