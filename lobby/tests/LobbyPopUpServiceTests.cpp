#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/OverlayPopUpFixture.h"
#include "lobby/contracts/popups/LobbyPopUpAddresses.h"
#include "lobby/contracts/testing/FakeLobbyPopUpViews.h"
#include "lobby/popups/LobbyPopUpService.h"

namespace Tovak::Application {
namespace {

using Testing::Outcome;
using Testing::OverlayPopUpFixture;

// The move to a host's room gets what its caller gave before it opens, and confirms with its action.
TEST(LobbyPopUpServiceTests, TheRoomChangeGetsItsDataBeforeItOpens) {
    OverlayPopUpFixture f;
    f.RegisterStandIn<FakeMultipleRoomChangePopUpView>(LobbyPopUpAddresses::MultipleRoomChangePopUp,
                                                       "RoomChange");
    LobbyPopUpService lobby(f.Gatekeeper());
    int confirmed = 0;
    Outcome shown;
    shown.Watch(lobby.ShowChangeRoomPopup(true, nullptr, "Main", [&] { ++confirmed; }));
    f.Settle();
    Framework::APopUpView* view = f.OpenPopUp("RoomChange");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(*f.journal, std::vector<std::string>{"SetData true no host Main"});
    view->Confirm();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(shown.failed);
}

}  // namespace
}  // namespace Tovak::Application
