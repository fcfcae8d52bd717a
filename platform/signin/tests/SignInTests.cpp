/*
 * Checks the local sign-in SDKs, which report themselves as absent, and the scripted fakes that
 * other tests can use in their place. Each test makes its calls, looks at the state before any
 * frame has passed, then uses TestDriver::Step to run the posted answers. The callbacks write into
 * local vectors or counters, so the order and content of the answers can be compared afterwards. A
 * Liveness object stands for the caller in each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/TestDriver.h"
#include "platform/signin/testing/FakeAppleSignInSdk.h"
#include "platform/signin/testing/FakeFacebookSdk.h"
#include "platform/signin/testing/FakeGoogleSignInSdk.h"
#include "platform/signin/LocalAppleSignInSdk.h"
#include "platform/signin/LocalFacebookSdk.h"
#include "platform/signin/LocalGoogleSignInSdk.h"

namespace Tovak::SignIn {
namespace {

using Core::Liveness;
using Core::LivenessToken;
using Core::TestDriver;

// Runs the local SDKs' requests through one table, each first with a living owner and then with
// one that is gone before the frame.
TEST(SignInTests, LocalProvidersSayOnceTheyAreAbsentAndWhatIsAskedFailsInTheNextFrame) {
    TestDriver driver;
    // The capture has to exist before the SDKs, because the lines it counts are written while they
    // are constructed.
    Core::ConsoleCapture console;
    LocalFacebookSdk facebook;
    LocalGoogleSignInSdk google;
    LocalAppleSignInSdk apple;
    // With this second Google object there are four SDKs but still three lines expected, which
    // shows that the line is written once per provider and not once per object.
    LocalGoogleSignInSdk second;
    // Each absent provider says so once, as a plain line: nothing has failed. A resume has no saved session
    // to answer with; only what a player asks for fails.
    EXPECT_EQ(console.Lines().size(), 3u);
    EXPECT_EQ(console.Count(Core::ConsoleLevel::Log), 3u);
    EXPECT_TRUE(console.Contains("Google sign-in is not available on this platform"));
    // Unavailable does not mean unusable: the calls below are still made and still have to be
    // answered.
    EXPECT_FALSE(facebook.IsAvailable());
    EXPECT_FALSE(google.IsAvailable());
    EXPECT_FALSE(apple.IsAvailable());

    // Each call records the error it was answered with.
    struct Call {
        std::string name;
        // The callbacks keep a reference to the vector passed in, so that vector must outlive the
        // Step that delivers the answer.
        std::function<void(LivenessToken, std::vector<std::string>&)> run;
        // An empty list means that no callback may run at all. The Google resume expects this for
        // both of its callbacks, whose prefixes would show which of them had run.
        std::vector<std::string> expected;
    };
    const std::string facebookText = "Facebook sign-in is not available on this platform";
    const std::string googleText = "Google sign-in is not available on this platform";
    const std::vector<Call> calls = {
        {"Facebook log-in",
         [&](LivenessToken owner, std::vector<std::string>& out) {
             facebook.LogInWithReadPermissions({"public_profile", "email"}, owner,
                                               [&out](const FacebookResult& r) { out.push_back(r.error); });
         },
         {facebookText}},
        {"Facebook refresh",
         [&](LivenessToken owner, std::vector<std::string>& out) {
             facebook.RefreshCurrentAccessToken(owner,
                                                [&out](const FacebookResult& r) { out.push_back(r.error); });
         },
         {facebookText}},
        {"Facebook Graph",
         [&](LivenessToken owner, std::vector<std::string>& out) {
             facebook.GraphGet("/me?fields=first_name,last_name,email", owner,
                               [&out](const FacebookResult& r) { out.push_back(r.error); });
         },
         {facebookText}},
        {"Google resume",
         [&](LivenessToken owner, std::vector<std::string>& out) {
             google.ResumeSession(
                 owner, [&out](const GoogleUserResult& r) { out.push_back("user: " + r.error); },
                 [&out](const GoogleTokenResult& r) { out.push_back("token: " + r.error); });
         },
         {}},
        {"Google signature check",
         [&](LivenessToken owner, std::vector<std::string>& out) {
             google.ValidateIdToken("id-token", owner,
                                    [&out](const std::string& error) { out.push_back(error); });
         },
         {googleText}},
        {"Google sign-in",
         [&](LivenessToken owner, std::vector<std::string>& out) {
             google.SignIn(owner, [&out](const GoogleUserResult& r) { out.push_back(r.error); });
         },
         {googleText}},
        {"Apple sign-in",
         [&](LivenessToken owner, std::vector<std::string>& out) {
             apple.SignIn(owner, [&out](const AppleSignInResult& r) { out.push_back(r.error); });
         },
         {"Apple sign-in is not available on this platform"}},
    };
    for (const auto& call : calls) {
        // A fresh owner and vector for each entry keep one call's answers out of the next one's
        // check.
        Liveness owner;
        std::vector<std::string> answers;
        call.run(owner.Token(), answers);
        // An answer given inside the call would already be in the vector here, before any frame
        // has run.
        EXPECT_TRUE(answers.empty()) << call.name << " answered during the call";
        driver.Step();
        // Comparing the whole list also catches a second answer to the same call, not just a wrong
        // text.
        EXPECT_EQ(answers, call.expected) << call.name;

        // An owner that is gone gets nothing.
        std::vector<std::string> late;
        {
            // The owner dies at the end of this block, after the call but before the frame that
            // would answer it. The vector is declared outside the block so that it can still be
            // checked after the Step.
            Liveness gone;
            call.run(gone.Token(), late);
        }
        driver.Step();
        EXPECT_TRUE(late.empty()) << call.name;
    }
    // After all those requests, none may have left a log-in or a token behind.
    EXPECT_FALSE(facebook.IsLoggedIn());
    EXPECT_FALSE(facebook.CurrentAccessToken());
    EXPECT_TRUE(google.IdToken().empty());
}

// Even the absent provider completes its Init, so code waiting for the callback can go on. The
// flag and the callback are both checked on each side of the frame.
TEST(SignInTests, LocalFacebookInitCompletesInTheNextFrame) {
    TestDriver driver;
    LocalFacebookSdk facebook;
    Liveness owner;
    int completed = 0;
    facebook.Init(owner.Token(), [&] { ++completed; });
    EXPECT_FALSE(facebook.IsInitialized());
    EXPECT_EQ(completed, 0);
    driver.Step();
    EXPECT_TRUE(facebook.IsInitialized());
    EXPECT_EQ(completed, 1);
}

// Covers a successful log-in, a scripted and an unscripted Graph path, and then a cancelled log-in
// on the same fake.
TEST(SignInTests, FakeFacebookLogsInWithTheScriptedResultAndAnswersGraphPaths) {
    TestDriver driver;
    FakeFacebookSdk facebook;
    Liveness owner;
    // Init takes an empty callback here. It is still needed, since IsLoggedIn is false until the
    // fake is initialised; its step runs in the same Step as the answers below.
    facebook.Init(owner.Token(), {});
    facebook.SetAccessToken({"fb-token", "1001", Core::ManualClock::DefaultStart()});
    // The log-in and Graph results must be set before the calls, because the fake copies them when
    // it is called.
    facebook.SetLogInResult({false, "", R"({"granted":"email"})", {}});
    facebook.SetGraphResult("/me/permissions", {false, "", R"({"data":[]})", {}});
    std::vector<FacebookResult> results;
    auto record = [&](const FacebookResult& result) { results.push_back(result); };
    facebook.LogInWithReadPermissions({"public_profile", "email", "user_friends"}, owner.Token(), record);
    facebook.GraphGet("/me/permissions", owner.Token(), record);
    facebook.GraphGet("/me/other", owner.Token(), record);
    // The log-in has been asked for, but its state changes only when the posted answer runs.
    EXPECT_FALSE(facebook.IsLoggedIn());
    driver.Step();

    // This is an ASSERT because the lines below index the results, which must not happen if an
    // answer is missing.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results[0].Succeeded());
    EXPECT_EQ(results[1].rawResult, R"({"data":[]})");
    EXPECT_EQ(results[2].error, "Graph path not scripted");
    EXPECT_TRUE(facebook.IsLoggedIn());
    EXPECT_EQ(facebook.CurrentAccessToken()->userId, "1001");
    EXPECT_EQ(facebook.LogIns(),
              (std::vector<std::vector<std::string>>{{"public_profile", "email", "user_friends"}}));

    // A cancelled log-in does not log in.
    facebook.LogOut();
    // The first field marks the result as cancelled. The log-out above matters too: without it the
    // fake would still be logged in from before, and the last check could not tell what the
    // cancelled log-in did.
    facebook.SetLogInResult({true, "", "", {}});
    facebook.LogInWithReadPermissions({"public_profile"}, owner.Token(), record);
    driver.Step();
    EXPECT_FALSE(facebook.IsLoggedIn());
    EXPECT_EQ(facebook.LogOutCount(), 1);
}

// Lets both fakes answer in one frame, with one list recording everything in order.
TEST(SignInTests, FakeGoogleAndAppleAnswerAsScripted) {
    TestDriver driver;
    FakeGoogleSignInSdk google;
    FakeAppleSignInSdk apple;
    Liveness owner;
    // Only the resume is scripted for Google, so the sign-in below must fail with the default
    // text.
    google.SetResumeResult({GoogleUser{"Ann Lee", "ann@example.com", "https://pic"}, ""}, {"id-token-1", ""});
    std::vector<std::string> seen;
    google.ResumeSession(
        owner.Token(), [&](const GoogleUserResult& r) { seen.push_back(r.user ? r.user->name : r.error); },
        [&](const GoogleTokenResult& r) { seen.push_back(r.idToken); });
    google.SignIn(owner.Token(), [&](const GoogleUserResult& r) { seen.push_back(r.error); });
    apple.SetResult({"apple-token", "u-1", ""});
    apple.SignIn(owner.Token(), [&](const AppleSignInResult& r) { seen.push_back(r.userId); });
    // One Step delivers the answers to all three calls, four in number because the resume has two
    // callbacks.
    driver.Step();

    // The answers come in the order of the calls, and within the resume the user comes before the
    // token.
    EXPECT_EQ(seen, (std::vector<std::string>{"Ann Lee", "id-token-1", "Not scripted", "u-1"}));
    EXPECT_EQ(google.IdToken(), "id-token-1");
    // The flag passed here is recorded, and the token kept by the resume is dropped at once, with
    // no frame needed.
    google.SignOut(true);
    EXPECT_TRUE(google.IdToken().empty());
    EXPECT_EQ(google.SignOuts(), (std::vector<bool>{true}));
    EXPECT_EQ(apple.SignInCount(), 1);
}

}  // namespace
}  // namespace Tovak::SignIn
