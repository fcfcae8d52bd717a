// The bonus codes: what the player is told of each refusal, and what an accepted code changes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/Config.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/api/NetworkErrorException.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "net/testing/FakeApplicationApiService.h"
#include "platform/core/TestDriver.h"
#include "social/codes/ReferralCodeService.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps the service, its fakes and the reported outcomes together. The service takes the API and
// the pop-ups in its initializer, so it has to be declared after them.
struct ReferralCodeFixture {
    Core::TestDriver driver;
    std::shared_ptr<Net::Testing::FakeApplicationApiService> api =
        std::make_shared<Net::Testing::FakeApplicationApiService>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    ReferralCodeService service{api, popUps, nullptr};
    std::vector<bool> outcomes;
    // Declared after outcomes and so destroyed before it, since the handler writes to that list.
    Core::EventConnection listening;

    // Without listening, the service raises its event to nobody and outcomes stays empty.
    explicit ReferralCodeFixture(bool listen = true) {
        service.Initialize();
        if (listen) {
            listening = service.SendCodeResponseHandled().Connect(
                [this](bool accepted) { outcomes.push_back(accepted); });
        }
    }
    ~ReferralCodeFixture() {
        service.Dispose();
        Framework::Config::ResetToDefaults();
    }
    // Queues the error as the answer to the next request. With nothing queued the fake answers
    // with success, which the accepted-code test relies on.
    void Fail(std::exception_ptr error) {
        api->replies.push_back(
            Rx::Observable<>::Throw<std::shared_ptr<google::protobuf::Message>>(std::move(error)));
    }
};

// A refusal as the server sends it: status 400 with a body whose code tells the reason.
std::exception_ptr Refused(int code) {
    Framework::ApiServerError body;
    body.code = code;
    return std::make_exception_ptr(Framework::HttpApiErrorException("refused", 400, body));
}

TEST(ReferralCodeServiceTest, EachRefusalShowsItsWarningAndReportsFalse) {
    struct Case {
        std::string name;
        std::exception_ptr error;
        std::string text;
    };
    // Codes 29 and 68 have texts of their own. Another code, or an answer without a body, falls
    // back to the plain invalid text. When no answer came at all, the code may still be good, so
    // the text asks for another try.
    const Case cases[] = {
        {"used", Refused(29), "Bonus code has already been used"},
        {"expired", Refused(68), "Bonus code expired"},
        {"other code", Refused(20), "Invalid bonus code"},
        {"no body", std::make_exception_ptr(Framework::HttpApiErrorException("refused", 500, std::nullopt)),
         "Invalid bonus code"},
        {"no answer", std::make_exception_ptr(Framework::NetworkErrorException("offline")),
         "Invalid bonus code. Please try again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set inside the loop, because the fixture's destructor resets Config after each case.
        // Starting from true makes the last check mean that a refusal left the button alone.
        Framework::Config::SetIsNeedToShowReferralButton(true);
        ReferralCodeFixture f;
        f.Fail(c.error);
        f.service.TrySendCode("CODE42");
        EXPECT_THAT(f.popUps->shown, ElementsAre("Error: Warning, " + c.text + ", OK"));
        EXPECT_THAT(f.outcomes, ElementsAre(false));
        EXPECT_TRUE(Framework::Config::IsNeedToShowReferralButton());
    }
}

TEST(ReferralCodeServiceTest, AnAcceptedCodeHidesTheButtonWithoutAPopUp) {
    Framework::Config::SetIsNeedToShowReferralButton(true);
    ReferralCodeFixture f;
    f.service.TrySendCode("CODE42");
    EXPECT_THAT(f.api->requests, testing::SizeIs(1));
    // The player gets no pop-up on success; the listeners learn of it through the event.
    EXPECT_THAT(f.popUps->shown, IsEmpty());
    EXPECT_THAT(f.outcomes, ElementsAre(true));
    EXPECT_FALSE(Framework::Config::IsNeedToShowReferralButton());
}

// The warning comes from the service itself, so it must not depend on anyone being connected to
// the event.
TEST(ReferralCodeServiceTest, WithoutListenersARefusalIsStillShown) {
    ReferralCodeFixture f(false);
    f.Fail(Refused(29));
    f.service.TrySendCode("CODE42");
    EXPECT_THAT(f.popUps->shown, ElementsAre("Error: Warning, Bonus code has already been used, OK"));
}

TEST(ReferralCodeServiceTest, ACodeTheClientRefusesAsksForAnotherTry) {
    ReferralCodeFixture f;
    bool closed = false;
    // The pop-up is shown on subscribing, and the fake answers it at once, so closed is already
    // true on the next line.
    auto subscription =
        f.service.HandleInvalidRefCode().Subscribe([&closed](const Rx::Unit&) { closed = true; });
    EXPECT_TRUE(closed);
    EXPECT_THAT(f.popUps->shown, ElementsAre("Error: Warning, Invalid bonus code. Please try again, OK"));
    // The code was turned down before it was sent, so nothing may reach the server.
    EXPECT_THAT(f.api->requests, IsEmpty());
}

}  // namespace
}  // namespace Tovak::Application::Testing
