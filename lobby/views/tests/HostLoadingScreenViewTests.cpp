/*
 * Takes one loading screen through its states: hidden at first, then showing the live host, hidden
 * again, and showing the off-air picture when the live host cannot be found. The fake service
 * switches the screen and names the host, the show supplies the hosts, and the test host counts
 * the references held on its picture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/contracts/testing/FakeHostLoadingScreenService.h"
#include "lobby/views/loading/HostLoadingScreenTemplate.h"
#include "lobby/views/loading/HostLoadingScreenView.h"
#include "lobby/views/tests/HudViewsFixture.h"
#include "lobby/views/tests/LobbyTestHosts.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/common/GiftItem.pb.h"
#include "protocol/common/HostsConfig.pb.h"
#include "protocol/common/RoundBreak.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"

namespace Tovak::Application::Views::Testing {
namespace {

using Application::Testing::TestHost;

class HostLoadingScreenTest : public ::testing::Test, public HudViewsFixture {
protected:
    HostLoadingScreenTest() {
        // Mia is the only host of the show, so any other id finds nobody. The constructor body can
        // use her and the fakes although they are declared further down: member initialisers run
        // first.
        show->hosts = std::vector<std::shared_ptr<IHostViewModel>>{mia};
        view = &BuildHostLoadingScreen(canvas);
        // The qualified name reaches the base class's Init, which takes the audio; the view's own
        // takes the service and the show.
        view->Framework::ADisposableView::Init(Audio());
        view->Init(service, show);
        f.driver.Step();
    }
    bool Shown(const Engine::SceneObject& object) const { return object.ActiveInHierarchy(); }

    std::shared_ptr<TestHost> mia = std::make_shared<TestHost>(
        "mia", "Mia", std::vector<std::string>{"Host of Lucky Lounge", "12 shows this week"});
    std::shared_ptr<FakeShowViewModel> show = std::make_shared<FakeShowViewModel>();
    std::shared_ptr<FakeHostLoadingScreenService> service = std::make_shared<FakeHostLoadingScreenService>();
    HostLoadingScreenView* view = nullptr;
};

TEST_F(HostLoadingScreenTest, StartsHiddenThenShowsTheLiveHostOrTheOffAirPicture) {
    EXPECT_FALSE(Shown(*view->_loadingScreen));
    service->liveHost = "mia";
    service->SetLoadingScreenActive(true);
    EXPECT_TRUE(Shown(*view->_loadingScreen));
    EXPECT_TRUE(Shown(view->_liveHost->Object()));
    EXPECT_FALSE(Shown(*view->_offLive));
    EXPECT_EQ(view->_liveHost->_name->Text(), "Mia");
    EXPECT_EQ(mia->HeldReferences(), 1);
    Pass(0.3);
    Shoot("loading-host");

    service->SetLoadingScreenActive(false);
    EXPECT_FALSE(Shown(*view->_loadingScreen));
    EXPECT_EQ(mia->HeldReferences(), 0) << "hiding gives the picture back";

    for (const char* unknown : {"", "leo"}) {
        service->liveHost = unknown;
        service->SetLoadingScreenActive(true);
        EXPECT_TRUE(Shown(*view->_offLive)) << unknown;
        EXPECT_FALSE(Shown(view->_liveHost->Object())) << unknown;
        service->SetLoadingScreenActive(false);
    }
    // The loop left "leo" as the live host, so this picture is the off-air one.
    service->SetLoadingScreenActive(true);
    Pass(0.3);
    Shoot("loading-host-off-air");
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
