/*
 * Checks the generic pop-up service through the views it puts on the canvas. A test asks for a
 * pop-up, finds its view by name, reads the texts, icon or timer, and then confirms or closes it.
 * What follows is read from the recording fakes, the captured log and the number of times the
 * returned stream fired. Many tests run a table of cases on one fixture, so they finish each close
 * before the next case and compare the growing logs and call lists with their size before the
 * step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/GenericPopUpFixture.h"
#include "framework/Config.h"
#include "framework/popups/PopUpIconView.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/popups/PopUpTimerView.h"

namespace Tovak::Application {
namespace {

using Framework::GenericErrorPopupId;
using Framework::SystemIcon;
using ::testing::ElementsAre;
using Testing::GenericPopUpFixture;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Subscribes and counts how often the stream fired.
struct Request {
    // Tests expect exactly 1 after a pop-up was answered; 0 means it is still waiting.
    int fired = 0;
    Rx::Disposable subscription;
    // The handler keeps a pointer to this object, so a Request must stay where it is while it
    // watches and must not be copied or moved.
    void Watch(const Rx::Observable<Rx::Unit>& stream) {
        subscription = stream.Subscribe([this](Rx::Unit) { ++fired; });
    }
};

// Collects the matching lines since the fixture was made, not since the last call. Callers on a
// shared fixture therefore compare sizes or take the last line.
std::vector<std::string> AnalyticsLines(const GenericPopUpFixture& f) {
    std::vector<std::string> lines;
    for (const std::string& line : f.LogLines()) {
        if (line.find("error_popup") != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Shows each id in turn on one fixture and checks the view, the report and the confirm. The report
// is due when the pop-up is shown, the support call when it is confirmed, so the two are measured
// at different points of the loop.
TEST(GenericPopUpServiceTests, EveryCannedIdShowsItsRowReportsTheMarkedOnesAndOpensSupportWhereWritten) {
    struct Row {
        int id;
        const char* title;
        const char* text;
        const char* button;
        SystemIcon icon;
        // Whether showing the pop-up adds one error_popup line to the log.
        bool analytics;
        // Whether the confirm opens support once.
        bool support;
    };
    // Shared by ids 1 and 5, which otherwise differ in the capitals of their title and button, so
    // their rows cannot be merged.
    const char* tryAgain = "Unable to connect with the server. Check your internet connection and try again.";
    const Row rows[] = {
        {0, "No Internet", "Please, make sure that Wi-Fi or mobile data is turned on, then try again.", "Ok",
         SystemIcon::ConnectionError, false, false},
        {1, "Connection Error", tryAgain, "Try Again", SystemIcon::ConnectionError, true, false},
        {2, "Connection Lost", "Please try reloading the game!", "Reload", SystemIcon::ConnectionError, true,
         false},
        {3, "Error", "Something went wrong. Please try again.", "Ok", SystemIcon::GenericError, true, false},
        {4, "Error", "Sorry, something went wrong", "OK", SystemIcon::ConnectionError, true, false},
        {5, "Connection error", tryAgain, "Try again", SystemIcon::ConnectionError, true, false},
        {6, "Banned",
         "You have been temporarily blocked from posting to chat due to spamming.\n\nTIME "
         "REMAINING:\n04:59\n",
         "Ok", SystemIcon::Ban, false, false},
        {7, "Error", "The gift sending is currently unavailable.", "Ok", SystemIcon::GenericError, false,
         false},
        {8, "Error", "Minigame is currently unavailable. Try reload the game.", "Ok",
         SystemIcon::GenericError, false, false},
        {9, "Error", "Could not collect Daily Bonus.", "Ok", SystemIcon::GenericError, false, false},
        {10, "Error", "The Shop is currently unavailable.", "Ok", SystemIcon::GenericError, false, false},
        {11, "Error", "We could not complete your transaction. Please try again.", "Ok",
         SystemIcon::GenericError, false, false},
        {12, "Attention",
         "Your transaction was not completed. Please contact our support to resolve that issue.",
         "Contact Us", SystemIcon::GenericError, false, true},
        {13, "Restore failed",
         "Something went wrong during the purchases to restore the process. Please try again.", "Ok",
         SystemIcon::GenericError, false, false},
        {14, "Attention",
         "Something went wrong during granting you Moments Pack or Egg. Please contact support.",
         "Contact Us", SystemIcon::GenericError, false, true},
        {15, "Error", "Could not collect Reward.", "Ok", SystemIcon::GenericError, true, false},
        {16, "Invalid Player Name",
         "You have entered invalid player name, or it contains bad words. Please, try another name.", "Ok",
         SystemIcon::Warning, false, false},
        {17, "Error", "Could not collect Bankruptcy Protection Bonus.", "Ok", SystemIcon::GenericError, false,
         false},
        // Outside the list: the row of 4 without analytics.
        {18, "Error", "Sorry, something went wrong", "OK", SystemIcon::ConnectionError, false, false},
        {-1, "Error", "Sorry, something went wrong", "OK", SystemIcon::ConnectionError, false, false},
    };
    GenericPopUpFixture f;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        const std::size_t reportsBefore = AnalyticsLines(f).size();
        Request request;
        // The cast lets the table ask for numbers that have no enumerator, such as 18 and -1. The
        // same text goes to each id: row 6 puts it into its description as the remaining time, and
        // the reporting ids send it as their location.
        request.Watch(f.generic->ShowErrorPopUp(static_cast<GenericErrorPopupId>(row.id), {"04:59"}));
        Framework::GenericPopUpView* view = f.Open("ErrorPopUp");
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Text->Title(), row.title);
        EXPECT_EQ(view->Text->Description(), row.text);
        EXPECT_EQ(view->Text->CloseButtonText(), row.button);
        // Compares with the icon the image service itself hands out, so this checks which icon was
        // chosen and not how it looks.
        EXPECT_EQ(view->Icon->Icon(), f.images->GetSystemIcon(row.icon));

        const std::vector<std::string> reports = AnalyticsLines(f);
        // An ASSERT, because back() on an empty list below would be undefined. Rows 1 to 5 and 15
        // report: the list stays empty for id 0, holds five lines after id 5 and ends with six.
        ASSERT_EQ(reports.size(), reportsBefore + (row.analytics ? 1 : 0));
        if (row.analytics) {
            EXPECT_THAT(reports.back(), HasSubstr("popup: " + std::to_string(row.id)));
            EXPECT_THAT(reports.back(), HasSubstr("location: 04:59"));
            EXPECT_THAT(reports.back(), HasSubstr("time: "));
        }

        const std::size_t supportBefore = f.support->calls.size();
        view->Confirm();
        EXPECT_EQ(f.support->calls.size(), supportBefore + (row.support ? 1 : 0));
        // The stream has fired by the time Confirm returns, without waiting for the close
        // animation.
        EXPECT_EQ(request.fired, 1);
        // The next row shows the same kind of pop-up, and Open would find this one still closing
        // and return null.
        f.FinishClose();
    }
}

// The location comes from the texts passed with the id. With an empty list the field is left out
// of the report, and the pop-up opens all the same.
TEST(GenericPopUpServiceTests, AReportingIdGivenNoTextsStillShowsAndReportsWithoutALocation) {
    GenericPopUpFixture f;
    Request request;
    request.Watch(f.generic->ShowErrorPopUp(GenericErrorPopupId::ConnectionLost, {}));
    ASSERT_NE(f.Open("ErrorPopUp"), nullptr);
    ASSERT_EQ(AnalyticsLines(f).size(), 1u);
    EXPECT_THAT(AnalyticsLines(f).front(), HasSubstr("popup: 2"));
    EXPECT_THAT(AnalyticsLines(f).front(), ::testing::Not(HasSubstr("location")));
}

// None of the cases supplies an icon, so the three share the expected GenericError icon. The
// support flag of the call decides whether the confirm opens support; the location pop-up has no
// such argument and does not open it.
TEST(GenericPopUpServiceTests, FreeTextErrorsFallBackToTheGenericErrorIconAndOpenSupportOnlyWhenAsked) {
    GenericPopUpFixture f;
    struct Case {
        bool support;
        std::function<Rx::Observable<Rx::Unit>()> show;
        const char* title;
        const char* button;
    };
    const Case cases[] = {
        {false,
         [&f] {
             // The arguments are the text, no icon, the title, the button and whether the confirm
             // opens support.
             return f.generic->ShowErrorPopUp("Failed to load Slot game. Please try again!", nullptr,
                                              "DOWNLOAD ERROR", "OK", false);
         },
         "DOWNLOAD ERROR", "OK"},
        {true, [&f] { return f.generic->ShowErrorPopUp("Ask us", nullptr, "Help", "Contact Us", true); },
         "Help", "Contact Us"},
        {false, [&f] { return f.generic->ShowLocationBlocked("Not available in your region"); },
         "Location Blocked", "OK"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.title);
        Request request;
        request.Watch(test.show());
        Framework::GenericPopUpView* view = f.Open("ErrorPopUp");
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Text->Title(), test.title);
        EXPECT_EQ(view->Text->CloseButtonText(), test.button);
        EXPECT_EQ(view->Icon->Icon(), f.images->GetSystemIcon(SystemIcon::GenericError));
        // The calls add up over the cases: 0 after the first, 1 after the second, and still 1
        // after the third.
        const std::size_t before = f.support->calls.size();
        view->Confirm();
        EXPECT_EQ(f.support->calls.size(), before + (test.support ? 1 : 0));
        f.FinishClose();
    }
    // Free text has no id to report. One check after the loop is enough, because the log keeps the
    // lines of the three cases.
    EXPECT_THAT(AnalyticsLines(f), IsEmpty());
}

// The three requests are made before any pop-up closes, so the second and third have to wait. Each
// turn of the loop closes the open one, and the next in line must then be found.
TEST(GenericPopUpServiceTests, QueuedErrorsOpenOneAfterAnotherInTheirOrder) {
    GenericPopUpFixture f;
    Request a, b, c;
    a.Watch(f.generic->ShowErrorPopUp(GenericErrorPopupId::GiftSendError, {}));
    b.Watch(f.generic->ShowErrorPopUp(GenericErrorPopupId::StoreOpenError, {}));
    c.Watch(f.generic->ShowErrorPopUp(GenericErrorPopupId::RewardCollectError, {"Wheel"}));
    std::vector<std::string> descriptions;
    for (int i = 0; i < 3; ++i) {
        Framework::GenericPopUpView* view = f.Open("ErrorPopUp");
        ASSERT_NE(view, nullptr);
        // Live is used here because it would also count a second pop-up that Open, which stops at
        // the first match, does not reveal.
        EXPECT_EQ(f.Live("ErrorPopUp"), 1u) << "one at a time";
        // Copied out as a string, because the view is destroyed before the list is compared.
        descriptions.push_back(*view->Text->Description());
        view->Close();
        // Besides removing the closed pop-up, these frames give the queue time to open the next
        // one, which the following turn expects.
        f.FinishClose();
    }
    EXPECT_THAT(descriptions, ElementsAre("The gift sending is currently unavailable.",
                                          "The Shop is currently unavailable.", "Could not collect Reward."));
    EXPECT_EQ(a.fired + b.fired + c.fired, 3);
}

// Covers the pop-up that does not wait in the queue, and the rule that at most one of it is open.
// A request made while it is open is answered at once, and after a close it can be opened again.
TEST(GenericPopUpServiceTests, MaintenanceOpensOnTopAndOnceAndAgainAfterItsClose) {
    GenericPopUpFixture f;
    Request error, first, second, third;
    int closes = 0;
    error.Watch(f.generic->ShowErrorPopUp(GenericErrorPopupId::NoInternet, {}));
    // Two obstacles stand at the same time, an open error and the lock, and the maintenance pop-up
    // has to pass both.
    f.generic->SetPopUpsLocked(true);
    const Core::DateTime end = f.driver.Clock().UtcNow() + Core::TimeSpan::FromMinutes(30);
    first.Watch(f.generic->ShowMaintenancePopUp(end, [&closes] { ++closes; }));
    ASSERT_NE(f.Open("MaintenancePopUp"), nullptr) << "over an open pop-up and the lock";
    EXPECT_NE(f.Open("ErrorPopUp"), nullptr);
    // The clock has not moved since the end was computed, so the full 30 minutes remain.
    EXPECT_EQ(f.Open("MaintenancePopUp")->Timer->_timerText->Text(), "30m 0s");

    // This request neither opens a second pop-up nor waits for the first to close.
    second.Watch(f.generic->ShowMaintenancePopUp(end, [&closes] { ++closes; }));
    EXPECT_EQ(second.fired, 1) << "completes at once";
    EXPECT_EQ(f.Live("MaintenancePopUp"), 1u);

    f.Open("MaintenancePopUp")->Close();
    // One and not two: the callback of the second request is dropped, and the one that came with
    // the open pop-up runs.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(first.fired, 1);
    // Already false while the close animation is still to play.
    EXPECT_FALSE(f.generic->IsMaintenancePopUpOpened());
    f.FinishClose();
    // The end time lies far in the past, yet the pop-up opens and stays open until the player
    // answers it. The lock set above is still on.
    third.Watch(f.generic->ShowMaintenancePopUp(Core::DateTime::MinValue(), nullptr));
    EXPECT_NE(f.Open("MaintenancePopUp"), nullptr);
    EXPECT_EQ(third.fired, 0);
}

// Separates the two ways out. A plain close must leave the action alone, while a confirm runs it
// once, two frames after the close animation has ended.
TEST(GenericPopUpServiceTests, TheExitConfirmRunsTwoFramesAfterTheCloseAnimationAndNeverAfterAClose) {
    GenericPopUpFixture f;
    int exits = 0;
    Request closed;
    // Without a title and description the pop-up shows its own default texts, checked below.
    closed.Watch(f.generic->ShowExitPopUp([&exits] { ++exits; }, std::nullopt, std::nullopt));
    Framework::GenericPopUpView* view = f.Open("ExitPopUp");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Text->Title(), "PLEASE CONFIRM");
    EXPECT_EQ(view->Text->Description(), "Do you want to exit <b>Corvel Bingo</b>?");
    view->Close();
    f.FinishClose();
    // More frames than the two a confirmed exit waits, so an action started by mistake would have
    // run by now.
    f.Frames(5);
    EXPECT_EQ(exits, 0) << "closed without a confirm";

    Request confirmed;
    confirmed.Watch(
        f.generic->ShowExitPopUp([&exits] { ++exits; }, "Leave?", "The round goes on without you."));
    view = f.Open("ExitPopUp");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Text->Title(), "Leave?");
    EXPECT_EQ(view->Text->Description(), "The round goes on without you.");
    bool animationDone = false;
    // Watched before the confirm, so that the end of the animation cannot be missed.
    auto watch = view->CloseAnimationFinishedAsObservable().Subscribe(
        [&animationDone](Rx::Unit) { animationDone = true; });
    view->Confirm();
    // The caller's stream fires with the confirm itself; the exit action is what waits.
    EXPECT_EQ(confirmed.fired, 1);
    int frames = 0;
    // Single frames find the exact frame in which the animation ends, and the limit of 100 keeps
    // the test from hanging if it does not end.
    while (!animationDone && frames < 100) {
        f.Frames(1);
        ++frames;
    }
    ASSERT_TRUE(animationDone);
    // Counted from the frame that ended the animation: 0 runs now, 0 one frame later, 1 after the
    // second.
    EXPECT_EQ(exits, 0);
    f.Frames(1);
    EXPECT_EQ(exits, 0);
    f.Frames(1);
    EXPECT_EQ(exits, 1) << "two frames after the close animation";
    // Further frames show that the action does not repeat.
    f.Frames(3);
    EXPECT_EQ(exits, 1);
}

// One table drives the pop-ups whose texts and actions the service fixes itself. Each case gives
// one answer, confirm or close, and lists the support calls and URLs it must cause; an empty list
// means that nothing may happen.
TEST(GenericPopUpServiceTests, TheFixedSituationPopUpsRunTheirActions) {
    struct Case {
        const char* view;
        // Takes the fixture as an argument, because the table is built before the fixture exists.
        std::function<Rx::Observable<Rx::Unit>(GenericPopUpFixture&)> show;
        bool confirm;  // else closed
        std::vector<std::string> support;
        std::vector<std::string> urls;
    };
    const std::string mail = "mailto:" + Framework::Config::TovakEmail + "?subject=&body=";
    // The update pop-up opens the store when it is closed, while the deletion question sends its
    // mail on a confirm and does nothing on a close.
    const Case cases[] = {
        {"LogInFailPopUp",
         [](GenericPopUpFixture& f) { return f.generic->ShowLogInFailPopUp(); },
         true,
         {"OpenSupport"},
         {}},
        {"LogInFailPopUp",
         [](GenericPopUpFixture& f) { return f.generic->ShowLogInFailPopUp(); },
         false,
         {},
         {}},
        {"PlayerBannedPopUp",
         [](GenericPopUpFixture& f) { return f.generic->ShowPlayerBannedPopUp(f.driver.Clock().UtcNow()); },
         true,
         {"OpenSupport"},
         {}},
        {"PlayerMutedPopUp",
         [](GenericPopUpFixture& f) { return f.generic->ShowPlayerMutedPopUp(f.driver.Clock().UtcNow()); },
         false,
         {},
         {}},
        {"ForceUpdatePopUp",
         [](GenericPopUpFixture& f) { return f.generic->ShowForceUpdateRequiredPopUp(); },
         false,
         {},
         {Framework::Config::ApplicationStoreUrl}},
        {"DeleteAccountPopUp",
         [](GenericPopUpFixture& f) { return f.generic->ShowDeleteAccount(); },
         false,
         {},
         {}},
        {"DeleteAccountPopUp",
         [](GenericPopUpFixture& f) { return f.generic->ShowDeleteAccount(); },
         true,
         {},
         {mail}},
    };
    GenericPopUpFixture f;
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.view) + (test.confirm ? " confirmed" : " closed"));
        f.support->calls.clear();
        // The opened URLs are not cleared between cases, so new ones are found by offset. The
        // update case opens the first, so the confirmed deletion expects its mail at index 1.
        const std::size_t urlsBefore = f.urls->Opened().size();
        Request request;
        request.Watch(test.show(f));
        Framework::GenericPopUpView* view = f.Open(test.view);
        ASSERT_NE(view, nullptr);
        if (test.confirm) {
            view->Confirm();
        } else {
            view->Close();
        }
        EXPECT_EQ(request.fired, 1);
        EXPECT_EQ(f.support->calls, test.support);
        // An ASSERT, because the loop below indexes the list by the expected count.
        ASSERT_EQ(f.urls->Opened().size(), urlsBefore + test.urls.size());
        for (std::size_t i = 0; i < test.urls.size(); ++i) {
            // Compares as many characters as the expectation has, so a mail whose body goes on
            // after body= still matches.
            EXPECT_EQ(f.urls->Opened()[urlsBefore + i].substr(0, test.urls[i].size()), test.urls[i]);
        }
        f.FinishClose();
    }
    // Searching backwards from position 0 can match at the very start alone, so this tests that
    // the URL begins with the prefix.
    EXPECT_EQ(Framework::Config::ApplicationStoreUrl.rfind("market://details?id=", 0), 0u);
}

// The deletion mail no mail program took (none to hand it to, or xdg-open took it and found none): once
// the question has closed, the player reads the support address to write to; a mail that went out shows
// nothing more. The address stays out of the log.
TEST(GenericPopUpServiceTests, ADeletionMailNoProgramTookGivesTheAddressToWriteTo) {
    struct Case {
        const char* name;
        // The opener reports the failure when it is called.
        bool fails;
        // The call succeeds and the failure arrives afterwards; both ways must lead to the same
        // address pop-up.
        bool failsLater;
    };
    const Case cases[] = {
        {"no mail program", true, false},
        {"no mail program after the hand-over", false, true},
        {"mail program", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool mailFails = c.fails || c.failsLater;
        // A new fixture for each case keeps the failure settings, the opened URLs and the log of
        // one case out of the next.
        GenericPopUpFixture f;
        f.urls->SetFails(c.fails);
        f.urls->SetFailsLater(c.failsLater);
        Request request;
        request.Watch(f.generic->ShowDeleteAccount());
        Framework::GenericPopUpView* question = f.Open("DeleteAccountPopUp");
        ASSERT_NE(question, nullptr);
        question->Confirm();
        // The request is answered by the confirm, whether or not the mail goes out.
        EXPECT_EQ(request.fired, 1);
        // The address is recorded even when opening it fails, so one entry is due in the three
        // cases.
        ASSERT_EQ(f.urls->Opened().size(), 1u);
        EXPECT_EQ(f.urls->Opened()[0].rfind("mailto:" + Framework::Config::TovakEmail + "?", 0), 0u);
        // The address pop-up comes after the question has closed, so the close has to be finished
        // before looking for it.
        f.FinishClose();
        Framework::GenericPopUpView* info = f.Open("InfoPopUp");
        if (!mailFails) {
            EXPECT_EQ(info, nullptr);
            continue;
        }
        ASSERT_NE(info, nullptr);
        // An absent text turns into an empty string here and fails the comparison.
        EXPECT_EQ(info->Text->Title().value_or(""), "DELETE ACCOUNT");
        EXPECT_EQ(
            info->Text->Description().value_or(""),
            "No mail program opened here.\nWrite to us at:\n<b>" + Framework::Config::TovakEmail + "</b>");
        EXPECT_EQ(info->Text->CloseButtonText().value_or(""), "OK");
        // Looks at the whole captured log, analytics included, once the address has been put on
        // screen.
        for (const std::string& line : f.LogLines()) {
            EXPECT_THAT(line, ::testing::Not(HasSubstr(Framework::Config::TovakEmail)));
        }
        info->Close();
        f.FinishClose();
        EXPECT_EQ(f.Live("InfoPopUp"), 0u);
        EXPECT_EQ(f.urls->Opened().size(), 1u) << "the pop-up only shows the address";
    }
}

// The close button of this pop-up is the second choice, not a way to dismiss it, so a close runs
// the cancel action.
TEST(GenericPopUpServiceTests, ThePlayersChoiceRunsOnlyItsOwnAction) {
    for (bool confirm : {true, false}) {
        SCOPED_TRACE(confirm);
        // A new fixture for each answer, so the second round does not meet the first pop-up while
        // it is still closing.
        GenericPopUpFixture f;
        std::vector<std::string> actions;
        Request request;
        request.Watch(f.generic->ShowChoosePopUp(
            "Room is closing", "Please choose...", [&actions] { actions.push_back("confirm"); },
            "To Another Room", [&actions] { actions.push_back("cancel"); }, "To Lobby",
            [&actions] { actions.push_back("before"); }));
        Framework::GenericPopUpView* view = f.Open("ChoosePopUp");
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Text->ConfirmButtonText(), "To Another Room");
        EXPECT_EQ(view->Text->CloseButtonText(), "To Lobby");
        if (confirm) {
            view->Confirm();
        } else {
            view->Close();
        }
        // The exact list checks order and exclusion together: a confirm gives before and confirm,
        // a close gives before and cancel.
        EXPECT_THAT(actions, ElementsAre("before", confirm ? "confirm" : "cancel"));
        EXPECT_EQ(request.fired, 1);
    }
}

TEST(GenericPopUpServiceTests, TheInfoPopUpTakesItsTextsAndKeepsItsOwnButtonTextForNone) {
    GenericPopUpFixture f;
    bool before = false;
    Request request;
    request.Watch(f.generic->ShowInfoPopUp("Oops...",
                                           "Another player has just won last bingo faster than you.",
                                           std::nullopt, [&before] { before = true; }));
    Framework::GenericPopUpView* view = f.Open("InfoPopUp");
    ASSERT_NE(view, nullptr);
    // The callback has run by the time the pop-up is open, not when it closes.
    EXPECT_TRUE(before);
    EXPECT_EQ(view->Text->Title(), "Oops...");
    // No button text was passed, so the text of the view itself stays.
    EXPECT_EQ(view->Text->CloseButtonText(), "OK");
    view->Close();
    EXPECT_EQ(request.fired, 1);
    Request waited;
    // Asked for while the closed pop-up is still animating out; the wait must be over once that
    // pop-up is destroyed.
    waited.Watch(f.generic->WaitForAllPopUps());
    f.FinishClose();
    EXPECT_EQ(waited.fired, 1);
}

TEST(GenericPopUpServiceTests, TheCountdownInfoPopUpReadsItsTextAgainEachSecondUntilItCloses) {
    GenericPopUpFixture f;
    int reads = 0;
    Request request;
    // The function counts its own calls: the first read, at opening, gives 10, the read after one
    // second 9 and the one after two seconds 8.
    request.Watch(f.generic->ShowCountdownInfoPopUp(
        "ATTENTION", [&reads] { return "Try again in " + std::to_string(10 - reads++); }, "Close"));
    Framework::GenericPopUpView* view = f.Open("InfoPopUp");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Text->Description(), "Try again in 10");
    EXPECT_EQ(view->Text->CloseButtonText(), "Close");
    f.driver.RunFor(Core::TimeSpan::FromSeconds(2));
    EXPECT_EQ(view->Text->Description(), "Try again in 8");
    view->Close();
    f.FinishClose();
    // Taken after the close has finished. A timer still running would add about three reads in the
    // next three seconds.
    const int readsWhenClosed = reads;
    f.driver.RunFor(Core::TimeSpan::FromSeconds(3));
    EXPECT_EQ(reads, readsWhenClosed);
    EXPECT_EQ(request.fired, 1);
}

}  // namespace
}  // namespace Tovak::Application
