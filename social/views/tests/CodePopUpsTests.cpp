// The referral-code pop-up and its top bar icon, and the invitee's greeting.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/contracts/testing/FakeMenuViewModel.h"
#include "framework/Config.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "protocol/common/ClientConfig.pb.h"
#include "social/contracts/testing/FakeReferralCodeService.h"
#include "social/views/codes/CodePopUpTemplates.h"
#include "social/views/codes/ReferralCodeButtonView.h"
#include "social/views/codes/ReferralCodePopUpView.h"
#include "social/views/popups/ReferralFriendInviteePopupView.h"
#include "social/views/tests/SocialViewsFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace Templates = Views::CodePopUpTemplates;

// Drives the referral-code pop-up, its top bar icon and the invitee's greeting through their own
// widgets, with fakes behind them. The fixture binds its fakes before a test instantiates a view.
// A test then sets a field's text, raises a button's click event by hand, raises the service's
// answer event where a reply is needed, and reads what the fakes recorded. No reply comes by
// itself, so a sent code stays pending until the test raises one.
struct CodesFixture : SocialViewsFixture {
    std::shared_ptr<FakeReferralCodeService> codes = std::make_shared<FakeReferralCodeService>();
    std::shared_ptr<FakeMenuViewModel> menu = std::make_shared<FakeMenuViewModel>();

    CodesFixture() {
        context->Container().Bind<IReferralCodeService>().FromInstance(
            std::static_pointer_cast<IReferralCodeService>(codes));
        context->Container().Bind<IMenuViewModel>().FromInstance(
            std::static_pointer_cast<IMenuViewModel>(menu));
    }
    // The offer flag is static in Config and outlives the fixture, so it goes back to false here;
    // left on, it would carry over into the next test.
    ~CodesFixture() { Framework::Config::SetIsNeedToShowReferralButton(false); }

    // Each call builds another pop-up, so a test can keep a closed one and open a fresh one beside
    // it.
    Views::ReferralCodePopUpView& OpenCode() {
        auto& view = Instantiate<Views::ReferralCodePopUpView>(Templates::BuildReferralCodePopUp());
        view.Open();
        f.driver.Step();
        return view;
    }
    void Submit(Views::ReferralCodePopUpView& view, const std::string& code) {
        // The text goes in before the click, because the click acts on what the field holds at
        // that moment.
        view._inputCode->SetText(code);
        view._submitButton->OnClick().Raise();
    }
};

TEST(ReferralCodePopUp, OnlyCodesOfSixToTenCharactersAreSent) {
    const struct {
        std::string code;
        bool sent;
    } cases[] = {{"12345", false},
                 {"12345678901", false},
                 {"123456", true},
                 {"ABCDEFGHIJ", true},
                 // Ten characters, more bytes than that.
                 {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", true}};
    // Length counts characters, not bytes: the last case is six two-byte UTF-8 characters, 12
    // bytes in all, and is sent although a byte count would put it above ten.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // A new fixture per case keeps the recorded calls of one code out of the next one's exact
        // lists.
        CodesFixture x;
        Views::ReferralCodePopUpView& view = x.OpenCode();
        x.Submit(view, c.code);
        if (c.sent) {
            EXPECT_THAT(x.codes->calls, ElementsAre("TrySendCode(" + c.code + ")"));
            // The loader goes on with the send and stays on, since no answer is raised here.
            EXPECT_THAT(x.loading->loadingCalls, ElementsAre(true));
        } else {
            EXPECT_THAT(x.codes->calls, ElementsAre("HandleInvalidRefCode"));
            EXPECT_THAT(x.loading->loadingCalls, IsEmpty());
        }
        // Open in both cases: a sent code waits for its answer, and a refused length leaves the
        // field there to correct.
        EXPECT_FALSE(view.IsClosed());
    }
}

TEST(ReferralCodePopUp, AnEmptyFieldClosesThePopUpAndTheCodeStaysOutOfTheLogContext) {
    CodesFixture x;
    Views::ReferralCodePopUpView& empty = x.OpenCode();
    x.Submit(empty, "");
    EXPECT_TRUE(empty.IsClosed());
    // An empty field counts as leaving, not as a bad code, so not even HandleInvalidRefCode is
    // called.
    EXPECT_THAT(x.codes->calls, IsEmpty());
    Views::ReferralCodePopUpView& view = x.OpenCode();
    // Nine characters with the hyphen, so this code passes the length rule and takes the sending
    // path before the log context is checked.
    x.Submit(view, "FRIEND-42");
    EXPECT_FALSE(Logging::GlobalContext::Get("referral_code").has_value());
}

TEST(ReferralCodePopUp, ARefusedCodeHidesTheLoaderAndAnAcceptedOneClosesAndShowsTheReward) {
    CodesFixture x;
    Views::ReferralCodePopUpView& view = x.OpenCode();
    x.Submit(view, "WRONG1");
    x.codes->sendCodeResponseHandled.Raise(false);
    EXPECT_THAT(x.loading->loadingCalls, ElementsAre(true, false));
    EXPECT_FALSE(view.IsClosed());
    // The same pop-up takes a second code, so a refusal must leave it able to submit again.
    x.Submit(view, "FRIEND42");
    x.codes->sendCodeResponseHandled.Raise(true);
    EXPECT_TRUE(view.IsClosed());
    // Order matters in this list: rewards are fetched before the next pending one is shown.
    EXPECT_THAT(*x.rewards->calls, ElementsAre("FetchRewards", "ShowNextPendingFriendInviteReward"));
    // The list has grown over both attempts: on and off for the refused code, then on and off for
    // the accepted one.
    EXPECT_THAT(x.loading->loadingCalls, ElementsAre(true, false, true, false));
}

TEST(ReferralCodeButton, TheIconFollowsTheServersOfferAndOpensThePopUp) {
    CodesFixture x;
    // Set before Start, so the offer already stands when the icon first decides whether to show.
    Framework::Config::SetIsNeedToShowReferralButton(true);
    auto& holder = Framework::ViewKit::PlaceFromTop(x.canvas, "GRP_IconsHolder", {480, 250}, {100, 0});
    Views::ReferralCodeButtonView& icon = Templates::BuildReferralCodeButton(holder.Object());
    x.Start();
    x.Run(2);
    EXPECT_TRUE(icon.Object().ActiveSelf());
    icon._iconButton->OnClick().Raise();
    EXPECT_THAT(x.popUps->record->shown, ElementsAre("ReferralCode"));
    // An accepted code clears the offer; its answer hides the icon.
    Framework::Config::SetIsNeedToShowReferralButton(false);
    x.codes->sendCodeResponseHandled.Raise(true);
    EXPECT_FALSE(icon.Object().ActiveSelf());
}

TEST(FriendInviteePopUp, ShowsTheInvitersNameAsTypedAndItsAvatarOnlyWithAnAddress) {
    CodesFixture x;
    auto& bare = x.Instantiate<Views::ReferralFriendInviteePopupView>(Templates::BuildFriendInviteePopUp());
    bare.SetData(false, "<b>Ana</b>", "");
    // The tags must come back as plain characters; a name read as rich text would lose them and
    // turn bold.
    EXPECT_EQ(bare._inviterName->PlainText(), "<b>Ana</b>");
    EXPECT_THAT(x.images->asked, IsEmpty());
    // With false as the first argument the general button stands in place of the login buttons.
    EXPECT_TRUE(bare._generalButton->Object().ActiveSelf());
    EXPECT_FALSE(bare._loginButtons->ActiveSelf());
    auto& view = x.Instantiate<Views::ReferralFriendInviteePopupView>(Templates::BuildFriendInviteePopUp());
    view.SetData(true, "Ana", "https://img.example/ana.png");
    EXPECT_THAT(x.images->asked, ElementsAre("https://img.example/ana.png"));
    x.f.driver.Step();
    view._facebookButton->OnClick().Raise();
    view._googleButton->OnClick().Raise();
    EXPECT_THAT(x.menu->calls, ElementsAre("LinkFacebook", "LogInWithGoogle"));
    // Even with the login choice on, the Apple button stays hidden here.
    EXPECT_FALSE(view._appleButton->Object().ActiveSelf());
}

TEST(CodePopUps, Screenshots) {
    {
        // The inner scope ends this fixture before the second one is built for the other picture.
        CodesFixture x;
        Views::ReferralCodePopUpView& view = x.OpenCode();
        view._inputCode->SetText("FRIEND42");
        x.Run(0.4);
        x.Shoot("referral-code");
    }
    CodesFixture x;
    auto& view = x.Instantiate<Views::ReferralFriendInviteePopupView>(Templates::BuildFriendInviteePopUp());
    view.SetData(false, "Marta Kowalski", "https://img.example/marta.png");
    view.Open();
    x.Run(0.4);
    x.Shoot("friend-invitee");
}

}  // namespace
}  // namespace Tovak::Application::Testing
