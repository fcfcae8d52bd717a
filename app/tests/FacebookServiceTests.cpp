/*
 * Tests FacebookService on a scripted SDK, a fake key-value storage, a fake URL opener and the
 * driver's clock. Most tests activate the service first, then script an SDK answer, push one step
 * through Run() and read the service's state, the SDK's counters or the log. Sharing works without
 * activation and depends on time: the messenger address is opened first, and the web sharer
 * follows unless a long frame shows that another app took over. The sync flag in Config is static,
 * so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "app/signin/FacebookErrorException.h"
#include "app/signin/FacebookService.h"
#include "app/testing/AppLogCapture.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "platform/core/TestDriver.h"
#include "platform/native/UrlPolicy.h"
#include "platform/native/testing/FakeUrlOpener.h"
#include "platform/rx/testing/Recorder.h"
#include "platform/signin/testing/FakeFacebookSdk.h"
#include "platform/tasks/OperationCanceledException.h"

namespace Tovak::Application {
namespace {

using Core::TimeSpan;
using Rx::Unit;
using Rx::Testing::Recorder;
using SignIn::FacebookAccessToken;
using SignIn::FacebookResult;

class FacebookServiceTest : public ::testing::Test {
protected:
    FacebookServiceTest() {
        // The flag outlives the fixture, so it is set here and again in the destructor; otherwise
        // the log-in test, which turns it on, would change the permissions asked for in later
        // tests.
        Framework::Config::IsFacebookSyncEnabled = false;
        sdk->SetAccessToken({"fb-access-secret", "fb-42", driver.Clock().UtcNow().AddHours(1)});
        // A default result is neither cancelled nor failed, so log-ins succeed until a test
        // scripts another answer.
        sdk->SetLogInResult(FacebookResult{});
        FacebookSettings settings;
        settings.appId = "app-7";
        service = std::make_shared<FacebookService>(sdk, storage, opener, settings, driver.Loop());
        service->Initialize();
    }
    ~FacebookServiceTest() override {
        service->Dispose();
        Framework::Config::IsFacebookSyncEnabled = false;
    }

    // Runs the step to its end and gives what it ended with: "" for one value, else the error's text.
    std::string Run(const Rx::Observable<Unit>& step) {
        Recorder<Unit> recorder;
        recorder.Watch(step);
        // Three frames have to be enough for a step; one that is still running afterwards fails
        // the expectation below.
        driver.StepFrames(3);
        EXPECT_TRUE(recorder.Ended());
        if (!recorder.errors.empty()) {
            // The text goes back to the caller, while the exception itself is kept for tests that
            // check its type. A later successful run does not clear it.
            lastError = recorder.lastError;
            return recorder.errors[0];
        }
        // A stream that completes with no value or with several gives "values: 0" or "values: 2",
        // which fails a comparison with the empty text.
        return recorder.values.size() == 1 ? std::string()
                                           : "values: " + std::to_string(recorder.values.size());
    }

    Core::TestDriver driver;
    // Takes the driver's clock, so it has to stay below the driver.
    Testing::AppLogCapture log{&driver.Clock()};
    std::shared_ptr<SignIn::FakeFacebookSdk> sdk = std::make_shared<SignIn::FakeFacebookSdk>();
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    // The messenger scheme is the one named to the policy; the https address of the web sharer is
    // opened without an entry here.
    std::shared_ptr<Native::FakeUrlOpener> opener =
        std::make_shared<Native::FakeUrlOpener>(Native::UrlPolicy({"fb-messenger"}));
    std::shared_ptr<FacebookService> service;
    std::exception_ptr lastError;
};

TEST_F(FacebookServiceTest, ActivationInitialisesOnceAndEveryResumeActivatesAgain) {
    EXPECT_EQ(Run(service->ActivateFacebook()), "");
    EXPECT_EQ(sdk->InitCount(), 1);
    EXPECT_EQ(sdk->ActivationCount(), 1);
    EXPECT_EQ(Run(service->ActivateFacebook()), "");
    EXPECT_EQ(sdk->InitCount(), 1);
    // Two calls and one resume make three activations, while the initialisation count stays at 1.
    driver.Loop().Pause();
    driver.Loop().Resume();
    EXPECT_EQ(sdk->ActivationCount(), 3);
    service->Dispose();
    driver.Loop().Pause();
    driver.Loop().Resume();
    EXPECT_EQ(sdk->ActivationCount(), 3) << "the resume subscription ends with the service";
    // Brings the service back up, so the fixture's destructor disposes an initialised service as
    // in the other tests.
    service->Initialize();
}

TEST_F(FacebookServiceTest, TheLogInAsksForTheFriendsPermissionOnlyWithSyncAndLinksTheDeviceOnce) {
    EXPECT_EQ(Run(service->ActivateFacebook()), "");
    EXPECT_EQ(Run(service->LogInWithReadPermissions()), "");
    // The flag is changed between two log-ins of the same service, which shows that it is read at
    // the log-in and not fixed at construction.
    Framework::Config::IsFacebookSyncEnabled = true;
    // A second user logs in on the same device. The token and the profile address follow that
    // user, while the linked device id keeps the first one.
    sdk->SetAccessToken({"other-token", "fb-99", driver.Clock().UtcNow().AddHours(1)});
    EXPECT_EQ(Run(service->LogInWithReadPermissions()), "");
    ASSERT_EQ(sdk->LogIns().size(), 2u);
    EXPECT_EQ(sdk->LogIns()[0], (std::vector<std::string>{"public_profile", "email"}));
    EXPECT_EQ(sdk->LogIns()[1], (std::vector<std::string>{"public_profile", "email", "user_friends"}));
    EXPECT_TRUE(log.HasLineContaining(
        "WARN|Facebook Login with read permissions [public_profile, email, user_friends]"));

    EXPECT_EQ(service->DeviceUserId(), "fb-42") << "the first linked user stays";
    // The id is stored as a JSON string, hence the quotes inside the text.
    EXPECT_EQ(storage->texts.at("DeviceFacebookUserId"), "\"fb-42\"");
    EXPECT_EQ(service->AccessToken(), "other-token");
    EXPECT_EQ(service->UserProfileUrl(), "facebook://fb-99/picture?type=large");

    // A new service on the same storage shows that the link is read back from there: the SDK's
    // current token belongs to fb-99, yet the id is fb-42.
    auto reloaded =
        std::make_shared<FacebookService>(sdk, storage, opener, FacebookSettings{}, driver.Loop());
    reloaded->Initialize();
    EXPECT_EQ(reloaded->DeviceUserId(), "fb-42");
    reloaded->Dispose();
    // The first token contains the word "secret", so a log line with that word would mean the
    // token had been written out.
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }
}

TEST_F(FacebookServiceTest, AnswersPassTheAdapter) {
    EXPECT_EQ(Run(service->ActivateFacebook()), "");
    FacebookResult cancelled;
    cancelled.cancelled = true;
    sdk->SetLogInResult(cancelled);
    // The returned text is ignored, because a cancellation is recognised by the type kept in
    // lastError.
    Run(service->LogInWithReadPermissions());
    EXPECT_THROW(std::rethrow_exception(lastError), Tasks::OperationCanceledException);
    EXPECT_FALSE(service->IsLoggedIn());

    FacebookResult failed;
    failed.error = "Network unreachable";
    sdk->SetLogInResult(failed);
    EXPECT_EQ(Run(service->LogInWithReadPermissions()), "Network unreachable");
    EXPECT_THROW(std::rethrow_exception(lastError), FacebookErrorException);
    EXPECT_EQ(service->DeviceUserId(), "") << "nothing is linked without a log-in";
    // Without an error text the exception supplies this fixed message.
    EXPECT_STREQ(FacebookErrorException(std::nullopt).what(), "Result is null");
}

TEST_F(FacebookServiceTest, OnlyATokenLivingPastFiveSecondsIsRefreshed) {
    EXPECT_EQ(Run(service->ActivateFacebook()), "");
    sdk->SetLoggedIn(true);
    sdk->SetRefreshResult(FacebookResult{});
    // Read once for all cases, so the token lives count from this moment although frames run in
    // between. The 5.5 second case leaves half a second above the limit for those frames.
    const Core::DateTime now = driver.Clock().UtcNow();
    struct Case {
        TimeSpan life;
        bool refreshed;
    };
    for (const Case& c : {Case{TimeSpan::FromSeconds(60), true}, Case{TimeSpan::FromSeconds(5.5), true},
                          Case{TimeSpan::FromSeconds(4), false}, Case{TimeSpan::FromSeconds(-10), false}}) {
        sdk->SetAccessToken({"fb-access-secret", "fb-42", now + c.life});
        // Token and log-in state are set anew, so a case does not depend on what the previous
        // refresh or log-in left behind.
        sdk->SetLoggedIn(true);
        // The counters run through the whole loop, so they are read before the step and compared
        // as differences.
        const int refreshes = sdk->RefreshCount();
        const std::size_t logIns = sdk->LogIns().size();
        const int refreshLines = log.Count("INFO|Refreshing Facebook token");
        EXPECT_EQ(Run(service->RefreshCurrentAccessToken()), "");
        EXPECT_EQ(sdk->RefreshCount() - refreshes, c.refreshed ? 1 : 0) << c.life.TotalSeconds();
        // A case ends in exactly one of the two: a refresh for 60 and 5.5 seconds, a full log-in
        // for 4 and -10. Run() gives the empty text for both, so the counters have to tell them
        // apart.
        EXPECT_EQ(sdk->LogIns().size() - logIns, c.refreshed ? 0u : 1u) << c.life.TotalSeconds();
        EXPECT_EQ(log.Count("INFO|Refreshing Facebook token") - refreshLines, c.refreshed ? 1 : 0)
            << c.life.TotalSeconds();
    }
    EXPECT_TRUE(log.HasLineContaining("WARN|FB Access Token invalid or expired. Perform login procedure."));
}

TEST_F(FacebookServiceTest, TheProfileBuildsTheNameAndItsFailuresNeverFail) {
    EXPECT_EQ(Run(service->ActivateFacebook()), "");
    const std::string path = "/me?fields=first_name,last_name,email";
    struct Case {
        std::string raw;
        std::string name;
        std::optional<std::string> email;
    };
    // The first name takes the last name's initial, giving "AnnL". A twelve-letter name is cut to
    // seven letters plus three dots, ten characters in all. A last name that is a number is passed
    // over, and a profile without an email clears the one from the case before.
    for (const Case& c : {Case{R"({"first_name":"Ann","last_name":"Lee","email":"ann@example.invalid"})",
                               "AnnL", "ann@example.invalid"},
                          Case{R"({"first_name":"Maximilianus"})", "Maximil...", std::nullopt},
                          Case{R"({"first_name":"Bo","last_name":7})", "Bo", std::nullopt}}) {
        sdk->SetGraphResult(path, FacebookResult{false, "", c.raw, {}});
        EXPECT_EQ(Run(service->UpdateMyProfile()), "");
        EXPECT_EQ(service->Name(), c.name) << c.raw;
        EXPECT_EQ(service->EmailAddress(), c.email) << c.raw;
    }
    // The text is valid JSON but an array, so there are no fields to read; the name stays at "Bo"
    // from the last case. The Graph error after it also completes the step without a change.
    sdk->SetGraphResult(path, FacebookResult{false, "", "[1,2]", {}});
    EXPECT_EQ(Run(service->UpdateMyProfile()), "");
    EXPECT_EQ(service->Name(), "Bo") << "a result without a dictionary changes nothing";
    sdk->SetGraphResult(path, FacebookResult{false, "Graph down", "", {}});
    EXPECT_EQ(Run(service->UpdateMyProfile()), "");
    EXPECT_EQ(service->Name(), "Bo");
}

TEST_F(FacebookServiceTest, ThePermissionCheckFindsTheGrantedFriendsPermission) {
    EXPECT_EQ(Run(service->ActivateFacebook()), "");
    // The list mixes in a bare number and an entry with an empty name. They must not stop the
    // search for user_friends, and the logged total of 4 counts them as well.
    sdk->SetGraphResult("/me/permissions",
                        FacebookResult{false,
                                       "",
                                       R"({"data":[{"permission":"email","status":"granted"},7,
                                          {"permission":"user_friends","status":"granted"},{"permission":""}]})",
                                       {}});
    EXPECT_EQ(Run(service->CheckPermissions()), "");
    EXPECT_TRUE(service->HasFriendsPermission());
    EXPECT_TRUE(log.HasLineContaining("permissions = 4"));
    EXPECT_TRUE(log.HasLineContaining("- permission[user_friends] = granted"));

    // The permission is still listed but declined, so the status decides and not the mere
    // presence; the flag set by the first check has to go back to false.
    sdk->SetGraphResult(
        "/me/permissions",
        FacebookResult{false, "", R"({"data":[{"permission":"user_friends","status":"declined"}]})", {}});
    EXPECT_EQ(Run(service->CheckPermissions()), "");
    EXPECT_FALSE(service->HasFriendsPermission());
    sdk->SetGraphResult("/me/permissions", FacebookResult{false, "Graph down", "", {}});
    EXPECT_EQ(Run(service->CheckPermissions()), "") << "a failure completes the step";
}

TEST_F(FacebookServiceTest, AShareFallsBackToTheWebSharerUnlessTheMessengerTookOver) {
    Recorder<bool> opened;
    // The link contains a colon, slashes, a question mark, an equals sign and a space, so the
    // expected addresses show that it is escaped as a whole: its "=" becomes %3D and its space
    // %20, while the separators around it stay plain.
    opened.Watch(service->ShareLink("unused", "https://tovak.invalid/i?c=a b"));
    ASSERT_EQ(opener->Opened().size(), 1u);
    EXPECT_EQ(opener->Opened()[0],
              "fb-messenger://share?link=https%3A%2F%2Ftovak.invalid%2Fi%3Fc%3Da%20b&app_id=app-7");
    EXPECT_TRUE(opened.values.empty()) << "settled with the fallback";
    // Ordinary short frames fill the 0.2 seconds, so no app has taken over and the web sharer is
    // opened.
    driver.RunFor(TimeSpan::FromSeconds(0.2));
    ASSERT_EQ(opener->Opened().size(), 2u);
    EXPECT_EQ(opener->Opened()[1],
              "https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Ftovak.invalid%2Fi%3Fc%3Da%20b");
    EXPECT_EQ(opened.values, std::vector<bool>{true});
    EXPECT_EQ(opened.completions, 1);

    // The messenger app takes over: the game's next frame comes seconds later.
    Recorder<bool> tookOver;
    tookOver.Watch(service->ShareLink("unused", "https://tovak.invalid/j"));
    // One frame of three seconds stands for the pause. The total of 3 below is the first share's
    // two addresses plus this messenger address, so no web sharer followed.
    driver.Step(TimeSpan::FromSeconds(3));
    driver.StepFrames(2);
    EXPECT_EQ(opener->Opened().size(), 3u);
    EXPECT_EQ(tookOver.values, std::vector<bool>{true});
}

// No program took the links, or xdg-open took both and then found no program for them: not opened.
TEST_F(FacebookServiceTest, AShareNoProgramTookIsReportedOnceBothAddressesFailed) {
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later ? "after the hand-over" : "at the hand-over");
        // Exactly one way of failing is on in each round: the opener either refuses the address in
        // the call itself, or takes it and reports the failure afterwards. Both have to end in the
        // same single false.
        opener->SetFails(!later);
        opener->SetFailsLater(later);
        // The opener is shared by both rounds, so the count is taken relative to this point.
        const std::size_t before = opener->Opened().size();
        Recorder<bool> opened;
        opened.Watch(service->ShareLink("unused", "https://tovak.invalid/k"));
        driver.StepFrames(2);
        EXPECT_TRUE(opened.values.empty()) << "the web sharer is still to be tried";
        driver.RunFor(TimeSpan::FromSeconds(0.2));
        EXPECT_EQ(opener->Opened().size(), before + 2) << "both were tried";
        EXPECT_EQ(opened.values, std::vector<bool>{false});
        EXPECT_EQ(opened.completions, 1);
    }
}

TEST_F(FacebookServiceTest, AShareWhoseServiceIsGoneBeforeTheReportSettlesNothing) {
    // A late failure leaves a report outstanding at the moment the service goes away.
    opener->SetFailsLater(true);
    FacebookSettings settings;
    // A separate service is used, so the fixture's own one stays for its destructor to dispose.
    auto gone = std::make_shared<FacebookService>(sdk, storage, opener, settings, driver.Loop());
    gone->Initialize();
    Recorder<bool> opened;
    opened.Watch(gone->ShareLink("unused", "https://tovak.invalid/m"));
    gone->Dispose();
    // Drops the test's own reference after Dispose(), so the late report arrives when neither the
    // service nor its fallback should act any more. The watcher then gets no value and no
    // completion.
    gone.reset();
    driver.RunFor(TimeSpan::FromSeconds(0.2));
    EXPECT_EQ(opener->Opened().size(), 1u) << "the web sharer is not tried for a service gone";
    EXPECT_TRUE(opened.values.empty());
    EXPECT_EQ(opened.completions, 0);
}

TEST_F(FacebookServiceTest, AUserNameIsTheFirstNameAndTheLastNamesInitial) {
    EXPECT_EQ(Run(service->ActivateFacebook()), "");
    sdk->SetGraphResult("/77?fields=first_name,last_name",
                        FacebookResult{false, "", R"({"first_name":"Ann","last_name":"Lee"})", {}});
    // An answer without any text is not an error: the name for 78 comes out empty.
    sdk->SetGraphResult("/78?fields=first_name,last_name", FacebookResult{false, "", "", {}});
    Recorder<std::string> names;
    // One recorder watches both requests, so the values also show that the answers come in the
    // order asked.
    names.Watch(service->GetUserName("77"));
    names.Watch(service->GetUserName("78"));
    driver.StepFrames(2);
    EXPECT_EQ(names.values, (std::vector<std::string>{"AnnL", ""}));
    // Without a last name there is no initial to add, so the first name stands alone.
    EXPECT_EQ(FacebookService::BuildUserName("Ann", ""), "Ann");
}

}  // namespace
}  // namespace Tovak::Application
