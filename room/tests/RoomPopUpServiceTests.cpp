#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/OverlayPopUpFixture.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/common/ChatMessage.pb.h"
#include "room/contracts/popups/RoomPopUpAddresses.h"
#include "room/contracts/testing/FakeRoomPopUpViews.h"
#include "room/popups/RoomPopUpService.h"

namespace Tovak::Application {
namespace {

using Testing::Outcome;
using Testing::OverlayPopUpFixture;

// Tells two cases apart: "none" when there is no view or it has no text, and an empty string when
// the text has no description.
std::string DescriptionOf(const Framework::APopUpView* view) {
    return view != nullptr && view->Text ? view->Text->Description().value_or("") : std::string("none");
}

TEST(RoomPopUpServiceTests, TheMuteDescriptionShowsThePlayerNameAsTyped) {
    OverlayPopUpFixture f;
    RoomPopUpService room(f.Gatekeeper(), f.playerViewModel);
    // Registered before the pop-up is asked for; the name given here is the one used to find the
    // open view.
    f.RegisterStandIn<FakeChatMutePopupView>(RoomPopUpAddresses::ZuvChatMutePopUp, "Mute");
    Api::ChatMessage message;
    message.set_name("<color=red>X");
    int silent = 0;
    Outcome shown;
    shown.Watch(room.ShowMutePopup(
        message, [] {}, [&] { ++silent; }));
    // Lets the opening finish, as the view is looked up right after.
    f.Settle();
    auto* view = f.OpenPopUp<FakeChatMutePopupView>("Mute");
    ASSERT_NE(view, nullptr);
    // The bold tags are the message's own markup, the name is escaped. Stripping tags must
    // therefore remove the bold and leave the colour tag as typed; an unescaped name would lose
    // it.
    EXPECT_EQ(DescriptionOf(view), "You are about to mute player <b>" +
                                       Engine::RichText::Escape("<color=red>X") + "</b>. Are you sure?");
    EXPECT_EQ(Engine::RichText::StripTags(DescriptionOf(view)),
              "You are about to mute player <color=red>X. Are you sure?");
    // Calls the view's silent mute directly, which must reach the second callback; the first one
    // does nothing here.
    view->silentMute();
    EXPECT_EQ(silent, 1);
}

// The mute question for a player whose name holds markup, laid out in the generic layout, written to
// <temp>/vandrel-overlay-popups/mute-description.png.
TEST(RoomPopUpServiceTests, TheMuteDescriptionOnTheCanvas) {
    OverlayPopUpFixture f;
    Engine::Testing::HeadlessScreen screen(f.world, Engine::Testing::HeadlessScreen::Drawing::EachFrame);
    auto mute =
        f.generic
            ->ShowInfoPopUp("MUTE PLAYER", RoomPopUpService::MuteDescription("<color=red>X"), "Ok", nullptr)
            .Subscribe();
    // Ten steps of 0.05 seconds give the pop-up half a second to open before the picture is taken.
    for (int frame = 0; frame < 10; ++frame) {
        f.Seconds(0.05);
    }
    ASSERT_NE(f.Open("InfoPopUp"), nullptr);
    EXPECT_TRUE(screen.Write(Engine::Testing::ScreenshotFolder("overlay-popups") / "mute-description.png"));
    // Nobody answers this pop-up, so the subscription is ended by hand.
    mute.Dispose();
}

}  // namespace
}  // namespace Tovak::Application
