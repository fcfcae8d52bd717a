/*
 * Tests the Google sign-in service against a fake SDK whose answers are set beforehand. A test
 * stores the resume or sign-in result, starts the service or calls SignIn, steps the driver so
 * that the answer arrives, and then reads the service's user, the SDK's records and the log.
 * Successful and failed resumes, interactive sign-in and sign-out are covered, along with the rule
 * that tokens and mail addresses stay out of the log.
 */
#include <gtest/gtest.h>

#include "app/signin/GoogleSignInService.h"
#include "app/testing/AppLogCapture.h"
#include "platform/core/TestDriver.h"
#include "platform/rx/testing/Recorder.h"
#include "platform/signin/testing/FakeGoogleSignInSdk.h"

namespace Tovak::Application {
namespace {

using Rx::Unit;
using Rx::Testing::Recorder;
using Tovak::SignIn::GoogleTokenResult;
using Tovak::SignIn::GoogleUser;
using Tovak::SignIn::GoogleUserResult;

class GoogleSignInServiceTest : public ::testing::Test {
protected:
    ~GoogleSignInServiceTest() override { service->Dispose(); }

    // The resume runs from Initialize and its answer arrives in the following frames, so a resume
    // result must be set before this is called.
    void Start() {
        service->Initialize();
        driver.StepFrames(2);
    }

    // Comes before the log, which stamps its lines with this clock, and so also outlives it.
    Core::TestDriver driver;
    Testing::AppLogCapture log{&driver.Clock()};
    std::shared_ptr<Tovak::SignIn::FakeGoogleSignInSdk> sdk =
        std::make_shared<Tovak::SignIn::FakeGoogleSignInSdk>();
    std::shared_ptr<GoogleSignInService> service = std::make_shared<GoogleSignInService>(sdk);
};

TEST_F(GoogleSignInServiceTest, AResumedSessionKeepsTheUserAndChecksTheTokenWithoutLoggingIt) {
    sdk->SetResumeResult(
        GoogleUserResult{GoogleUser{"Ann Lee-Smith Junior", "ann@example.invalid", "https://p/1"}, ""},
        GoogleTokenResult{"id-token-secret", ""});
    Start();
    EXPECT_TRUE(service->IsLoggedIn());
    // The space and hyphens go first, leaving AnnLeeSmithJunior, which is cut to seven letters
    // plus three dots. A short name such as Bo stays whole.
    EXPECT_EQ(service->DisplayName(), "AnnLeeS...");
    EXPECT_EQ(service->Email(), "ann@example.invalid");
    EXPECT_EQ(service->ImageUrl(), "https://p/1");
    EXPECT_EQ(service->IdToken(), "id-token-secret");
    EXPECT_EQ(service->UserId(), "") << "no account id, even when signed in";
    // The resumed token is passed to the SDK for validation once.
    EXPECT_EQ(sdk->ValidatedTokens(), std::vector<std::string>{"id-token-secret"});
    EXPECT_TRUE(log.HasLineContaining("INFO|[OnValidateSignature] SUCCESS"));
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("id-token-secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("ann@example.invalid"), std::string::npos) << line;
    }
}

// The user and the token fail separately, and each failure gets its own error line. Without a
// token there is nothing to validate.
TEST_F(GoogleSignInServiceTest, ResumeFailuresAreLoggedAndLeaveNoUser) {
    sdk->SetResumeResult(GoogleUserResult{std::nullopt, "no saved session"},
                         GoogleTokenResult{"", "no token"});
    Start();
    EXPECT_FALSE(service->IsLoggedIn());
    EXPECT_EQ(service->DisplayName(), "");
    EXPECT_TRUE(log.HasLineContaining("ERROR|[OnSignIn] Error: no saved session"));
    EXPECT_TRUE(log.HasLineContaining("ERROR|[OnGetAccessToken] Error: no token"));
    EXPECT_TRUE(sdk->ValidatedTokens().empty());
}

TEST_F(GoogleSignInServiceTest, SignInKeepsTheUserOrFailsWithTheSdksTextAndSignOutRevokes) {
    Start();
    // A result without a user is a failure, and its text reaches the subscriber unchanged as the
    // stream's error.
    sdk->SetSignInResult(GoogleUserResult{std::nullopt, "12501: cancelled"});
    Recorder<Unit> failed;
    failed.Watch(service->SignIn(true));
    // The answer arrives on the next step, not inside SignIn.
    driver.Step();
    EXPECT_EQ(failed.errors, std::vector<std::string>{"12501: cancelled"});

    sdk->SetSignInResult(GoogleUserResult{GoogleUser{"Bo", "bo@example.invalid", ""}, ""});
    Recorder<Unit> signedIn;
    signedIn.Watch(service->SignIn(false));
    driver.Step();
    EXPECT_EQ(signedIn.values.size(), 1u);
    EXPECT_EQ(signedIn.completions, 1);
    EXPECT_EQ(sdk->SignInCount(), 2) << "the interactive sign-in runs for a silent call too";
    EXPECT_EQ(service->DisplayName(), "Bo");

    service->SignOut();
    EXPECT_FALSE(service->IsLoggedIn());
    // The recorded true is the request to revoke access as well.
    EXPECT_EQ(sdk->SignOuts(), std::vector<bool>{true});
}

}  // namespace
}  // namespace Tovak::Application
