// The e-mail share pop-up: the send and confirm buttons' rules, the countdown, the failures, and looks.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "onboarding/contracts/IEmailCollectionViewModel.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "social/views/email/EmailSharePopUpTemplate.h"
#include "social/views/email/EmailSharePopupView.h"
#include "social/views/tests/SocialViewsFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using Views::EmailSharePopupView;

// Takes the e-mail share pop-up through its two steps, the address and then the code, against a
// scripted server side that records each call and throws when told. EmailFixture binds the fakes
// and opens the pop-up, and Share carries it on to the code step. Run moves time on for the
// countdown and the wrong-code delay. The failure tests also search all logged text, and the
// layout test measures the boxes of the visible parts.
constexpr const char* Address = "maya.k@example.org";

// The server's side of the e-mail collection: each call recorded with its values, failing when told.
class ScriptedEmailCollection final : public IEmailCollectionViewModel {
public:
    bool EmailCollectionActive() const override { return true; }
    Core::Event<>& EmailShared() override { return shared; }
    Tasks::Task<> TryShowEmailSharePopUp() override { co_return; }
    Tasks::Task<> ShareEmail(std::string email) override {
        // Recorded before the failure check, so a call that throws is still in the list.
        calls.push_back("ShareEmail(" + email + ")");
        if (failShare) {
            // The message contains the address, so a view that logged the exception's text as it
            // is would fail the log checks.
            throw std::runtime_error("no mail for " + email);
        }
        co_return;
    }
    Tasks::Task<> SendConfirmationCode(std::string email, int code) override {
        // The code arrives as a number, so a leading zero is gone: 012345 would be recorded as
        // 12345.
        calls.push_back("SendConfirmationCode(" + email + ", " + std::to_string(code) + ")");
        if (failCode) {
            throw std::runtime_error("wrong code " + std::to_string(code));
        }
        co_return;
    }

    Core::Event<> shared;
    // Both flags are read at the time of the call, so a test can let the share succeed and make
    // only the code fail.
    bool failShare = false;
    bool failCode = false;
    std::vector<std::string> calls;
};

struct EmailFixture : SocialViewsFixture {
    std::shared_ptr<ScriptedEmailCollection> email = std::make_shared<ScriptedEmailCollection>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> generic =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    // Not owned here; the constructor points it at the instantiated pop-up, so it is set before a
    // test body runs.
    EmailSharePopupView* view = nullptr;

    EmailFixture() {
        context->Container().Bind<IEmailCollectionViewModel>().FromInstance(
            std::static_pointer_cast<IEmailCollectionViewModel>(email));
        context->Container().Bind<Framework::IGenericPopUpViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IGenericPopUpViewModel>(generic));
        // Comes after both bindings, since the view's services must be in the container when it is
        // instantiated.
        view = &Instantiate<EmailSharePopupView>(Views::EmailSharePopUpTemplate::Build());
        view->Open();
        f.driver.Step();
    }

    void Share(const std::string& address) {
        view->_emailInputField->SetText(address);
        // The send button needs the terms as well as an address, so both are in place before the
        // click.
        view->_policyToggle->SetIsOn(true);
        view->_sendEmailButton->OnClick().Raise();
        // One step gives the outcome of the share time to reach the view before the test reads it.
        f.driver.Step();
    }
    std::string Resend() const { return view->_resendCodeText->PlainText(); }
    // Every line logged, joined.
    std::string Logged() const {
        std::string all;
        for (const std::string& text : log->Texts()) {
            all += text + "\n";
        }
        return all;
    }
};

TEST(EmailSharePopUp, TheSendButtonWaitsForTheTermsAndAnAddress) {
    const struct {
        const char* address;
        bool accepted;
        bool on;
    } cases[] = {{"a@b.co", true, true}, {"a@b.co", false, false}, {"ab.co", true, false},
                 {"a@bco", true, false}, {"a @b.co", true, false}, {"@b.co", true, false},
                 {"A@B.CO", true, true}};
    // An address needs something before the @, a dot after it and no space, in either letter case;
    // a@bco fails for the dot alone. The toggle is set first here and the text first in Share, so
    // a change of either must re-check the button.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EmailFixture x;
        x.view->_policyToggle->SetIsOn(c.accepted);
        x.view->_emailInputField->SetText(c.address);
        EXPECT_EQ(x.view->_sendEmailButton->Interactable(), c.on);
    }
}

TEST(EmailSharePopUp, OnlySixAsciiDigitsMakeACode) {
    const struct {
        const char* typed;
        bool on;
    } cases[] = {{"123456", true},  {"012345", true},  {"12345", false},  {"1234567", false},
                 {"12a456", false}, {"-12345", false}, {"+12345", false}, {" 12345", false}};
    // The last three are six characters long and a usual number parser would take them, so neither
    // the length nor a successful conversion is enough: each character must be a digit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(EmailSharePopupView::ParseCode(c.typed).has_value(), c.on);
    }
    // The leading zero counts towards the six digits but not in the value, so a result below
    // 100000 is valid.
    EXPECT_EQ(EmailSharePopupView::ParseCode("012345"), 12345);
    EmailFixture x;
    x.Share(Address);
    x.view->_codeInputField->SetText("12345");
    EXPECT_FALSE(x.view->_confirmCodeButton->Interactable());
    x.view->_codeInputField->SetText("654321");
    EXPECT_TRUE(x.view->_confirmCodeButton->Interactable());
    x.view->_confirmCodeButton->OnClick().Raise();
    // The code is sent by a task, so a step passes before its call and the closing are checked.
    x.f.driver.Step();
    EXPECT_THAT(x.email->calls, ElementsAre(std::string("ShareEmail(") + Address + ")",
                                            std::string("SendConfirmationCode(") + Address + ", 654321)"));
    EXPECT_TRUE(x.view->IsClosed());
}

TEST(EmailSharePopUp, TheCountdownRoundsUpAndGoingBackRestartsItAtTheNextSend) {
    EmailFixture x;
    x.Share(Address);
    EXPECT_FALSE(x.view->_emailSharePanel->ActiveSelf());
    EXPECT_TRUE(x.view->_codeConfirmPanel->ActiveSelf());
    EXPECT_EQ(x.view->_userEmailText->PlainText(), Address);
    // About 179.2 of the 180 seconds are left, and the text still says 180; rounding down would
    // give 179.
    x.Run(0.8);
    EXPECT_EQ(x.Resend(), "Resend code in 180 s");
    EXPECT_FALSE(x.view->_resendCodeButton->Object().ActiveSelf());
    // Together with the 0.8 before, 180.3 seconds have run, just past the end of the countdown.
    x.Run(179.5);
    EXPECT_EQ(x.Resend(), "Resend code");
    EXPECT_TRUE(x.view->_resendCodeButton->Object().ActiveSelf());
    // The button sends nothing itself: it leads back to the address step with an emptied field.
    x.view->_resendCodeButton->OnClick().Raise();
    EXPECT_TRUE(x.view->_emailSharePanel->ActiveSelf());
    EXPECT_EQ(x.view->_emailInputField->Text(), "");
    x.Share(Address);
    // The full 180 again shows that the second send does not go on from the countdown that ran
    // out.
    EXPECT_EQ(x.Resend(), "Resend code in 180 s");
}

TEST(EmailSharePopUp, AFailedShareShowsTheErrorAndClosesWithoutTheAddressInTheLog) {
    EmailFixture x;
    x.email->failShare = true;
    x.Share(Address);
    EXPECT_THAT(x.generic->shown, ElementsAre("Error SomethingWentWrong: Share Email"));
    EXPECT_TRUE(x.view->IsClosed());
    // The prefix proves that the failure was logged, so the missing address below is not just an
    // empty log.
    EXPECT_THAT(x.Logged(), HasSubstr("Failed to share email: "));
    EXPECT_THAT(x.Logged(), Not(HasSubstr(Address)));
}

TEST(EmailSharePopUp, AWrongCodeKeepsThePopUpOpenAndEmptiesTheFieldAfterThreeSeconds) {
    EmailFixture x;
    x.Share(Address);
    // Set only after Share, so the address step succeeds and the code is what fails.
    x.email->failCode = true;
    x.view->_codeInputField->SetText("654321");
    x.view->_confirmCodeButton->OnClick().Raise();
    x.f.driver.Step();
    EXPECT_FALSE(x.view->IsClosed());
    // The field still holds six digits, so the button is off because of the failure, not because
    // of the code's form.
    EXPECT_FALSE(x.view->_confirmCodeButton->Interactable());
    x.Run(1);
    EXPECT_GT(x.view->_wrongCodeText->Color().a, 0.9f);
    EXPECT_EQ(x.view->_codeInputField->Text(), "654321");
    // 3.1 seconds after the failure in all, just past the three after which the field is emptied.
    x.Run(2.1);
    EXPECT_EQ(x.view->_codeInputField->Text(), "");
    // Still off once the delay is over, now because an empty field is no code.
    EXPECT_FALSE(x.view->_confirmCodeButton->Interactable());
    EXPECT_THAT(x.Logged(), HasSubstr("Failed to send confirmation code: "));
    EXPECT_THAT(x.Logged(), Not(HasSubstr("654321")));
    EXPECT_THAT(x.Logged(), Not(HasSubstr(Address)));
}

// A box of the canvas: left, bottom, right, top.
struct Box {
    // The y axis points up, so top is the larger of the two heights.
    float left, bottom, right, top;
};
Box BoxOf(const Engine::SceneObject& object) {
    // Corner 0 is the lower left and corner 2 the upper right; these two describe the whole box
    // only while the object is not rotated.
    const auto corners = object.TransformAs<Engine::RectTransform>().WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// The parts a step shows, each inside the pop-up's panel and clear of the others; the lowest part's foot.
float StepFoot(const Engine::SceneObject& step, const Box& panel, const char* name) {
    std::vector<std::pair<std::string, Box>> parts;
    for (const Engine::SceneObject* part : step.Children()) {
        // Hidden parts are skipped, so two parts that take turns in one place do not count as
        // overlapping.
        if (part->ActiveSelf()) {
            parts.emplace_back(part->Name(), BoxOf(*part));
        }
    }
    // Starts at the panel's top and only moves down, so a step with nothing visible returns the
    // top.
    float foot = panel.top;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Box& a = parts[i].second;
        EXPECT_TRUE(a.left >= panel.left && a.right <= panel.right && a.bottom >= panel.bottom &&
                    a.top <= panel.top)
            << name << ": " << parts[i].first << " leaves the panel";
        foot = std::min(foot, a.bottom);
        // Starting after i compares each pair once and no part with itself.
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            const Box& b = parts[j].second;
            // The comparisons are strict, so parts may touch: one spanning 0 to 100 and the next
            // 100 to 200 do not overlap, as 100 < 100 is false.
            EXPECT_FALSE(a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top)
                << name << ": " << parts[i].first << " over " << parts[j].first;
        }
    }
    return foot;
}

// The code step fills the frame as the address step does: both end within a little of each other above the
// panel's foot, their parts inside the panel and apart; once the countdown ends the resend button takes the
// countdown's place.
TEST(EmailSharePopUp, BothStepsFillTheOneFrameAlike) {
    EmailFixture x;
    x.Run(0.4);
    // The address step's parent serves as the frame for both steps, so their feet are measured
    // against the same box.
    const Engine::SceneObject& panel = *x.view->_emailSharePanel->Parent();
    const Box frame = BoxOf(panel);
    // Measured before Share, which hides this panel.
    const float addressFoot = StepFoot(*x.view->_emailSharePanel, frame, "address");
    x.Share(Address);
    x.Run(0.4);
    ASSERT_TRUE(x.view->_codeConfirmPanel->ActiveSelf());
    const float codeFoot = StepFoot(*x.view->_codeConfirmPanel, frame, "code, counting down");
    EXPECT_NEAR(codeFoot, addressFoot, 60) << "the panel's foot at " << frame.bottom;
    // With the 0.4 before, 181.4 seconds since the share, so the countdown is over.
    x.Run(181);
    ASSERT_TRUE(x.view->_resendCodeButton->Object().ActiveSelf());
    const Box text = BoxOf(x.view->_resendCodeText->Object());
    const Box button = BoxOf(x.view->_resendCodeButton->Object());
    // Left plus right is twice the centre, so a tolerance of 1 lets the centres differ by half a
    // unit.
    EXPECT_NEAR(button.left + button.right, text.left + text.right, 1);
    // The button must cover the full height of the countdown text it replaces.
    EXPECT_TRUE(button.bottom <= text.bottom && button.top >= text.top);
    const Box confirm = BoxOf(x.view->_confirmCodeButton->Object());
    EXPECT_LT(button.top, confirm.bottom);
    EXPECT_GE(button.bottom, frame.bottom);
    x.Shoot("email-code-resend");
}

TEST(EmailSharePopUp, Screenshots) {
    {
        EmailFixture x;
        x.view->_emailInputField->SetText(Address);
        x.view->_policyToggle->SetIsOn(true);
        x.Run(0.4);
        x.Shoot("email-share");
    }
    EmailFixture x;
    x.Share(Address);
    // Four digits are not yet a code, so the picture shows the step half filled in.
    x.view->_codeInputField->SetText("4821");
    x.Run(0.4);
    x.Shoot("email-code");
}

}  // namespace
}  // namespace Tovak::Application::Testing
