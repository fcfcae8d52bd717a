/*
 * Opens a series of the shell's pop-ups one at a time on the fixture's canvas and writes a picture
 * of each. A table pairs a file name with the view to expect and the call that shows it; the loop
 * subscribes, lets time pass, draws, then closes the pop-up before the next shot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/tests/OverlayPopUpFixture.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/ScreenshotFolder.h"

namespace Tovak::Application {
namespace {

using Testing::OverlayPopUpFixture;

// The shell's own overlay pop-ups, open on the 1080 x 1920 canvas, written to
// <temp>/vandrel-overlay-popups/<shot>.png (the live room's mute question: RoomPopUpServiceTests).
TEST(OverlayPopUpScreenshotTests, TheShellsOwnPopUpsOnTheCanvas) {
    OverlayPopUpFixture f;
    // Declared after the fixture, so it is destroyed before the world it draws.
    Engine::Testing::HeadlessScreen screen(f.world, Engine::Testing::HeadlessScreen::Drawing::EachFrame);
    const std::filesystem::path folder = Engine::Testing::ScreenshotFolder("overlay-popups");

    struct Shot {
        const char* file;
        const char* view;
        std::function<Rx::Observable<Rx::Unit>()> show;
    };
    const Shot shots[] = {
        {"connected-facebook", "LogInOutSuccessPopUp",
         [&] { return f.service->ShowConnectedToFacebookPopUp(); }},
        {"disconnected-google", "LogInOutSuccessPopUp",
         [&] { return f.service->ShowDisconnectedFromGooglePopUp(); }},
        {"log-out-facebook", "LogOutConfirmationPopUp",
         [&] { return f.service->ShowFacebookLogOutConfirmationPopUp([] {}); }},
        {"log-out-apple", "LogOutConfirmationPopUp",
         [&] { return f.service->ShowAppleLogOutConfirmationPopUp([] {}); }},
        {"friend-invite", "FriendInvitePopUp",
         [&] { return f.service->ShowFriendInvitePopUp("VANDREL42", {}, [] {}); }},
        {"deep-link-expired", "DeepLinkExpiredPopUp", [&] { return f.service->ShowDeepLinkExpiredPopUp(); }},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.file);
        auto subscription = shot.show().Subscribe();
        // Ten steps of 0.05 make half a second, for the load and the opening to pass before the
        // picture is taken.
        for (int frame = 0; frame < 10; ++frame) {
            f.Seconds(0.05);
        }
        Framework::APopUpView* view = f.OpenPopUp(shot.view);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(screen.Write(folder / (std::string(shot.file) + ".png")));
        // The close has to finish here: an open pop-up would hold the next one in the queue, and
        // neighbouring shots share a view name.
        view->Close();
        f.FinishClose();
        subscription.Dispose();
    }
}

}  // namespace
}  // namespace Tovak::Application
