/*
 * Drives the log-in screen and its guest pop-up with fake view models and checks what a player can
 * see, press and send. The fixture builds both views on one canvas, the tests raise events on the
 * fake log-in model, and the results are read from object visibility, button flags and the lines
 * the fake writes into its call list. Input is the state these tests share: a log-in, an age
 * submission or the opening guest pop-up turns it off, and it comes back with a later event from
 * the model or with the pop-up's close button.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/contracts/testing/FakeLogInViewModel.h"
#include "app/contracts/testing/FakePlayerViewModel.h"
#include "app/testing/AppLogCapture.h"
#include "framework/Config.h"
#include "lobby/contracts/views/GameTitle.h"
#include "lobby/views/login/GuestLogInPopupView.h"
#include "lobby/views/login/LogInScreenTemplate.h"
#include "lobby/views/login/LogInView.h"
#include "lobby/views/tests/HudViewsFixture.h"
#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/ui/Label.h"
#include "platform/native/testing/FakeUrlOpener.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/PlayerState.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

using ::testing::ElementsAre;

class LogInViewTest : public ::testing::Test, public HudViewsFixture {
protected:
    // Both views need two Init calls, the base one with the audio first. The views' own Init hides
    // the base one by name, so the base call must be qualified. The pop-up is part of the built
    // screen, so it is fetched from the view and not built apart.
    LogInViewTest() {
        view = &BuildLogInScreen(canvas);
        view->Framework::ADisposableView::Init(Audio());
        view->Init(logIn, std::shared_ptr<Native::IUrlOpener>(urlOpener));
        popUp = view->_guestLogInPopUp.Get();
        popUp->Framework::ADisposableView::Init(Audio());
        popUp->Init(logIn, player);
        // Markup in the name lets the pop-up test see that a player's name is escaped before it
        // reaches rich text.
        player->name = "Guest <b>4711</b>";
        f.driver.Step();
    }

    // Counts hidden parents too, so a button under a hidden screen reads as not shown even when
    // its own flag is on.
    bool Shown(const Engine::Ref<Engine::SceneObject>& object) const { return object->ActiveInHierarchy(); }
    bool Shown(const Engine::Ref<Engine::Button>& button) const {
        return button->Object().ActiveInHierarchy();
    }
    // Which of the seven buttons are interactable, in the order of the input switch.
    std::string Interactable() const {
        // One digit for each button in the list below, the age submit button last. "11111110"
        // therefore means input is on while the wheel stands at age 0, and "11111111" that an age
        // above 0 is chosen too.
        std::string flags;
        for (const Engine::Button* button :
             {view->_facebookButton.Get(), view->_guestButton.Get(), view->_appleSignInButton.Get(),
              view->_googleLogInButton.Get(), view->_newPlayerButton.Get(),
              view->_returningPlayerButton.Get(), view->_privacyPolicyButton.Get(),
              view->_submitAgeButton.Get()}) {
            flags += button->Interactable() ? '1' : '0';
        }
        return flags;
    }

    std::shared_ptr<FakeLogInViewModel> logIn = std::make_shared<FakeLogInViewModel>();
    std::shared_ptr<FakePlayerViewModel> player = std::make_shared<FakePlayerViewModel>();
    std::shared_ptr<Native::FakeUrlOpener> urlOpener = std::make_shared<Native::FakeUrlOpener>();
    LogInView* view = nullptr;
    GuestLogInPopupView* popUp = nullptr;
};

TEST_F(LogInViewTest, NothingShowsUntilTheServiceSpeaksThenTheNewAndReturningPlayerChoice) {
    EXPECT_FALSE(Shown(view->_logInScreen));
    EXPECT_FALSE(Shown(view->_ageValidation));

    // Typed before the event, because an empty field could not show that the event clears it.
    view->_refCodeInputField->SetText("FRIEND7");
    logIn->selectLogInMethod.Raise();
    EXPECT_TRUE(Shown(view->_logInScreen));
    EXPECT_FALSE(Shown(view->_ageValidation));
    EXPECT_EQ(view->_refCodeInputField->Text(), "") << "the referral field is cleared";
    EXPECT_TRUE(Shown(view->_newPlayerButton));
    EXPECT_TRUE(Shown(view->_returningPlayerButton));
    EXPECT_FALSE(Shown(view->_facebookButton));
    EXPECT_FALSE(Shown(view->_googleLogInButton));
    EXPECT_FALSE(Shown(view->_guestButton));
    EXPECT_FALSE(Shown(view->_appleSignInButton));
    EXPECT_EQ(Interactable(), "11111110");
    Shoot("login-first");
    // The screen's title names the game as its own texts do, on one line inside its box.
    int titles = 0;
    for (const Engine::Label* label : canvas.GetComponentsInChildren<Engine::Label>(true)) {
        if (label->Text() == GameTitle) {
            ++titles;
            EXPECT_EQ(label->Object().Name(), "TMP_Title");
            EXPECT_TRUE(FitsItsWidth(*label));
        }
    }
    EXPECT_EQ(titles, 1);

    view->_returningPlayerButton->Press();
    EXPECT_EQ(Taps(), 1);
    EXPECT_FALSE(Shown(view->_newPlayerButton));
    EXPECT_FALSE(Shown(view->_returningPlayerButton));
    EXPECT_TRUE(Shown(view->_facebookButton));
    EXPECT_TRUE(Shown(view->_googleLogInButton));
    EXPECT_TRUE(Shown(view->_guestButton));
    EXPECT_FALSE(Shown(view->_appleSignInButton)) << "Apple never shows";
    Shoot("login-returning");

    view->_privacyPolicyButton->Press();
    EXPECT_THAT(urlOpener->Opened(), ElementsAre(Framework::Config::TovakPrivacyPolicy));
    EXPECT_EQ(Taps(), 1) << "the link plays no sound";
}

TEST_F(LogInViewTest, EachButtonSendsItsTwoEventsCallsTheServiceWithTheCodeAndTurnsInputOff) {
    // The member pointer lets one loop press different buttons. The returning flag marks those
    // that show after the returning player choice.
    struct Case {
        Engine::Ref<Engine::Button> LogInView::*button;
        const char* type;
        const char* call;
        bool returning;
    };
    // New player and guest make the same service call and differ in the analytics type alone.
    for (const Case& c : {Case{&LogInView::_newPlayerButton, "new_player", "LogInAsGuest FRIEND7", false},
                          Case{&LogInView::_guestButton, "guest", "LogInAsGuest FRIEND7", true},
                          Case{&LogInView::_facebookButton, "facebook", "LogInByFacebook FRIEND7", true},
                          Case{&LogInView::_googleLogInButton, "google", "LogInWithGoogle FRIEND7", true}}) {
        SCOPED_TRACE(c.type);
        Application::Testing::AppLogCapture log;
        logIn->calls.clear();
        // Also turns input back on, which the round before left off.
        logIn->selectLogInMethod.Raise();
        if (c.returning) {
            view->SelectReturningPLayerLogInMethod();
        }
        // Must follow the event, which clears the field; typed earlier, the code would be missing
        // from the call.
        view->_refCodeInputField->SetText("FRIEND7");
        const int taps = Taps();
        (view->*c.button)->Press();
        EXPECT_THAT(logIn->calls, ElementsAre(c.call));
        const std::string data =
            std::string("[[log_in_location: login_screen][type: ") + c.type + "][log_out: False]]";
        EXPECT_THAT(log.Analytics(),
                    ElementsAre("login_button_press, " + data, "funnel_login_login_button_press, " + data));
        EXPECT_EQ(Taps(), taps + 1);
        EXPECT_EQ(Interactable(), "00000000");
        (view->*c.button)->Press();
        EXPECT_EQ(logIn->calls.size(), 1u) << "no second log-in while the first runs";
    }

    // A failed log-in: the service asks for the method again, and the screen is usable with an empty field.
    logIn->selectLogInMethod.Raise();
    EXPECT_EQ(view->_refCodeInputField->Text(), "");
    EXPECT_EQ(Interactable(), "11111110");
}

TEST_F(LogInViewTest, TheAgeWheelHoldsMaxAgePlusOneAgesAndSubmitsOnlyAboveZero) {
    // 99 is the highest age, so the wheel holds 0 to 99, 100 items, and an item's index is its
    // age.
    logIn->validateAge.Raise(99, false);
    EXPECT_TRUE(Shown(view->_ageValidation));
    EXPECT_FALSE(Shown(view->_logInScreen));
    Framework::WheelPicker& wheel = *view->_agePicker;
    EXPECT_EQ(wheel.ItemCount(), 100);
    EXPECT_EQ(wheel.SelectedIndex(), 0);
    EXPECT_FALSE(view->_submitAgeButton->Interactable()) << "age 0 cannot be submitted";
    view->_submitAgeButton->Press();
    EXPECT_TRUE(logIn->calls.empty());

    auto drag = std::make_shared<Engine::PointerEventData>(nullptr);
    // 24.6 steps of 110 units end on index 25, so a wheel let go between two ages settles on the
    // nearer one and does not cut down to 24.
    drag->delta = {0, 110 * 24.6f};
    wheel.OnBeginDrag(*drag);
    wheel.OnDrag(*drag);
    wheel.OnEndDrag(*drag);
    EXPECT_EQ(wheel.SelectedIndex(), 25);
    EXPECT_TRUE(view->_submitAgeButton->Interactable());
    Pass(0.5);
    Shoot("login-age-wheel");

    wheel.Select(150);
    EXPECT_EQ(wheel.SelectedIndex(), 99) << "the last age is 99";
    wheel.Select(0);
    EXPECT_FALSE(view->_submitAgeButton->Interactable());
    wheel.Select(17);
    view->_submitAgeButton->Press();
    EXPECT_THAT(logIn->calls, ElementsAre("SubmitAge 17"));
    EXPECT_EQ(Interactable(), "00000000") << "input stays off until the service answers";
}

TEST_F(LogInViewTest, ALockedAgeGateShowsTheWheelWithEveryControlOff) {
    logIn->validateAge.Raise(99, false);
    // An age above 0 is chosen first. With the wheel at 0 the submit button would be off anyway,
    // and the lock would prove nothing about it.
    view->_agePicker->Select(15);
    view->_submitAgeButton->Press();
    logIn->validateAge.Raise(99, true);
    EXPECT_TRUE(Shown(view->_ageValidation));
    EXPECT_EQ(Interactable(), "00000000");
    EXPECT_FALSE(view->_agePicker->Interactable());
    auto drag = std::make_shared<Engine::PointerEventData>(nullptr);
    drag->delta = {0, 500};
    view->_agePicker->OnBeginDrag(*drag);
    view->_agePicker->OnDrag(*drag);
    EXPECT_EQ(view->_agePicker->SelectedIndex(), 15) << "a locked wheel does not turn";
    EXPECT_FALSE(view->_submitAgeButton->Interactable());

    // A lower maximum gives the wheel 0 to 60, 61 items, and keeps the chosen 15, which is still
    // in range.
    logIn->validateAge.Raise(60, false);
    EXPECT_EQ(view->_agePicker->ItemCount(), 61);
    EXPECT_EQ(Interactable(), "11111111") << "unlocked, with age 15 on the wheel";
}

TEST_F(LogInViewTest, TheGuestPopUpConfirmsOnceAndOnlyItsCloseTurnsInputBackOn) {
    logIn->selectLogInMethod.Raise();
    logIn->confirmPlayerName.OnNext(Rx::Unit());
    EXPECT_FALSE(popUp->IsClosed());
    // Each opening bracket is wrapped in noparse tags and the closing ones stay as they are, which
    // is enough to keep the label from reading a tag.
    EXPECT_EQ(popUp->_guestNameText->Text(), "Guest <noparse><</noparse>b>4711<noparse><</noparse>/b>");
    EXPECT_EQ(Interactable(), "00000000");
    Pass(0.5);
    Shoot("login-guest-popup");

    popUp->_confirmButton->Press();
    EXPECT_THAT(logIn->calls, ElementsAre("PlayerNameConfirmed"));
    EXPECT_EQ(Interactable(), "00000000") << "a confirmation leaves input off";

    // Asking again puts the pop-up up once more. Closing it also counts as a confirmation, hence
    // the second call in the list, but it turns input back on, which the confirm button does not.
    logIn->confirmPlayerName.OnNext(Rx::Unit());
    const int taps = Taps();
    popUp->_closeButton->Press();
    EXPECT_THAT(logIn->calls, ElementsAre("PlayerNameConfirmed", "PlayerNameConfirmed"));
    EXPECT_EQ(Taps(), taps + 1) << "the pop-up's own button click";
    EXPECT_EQ(Interactable(), "11111110");
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
