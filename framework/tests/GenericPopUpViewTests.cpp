/*
 * Drives the pop-up views in a test scene and checks their labels, countdowns, sounds, scales and
 * active state. Most tests open the generic pop-up through the fixture's service, fill it in a
 * callback, and then move time on with Frames and Seconds before they look at the view. The timer
 * and info pop-ups are put together by hand instead, from scene objects whose labels are assigned
 * to the view's fields. End times are taken from the driver's clock, so the countdown texts are
 * exact.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/contracts/GenericErrorPopupId.h"
#include "framework/popups/InfoPopupView.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/popups/TimerPopUpView.h"
#include "framework/tests/PopUpFixture.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Framework {
namespace {

using Testing::PopUpFixture;

// End times have to be built from this clock and not from the system's, since the expected texts
// rely on the time that Seconds lets pass.
Core::DateTime Now(PopUpFixture& f) {
    return f.driver.Clock().UtcNow();
}

// Shows the "Error" template and looks the view up by the same name once the stream is subscribed.
// The fill callback sets the contents as part of the showing, so callers can check the first text
// without running a frame. The returned reference must not be used after f is gone.
GenericPopUpView& OpenGeneric(PopUpFixture& f, const std::function<void(GenericPopUpView&)>& fill) {
    auto stream = f.service->ShowPopUpFromTemplate<GenericPopUpView>(PopUpFixture::Template("Error"), fill);
    auto subscription = stream.Subscribe();
    return *f.Find("Error");
}

TEST(GenericPopUpViewTests, TheTextRuleFallsBackToTheLayoutAndHidesEmptyLines) {
    PopUpFixture f;
    GenericPopUpView& popUp = OpenGeneric(f, [](GenericPopUpView&) {});
    PopUpTextView& texts = *popUp.Text;
    EXPECT_FALSE(texts._titleText->Object().ActiveSelf())
        << "the layout's empty title is hidden from the start";
    texts.SetTitle("Error");
    EXPECT_TRUE(texts._titleText->Object().ActiveSelf());
    // An empty string means "use the layout's text", and what comes out of that decides whether
    // the line shows. The layout's title is empty too, so the title is hidden, while the confirm
    // button below gets its label back.
    texts.SetTitle("");
    EXPECT_FALSE(texts._titleText->Object().ActiveSelf()) << "no layout title to fall back to";
    texts.SetConfirmButtonText("Retry");
    EXPECT_EQ(texts.ConfirmButtonText(), "Retry");
    texts.SetConfirmButtonText("");
    EXPECT_EQ(texts.ConfirmButtonText(), "OK") << "the layout's label";

    // A null sprite hides the image here. The info pop-up further down treats null differently and
    // goes back to its layout's icon.
    popUp.Icon->SetIcon(nullptr);
    EXPECT_FALSE(popUp.Icon->_iconImage->Object().ActiveSelf());
    popUp.Icon->SetIcon(Engine::DrawnSprites::Find("Icons/Info"));
    EXPECT_TRUE(popUp.Icon->_iconImage->Object().ActiveSelf());
}

TEST(GenericPopUpViewTests, TheCountdownTicksWhileOpenAndStopsAtTheClose) {
    PopUpFixture f;
    // The end is two minutes after the current test time and no time passes before the first
    // check, so the label starts at the full "2m 0s" and loses one second with each Seconds(1).
    GenericPopUpView& popUp = OpenGeneric(
        f, [&f](GenericPopUpView& view) { view.Timer->SetEndTime(Now(f) + Core::TimeSpan::FromMinutes(2)); });
    Engine::AText& text = *popUp.Timer->_timerText;
    EXPECT_EQ(text.Text(), "2m 0s");
    f.Seconds(1);
    EXPECT_EQ(text.Text(), "1m 59s");
    f.Seconds(1);
    EXPECT_EQ(text.Text(), "1m 58s");
    // Closing stops the tick and resets the end time, but doesn't rewrite the label: it keeps "1m
    // 58s" even when another second passes.
    popUp.Close();
    EXPECT_FALSE(popUp.Timer->IsTicking());
    EXPECT_EQ(popUp.Timer->EndTime(), Core::DateTime::MinValue());
    f.Seconds(1);
    EXPECT_EQ(text.Text(), "1m 58s");
}

TEST(GenericPopUpViewTests, AnExpiredCountdownShowsTheEmptyTimerText) {
    PopUpFixture f;
    GenericPopUpView& popUp = OpenGeneric(f, [&f](GenericPopUpView& view) {
        view.Timer->SetEmptyTimerText(std::nullopt);
        // The end already lies one second back, so the countdown is over at once: the label gets
        // the text for an empty timer and no tick starts. With nullopt as that text, the label
        // reads "00:00:00".
        view.Timer->SetEndTime(Now(f) - Core::TimeSpan::FromSeconds(1));
    });
    EXPECT_EQ(popUp.Timer->_timerText->Text(), "00:00:00");
    EXPECT_FALSE(popUp.Timer->IsTicking());
}

TEST(GenericPopUpViewTests, TheTimerPopUpWritesTheLongFormAndKeepsOneTickAcrossReopenings) {
    struct Case {
        Core::TimeSpan left;
        const char* text;
    };
    // 86400 + 7203 seconds are one day, two hours and three seconds. The day part is left out when
    // it is zero and takes the plural from the second day on.
    for (const Case& test : {Case{Core::TimeSpan::FromSeconds(86400 + 7203), "1 day 02:00:03"},
                             Case{Core::TimeSpan::FromSeconds(26), "00:00:26"},
                             Case{Core::TimeSpan::FromDays(3), "3 days 00:00:00"}}) {
        PopUpFixture f;
        auto& object = f.container->CreateChild<Engine::RectTransform>("Timer").Object();
        object.AddComponent<Engine::Animator>(MakePopUpAnimatorController());
        auto& popUp = Engine::AddInjectedComponent<TimerPopUpView>(object, f.context->Container());
        // The label has to be assigned before SetEndTime, which writes the remaining time into it
        // straight away.
        popUp._timerText =
            &object.CreateChild<Engine::RectTransform>("TMP_Timer").Object().AddComponent<Engine::Label>();
        popUp.SetEndTime(Now(f) + test.left, [] {});
        EXPECT_EQ(popUp._timerText->Text(), test.text);
        popUp.SetPopupActive(true);
        // The second activation is the point of the test. If it added a tick without ending the
        // first one, StopTimer would end only one of the two, and the other would write over
        // "stopped" in the two seconds that follow.
        popUp.SetPopupActive(true);
        popUp.SetTimerText("x");
        f.Seconds(1);
        popUp.StopTimer();
        popUp.SetTimerText("stopped");
        f.Seconds(2);
        EXPECT_EQ(popUp._timerText->Text(), "stopped") << "no earlier tick subscription is left running";
    }
}

TEST(GenericPopUpViewTests, TheButtonsPlayTheTapAndCloseOrConfirmOnceStarted) {
    PopUpFixture f;
    GenericPopUpView& popUp = OpenGeneric(f, [](GenericPopUpView&) {});
    // The appearance sound is recorded on opening, before a frame has run.
    EXPECT_EQ(f.audio->calls.back(), "PlaySound(PopupAppearance, 0, 1)");
    // The pop-up needs a frame to start before its buttons are pressed.
    f.Frames(1);
    int confirms = 0;
    auto counting = popUp.ConfirmedAsObservable().Subscribe([&confirms](Rx::Unit) { ++confirms; });
    // Raise stands for a tap. The confirmation, the tap sound and the locking of the button are
    // all expected before another frame runs.
    popUp._confirmButton->OnClick().Raise();
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(f.audio->calls.back(), "PlaySound(ButtonTap, 0, 1)");
    EXPECT_FALSE(popUp._confirmButton->Interactable()) << "a closing pop-up takes no more input";
    // The handler holds confirms by reference and the pop-up belongs to f, which lives longer than
    // that counter, so the subscription ends here.
    counting.Dispose();
}

// Opening and closing, only the panel grows and shrinks: the backdrop covers the whole screen (scaled with
// the panel it left a shrinking dark box over what lies under the pop-up) and goes with the closing's end.
TEST(GenericPopUpViewTests, OnlyThePanelScalesAsThePopUpOpensAndClosesAndTheBackdropGoesAtTheEnd) {
    PopUpFixture f;
    GenericPopUpView& popUp = OpenGeneric(f, [](GenericPopUpView&) {});
    Engine::SceneObject* panel = popUp.Object().Find("Panel");
    Engine::SceneObject* backdrop = popUp.Object().Find("Backdrop");
    ASSERT_TRUE(panel != nullptr && backdrop != nullptr);
    // The lossy scale includes the scale of the parents. Scaling the pop-up's root would therefore
    // show up in the backdrop as well as in the panel.
    const auto scale = [](const Engine::SceneObject* object) { return object->Transform().LossyScale().x; };
    f.Frames(1);
    // A point early in the opening, with the panel still growing. The further half second below
    // takes it to full size.
    f.Seconds(0.1);
    EXPECT_EQ(scale(backdrop), 1.0f) << "opening";
    EXPECT_LT(scale(panel), 1.0f) << "opening";
    f.Seconds(0.5);
    EXPECT_EQ(scale(panel), 1.0f);
    popUp.Close();
    f.Frames(1);
    f.Seconds(APopUpView::CloseAnimationDuration / 2);
    EXPECT_EQ(scale(backdrop), 1.0f) << "closing";
    EXPECT_LT(scale(panel), 1.0f) << "closing";
    // Together with the half above this makes one and a half closing durations, so the check falls
    // clearly after the end and not on its edge.
    f.Seconds(APopUpView::CloseAnimationDuration);
    EXPECT_EQ(scale(backdrop), 0.0f) << "closed";
    EXPECT_EQ(scale(panel), 0.0f) << "closed";
}

TEST(GenericPopUpViewTests, TheInfoPopUpFallsBackToItsLayoutTitleLabelAndIcon) {
    PopUpFixture f;
    auto layoutIcon = Engine::DrawnSprites::Find("Icons/Info");
    // A small layout with a title, a button label and an icon. It has no description label, which
    // is why Description has no value at the end.
    auto infoTemplate = Engine::SceneTemplate::Create<Engine::RectTransform>("Info");
    Engine::SceneObject& root = infoTemplate->Root();
    root.AddComponent<Engine::Animator>(MakePopUpAnimatorController());
    auto& title = root.CreateChild<Engine::RectTransform>("TMP_Title").Object().AddComponent<Engine::Label>();
    title.SetText("Notice");
    auto& ok = root.CreateChild<Engine::RectTransform>("TMP_Ok").Object().AddComponent<Engine::Label>();
    ok.SetText("OK");
    auto& icon = root.CreateChild<Engine::RectTransform>("IMG_Icon").Object().AddComponent<Engine::Image>();
    icon.SetSprite(layoutIcon);
    auto& layout = root.AddComponent<InfoPopupView>();
    layout._title = &title;
    layout._okButtonText = &ok;
    layout._iconImage = &icon;
    // The layout's texts, icon and field references have to be in place on the template by now,
    // because they are what the view falls back to.
    auto view = f.context->Container().InstantiateComponent<InfoPopupView>(*infoTemplate, f.container);

    // Values of its own come first, so that the later checks show a real return to the layout and
    // not just a view that was never changed.
    view->SetTitle("Maintenance");
    view->SetOkButtonText("Got it");
    view->SetIcon(Engine::DrawnSprites::Find("Icons/Star"));
    EXPECT_EQ(view->Title(), "Maintenance");
    view->SetTitle(std::nullopt);
    view->SetOkButtonText(std::nullopt);
    view->SetIcon(nullptr);
    EXPECT_EQ(view->Title(), "Notice");
    EXPECT_EQ(view->OkButtonText(), "OK");
    EXPECT_EQ(view->Icon(), layoutIcon);
    EXPECT_EQ(view->Description(), std::nullopt) << "a layout without a description";
}

TEST(GenericPopUpViewTests, TheGenericErrorPopUpOnTheCanvas) {
    PopUpFixture f;
    Engine::Testing::HeadlessScreen screen(f.world, Engine::Testing::HeadlessScreen::Drawing::EachFrame);
    GenericPopUpView& popUp = OpenGeneric(f, [&f](GenericPopUpView& view) {
        view.Text->SetTitle("Connection Lost");
        view.Text->SetDescription("We couldn't reach the bingo hall. Check your connection and try again.");
        view.Text->SetConfirmButtonText("Try Again");
        view.Icon->SetIcon(Engine::DrawnSprites::Find("Icons/Refresh"));
        view.Timer->SetEndTime(Now(f) + Core::TimeSpan::FromSeconds(125));
    });
    popUp.Icon->_iconImage->SetColor(Engine::Color::FromBytes(74, 35, 128));
    f.Seconds(1);
    f.Seconds(0.5);
    // One full second has passed of the 125, which leaves 124, or two minutes and four seconds.
    // The extra half second doesn't change the text.
    EXPECT_EQ(popUp.Timer->_timerText->Text(), "2m 4s");
    EXPECT_EQ(ToString(GenericErrorPopupId::ConnectionLost), "ConnectionLost");
    const std::filesystem::path file =
        Engine::Testing::ScreenshotFolder("framework") / "GenericErrorPopUp.png";
    // This checks that the picture could be written, not what it looks like.
    EXPECT_TRUE(screen.Write(file));
}

}  // namespace
}  // namespace Tovak::Framework
