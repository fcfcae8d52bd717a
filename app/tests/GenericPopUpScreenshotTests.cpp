/*
 * Renders the generic pop-ups to PNG files and checks that they opened and that the images were
 * written; the pixels are not compared. The headless screen attaches to the fixture's world and
 * draws each frame while the test steps the clock, and the picture is taken once the pop-up has
 * had time to open. One test walks a table of kinds on a shared fixture, the other follows a
 * failed deletion mail to the pop-up with the address.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/tests/GenericPopUpFixture.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/ScreenshotFolder.h"

namespace Tovak::Application {
namespace {

using Framework::GenericErrorPopupId;
using Testing::GenericPopUpFixture;

// Each kind of generic pop-up, open on the 1080 x 1920 canvas, written to
// <temp>/vandrel-generic-popups/<kind>.png.
TEST(GenericPopUpScreenshotTests, TheTenKindsOnTheCanvas) {
    GenericPopUpFixture f;
    // Declared after the fixture, so it is destroyed first, while the world it draws still exists.
    Engine::Testing::HeadlessScreen screen(f.world, Engine::Testing::HeadlessScreen::Drawing::EachFrame);
    const std::filesystem::path folder = Engine::Testing::ScreenshotFolder("generic-popups");
    // Read once, before the loop. Each round then moves the clock by 0.5 s for opening and 0.18 s
    // plus two frames for closing, so the 45 minutes of the sixth kind have lost over 3 s when it
    // opens.
    const Core::DateTime now = f.driver.Clock().UtcNow();

    struct Kind {
        // Serves both as the object name Open looks for and as the name of the PNG.
        const char* view;
        std::function<Rx::Observable<Rx::Unit>()> show;
    };
    // The lambdas delay each request until its turn, when the previous pop-up is gone.
    const Kind kinds[] = {
        {"InfoPopUp",
         [&] {
             return f.generic->ShowInfoPopUp(
                 "Oops...",
                 "Another player has just won last bingo faster than you. Try again in the next game!", "Ok",
                 nullptr);
         }},
        {"ErrorPopUp",
         [&] { return f.generic->ShowErrorPopUp(GenericErrorPopupId::ChatServerBan, {"04:59"}); }},
        {"LogInFailPopUp", [&] { return f.generic->ShowLogInFailPopUp(); }},
        {"ForceUpdatePopUp", [&] { return f.generic->ShowForceUpdateRequiredPopUp(); }},
        {"ExitPopUp", [&] { return f.generic->ShowExitPopUp([] {}, std::nullopt, std::nullopt); }},
        {"MaintenancePopUp",
         [&] { return f.generic->ShowMaintenancePopUp(now + Core::TimeSpan::FromMinutes(45), nullptr); }},
        {"PlayerBannedPopUp",
         [&] { return f.generic->ShowPlayerBannedPopUp(now + Core::TimeSpan::FromHours(26)); }},
        {"PlayerMutedPopUp",
         [&] { return f.generic->ShowPlayerMutedPopUp(now + Core::TimeSpan::FromMinutes(15)); }},
        {"ChoosePopUp",
         [&] {
             return f.generic->ShowChoosePopUp(
                 "Room is closing", "Please choose...", [] {}, "To Another Room", [] {}, "To Lobby", nullptr);
         }},
        {"DeleteAccountPopUp", [&] { return f.generic->ShowDeleteAccount(); }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.view);
        auto subscription = kind.show().Subscribe();
        for (int frame = 0; frame < 10; ++frame) {
            f.Seconds(0.05);
        }
        Framework::GenericPopUpView* view = f.Open(kind.view);
        // Stops the test, since the view is dereferenced below. A failed write is an EXPECT, so
        // the remaining kinds still get their pictures.
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(screen.Write(folder / (std::string(kind.view) + ".png")));
        view->Close();
        // A pop-up still closing would show up in the next picture.
        f.FinishClose();
        subscription.Dispose();
    }
}

// The support address shown after the deletion mail no mail program took, written to
// <temp>/vandrel-generic-popups/DeleteAccountNoMailProgram.png.
TEST(GenericPopUpScreenshotTests, TheAddressAfterADeletionMailNoProgramTook) {
    GenericPopUpFixture f;
    Engine::Testing::HeadlessScreen screen(f.world, Engine::Testing::HeadlessScreen::Drawing::EachFrame);
    // Has to be set before the confirm, which is what opens the mail address.
    f.urls->SetFails(true);
    auto subscription = f.generic->ShowDeleteAccount().Subscribe();
    Framework::GenericPopUpView* question = f.Open("DeleteAccountPopUp");
    ASSERT_NE(question, nullptr);
    question->Confirm();
    // Half a second covers both the 0.17 s close of the question and the opening of the pop-up
    // that follows it.
    for (int frame = 0; frame < 10; ++frame) {
        f.Seconds(0.05);
    }
    ASSERT_NE(f.Open("InfoPopUp"), nullptr);
    EXPECT_TRUE(
        screen.Write(Engine::Testing::ScreenshotFolder("generic-popups") / "DeleteAccountNoMailProgram.png"));
}

}  // namespace
}  // namespace Tovak::Application
