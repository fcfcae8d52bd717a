/*
 * Drives the two join pop-ups, one for a first room with a live host and one for a room without,
 * by raising events on fakes. The show fake holds the room list and the tutorial fake announces
 * the join and the play; the view is bound to both and decides which pop-up is open. Each check
 * follows its event directly, so the view has to react within the raise and not a frame later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/contracts/testing/FakeAudioService.h"
#include "lobby/contracts/popups/LobbyPopUpViews.h"
#include "onboarding/contracts/testing/FakeTutorialViewModel.h"
#include "onboarding/views/TutorialPopUpTemplates.h"
#include "onboarding/views/TutorialPopupsView.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/testing/EventFixture.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Image.h"
#include "room/contracts/testing/FakeRoomServices.h"

namespace Tovak::Application::Testing {
namespace {

// The join pop-ups on a lobby-sized canvas over recording fakes.
struct JoinPopUps : Engine::Testing::EventFixture {
    std::shared_ptr<FakeShowViewModel> shows = std::make_shared<FakeShowViewModel>();
    std::shared_ptr<FakeTutorialViewModel> tutorial = std::make_shared<FakeTutorialViewModel>();
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Lobby");
    Engine::Testing::HeadlessScreen screen{world};
    Views::TutorialPopupsView* view = nullptr;

    explicit JoinPopUps(std::string liveHost) {
        // One room is enough, as the variant follows the first room's host; an empty id means that
        // nobody is live there.
        ShowRoomViewModel room;
        room.LiveHost = std::move(liveHost);
        shows->rooms.push_back(room);
        auto& back = AddRect(canvasObject, "Backdrop", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        back.Object().AddComponent<Engine::Image>().SetColor(Engine::Color::FromBytes(0x24, 0x10, 0x4A));
        view = &Views::BuildTutorialJoinPopUps(canvasObject);
        Di::Container& c = context->Container();
        // The container gets the same objects the fixture keeps, so an event raised by the test
        // reaches the view.
        c.Bind<IShowViewModel>().FromInstance(std::static_pointer_cast<IShowViewModel>(shows));
        c.Bind<ITutorialViewModel>().FromInstance(std::static_pointer_cast<ITutorialViewModel>(tutorial));
        c.Bind<Framework::IAudioService>().FromInstance(std::static_pointer_cast<Framework::IAudioService>(
            std::make_shared<Framework::FakeAudioService>()));
        // Comes after the bindings and before the context starts, so that everything the view asks
        // for is already in the container.
        Engine::InjectOnStart(*context, scene);
        context->Start();
        driver.Step();
    }
    // A destructor's body runs before the members go, so the context ends while the screen, the
    // fakes and the scene still exist. Left to the reverse order of declaration, the screen would
    // go before it.
    ~JoinPopUps() { context.reset(); }

    bool Open(const Engine::Ref<TutorialJoinPopupView>& popUp) const {
        // Both halves are needed: a pop-up whose object is still active but which is already
        // closed does not count as open.
        return popUp->Object().ActiveSelf() && !popUp->IsClosed();
    }
    void Shoot(const std::string& name) {
        EXPECT_TRUE(screen.Shoot(Engine::Testing::ScreenshotFolder("onboarding") / (name + ".png")));
    }
};

TEST(TutorialPopupsView, TheJoinOpensTheVariantOfTheFirstRoomsHostAndThePlayClosesIt) {
    struct Case {
        const char* host;
        bool online;
        const char* shot;
    };
    for (const Case& c :
         {Case{"h1", true, "tutorial-join-online"}, Case{"", false, "tutorial-join-offline"}}) {
        SCOPED_TRACE(c.shot);
        JoinPopUps f(c.host);
        // Starting the context opens neither variant; that waits for the join.
        EXPECT_FALSE(f.view->_onlineView->Object().ActiveSelf());
        EXPECT_FALSE(f.view->_offlineView->Object().ActiveSelf());
        f.tutorial->onTutorialJoin.Raise();
        EXPECT_EQ(f.Open(f.view->_onlineView), c.online);
        EXPECT_EQ(f.Open(f.view->_offlineView), !c.online);
        // Half a second of frames before the picture, so that it does not show the very moment of
        // opening.
        f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
        f.Shoot(c.shot);

        // The show list changes while they are open: they follow it.
        f.shows->rooms.front().LiveHost = c.online ? "" : "h2";
        // Editing the list tells the view nothing by itself; this event does. In the first case h1
        // becomes empty and the online variant must give way, in the second the empty id becomes
        // h2 and it must appear.
        f.shows->ShowUpdated().Raise();
        EXPECT_EQ(f.Open(f.view->_onlineView), !c.online);

        f.tutorial->onTutorialPlayed.Raise();
        // Here the objects themselves must be inactive in the same frame, which asks more than
        // Open being false.
        EXPECT_FALSE(f.view->_onlineView->Object().ActiveSelf());
        EXPECT_FALSE(f.view->_offlineView->Object().ActiveSelf());
        // Closed, a change of the list opens nothing.
        f.shows->ShowUpdated().Raise();
        EXPECT_FALSE(f.view->_onlineView->Object().ActiveSelf());
    }
}

}  // namespace
}  // namespace Tovak::Application::Testing
