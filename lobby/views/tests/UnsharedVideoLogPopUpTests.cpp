/*
 * Opens the pop-up once per path, steps the world, checks the texts the view holds, then writes a
 * picture of that same open state. Each case builds its own fixture, target and renderer, so no
 * pop-up or world carries over from the first path to the second.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/tests/GenericPopUpFixture.h"
#include "framework/popups/PopUpTextView.h"
#include "lobby/views/menu/UnsharedVideoLogPopUp.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/testing/AuditedScreenshot.h"
#include "platform/engine/testing/ScreenshotFolder.h"

namespace Tovak::Application::Views {
namespace {

// The game's information pop-up for a video log no share sheet took, open on the 1080 x 1920 canvas with a
// player's data folder and with a long one (the path wraps inside the text's box, audited): written to
// <screenshots>/lobby/menu-video-log-unshared[-long-path].png.
TEST(UnsharedVideoLogPopUpTest, TheGenericInformationPopUpShowsTheWholePath) {
    struct Case {
        const char* picture;
        const char* path;
    };
    for (const Case& c : {Case{"menu-video-log-unshared", "/home/mia.star/.local/share/vandrel/agora.log"},
                          Case{"menu-video-log-unshared-long-path",
                               "/home/alexandra.montgomery-smith/.local/share/vandrel/agora.log"}}) {
        SCOPED_TRACE(c.picture);
        Application::Testing::GenericPopUpFixture f;
        auto target = Engine::HeadlessTarget::Create(1080, 1920);
        // A null target ends the whole test here, so the second case does not run either.
        ASSERT_NE(target, nullptr);
        // The world takes its size from the target, so layout and picture share the same
        // dimensions.
        f.world.SetScreenSize(target->Box().width, target->Box().height);
        Engine::SceneRenderer renderer(f.world, *target);

        auto shown = ShowUnsharedVideoLogPopUp(*f.generic, c.path).Subscribe();
        // Ten steps of 0.05 give the pop-up 0.5 seconds in total before it is looked up by name.
        for (int frame = 0; frame < 10; ++frame) {
            f.Seconds(0.05);
        }
        Framework::GenericPopUpView* info = f.Open("InfoPopUp");
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->Text->Title().value_or(""), "VIDEO LOG");
        // The match is exact, line breaks and bold tags included; an absent text becomes an empty
        // string and fails here instead of throwing.
        EXPECT_EQ(
            info->Text->Description().value_or(""),
            "No share sheet opened here.\nThe video log file is at:\n<b>" + std::string(c.path) + "</b>");
        EXPECT_EQ(info->Text->CloseButtonText().value_or(""), "OK");
        // The picture has to be taken before Close, while the pop-up is still showing.
        EXPECT_TRUE(Engine::Testing::WriteAuditedScreenshot(
            f.world, *target,
            Engine::Testing::ScreenshotFolder("lobby") / (std::string(c.picture) + ".png")));
        info->Close();
        f.FinishClose();
        shown.Dispose();
    }
}

}  // namespace
}  // namespace Tovak::Application::Views
