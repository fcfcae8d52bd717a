// A new player's tutorial on the local back end: the scene played to its end, the server told in order, and
// the next log-in going straight to the lobby.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/vandrel-play/LobbyPlayProbe.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/LocalBackend.h"
#include "backend/areas/TutorialArea.h"
#include "bingo/views/cells/CardCellView.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/popups/APopUpView.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "lobby/contracts/popups/LobbyPopUpViews.h"
#include "onboarding/views/TutorialSceneTemplate.h"
#include "onboarding/views/TutorialSceneView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/OnboardingFunnelConfig.pb.h"

namespace Tovak::RoundLoopback {
namespace {

using Application::Views::TutorialSceneView;
using Framework::ApplicationState;

// Drives the real client against a local back end. Each test starts the client itself, after the
// constructor has set up the tutorial; AtStep then moves the scene on one press at a time.
class TutorialLoopbackTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the back end exists here, and the client has
    // not been started yet: its first log-in already meets the enabled tutorial and both funnel
    // flags.
    TutorialLoopbackTest() {
        backend.Area<Backend::TutorialArea>().SetTutorialEnabled(true);
        Api::OnboardingFunnelConfig funnel;
        funnel.set_ftue(true);
        funnel.set_lobby_intro(true);
        backend.Area<Backend::TutorialArea>().SetOnboardingFunnel(funnel);
    }
    // Runs after the test body even when an ASSERT ended it early, and while the back end is still
    // alive, so a request the back end does not know fails every test of this fixture.
    ~TutorialLoopbackTest() override { EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{}); }

    // Looked up afresh on each call and null until the scene is there, which lets AtStep poll it
    // during loading.
    TutorialSceneView* Scene() {
        Engine::Scene* scene = client.app.project->Scenes().GetSceneByName("Tutorial");
        return scene != nullptr ? Application::Views::FindTutorialSceneView(*scene) : nullptr;
    }
    // Waits for the step, then presses the control as the player's tap does.
    void AtStep(int step, const std::function<void(TutorialSceneView&)>& press) {
        // A wait that runs out leaves AtStep here, before the press could use a null scene.
        ASSERT_TRUE(client.RunUntil([&] { return Scene() != nullptr && Scene()->CurrentStep() == step; }))
            << "step " << step;
        client.RunFor(Core::TimeSpan::FromSeconds(0.5));
        press(*Scene());
    }
    static void Daub(TutorialSceneView& view, int cell) { view._card->CellView(cell)->DaubButton()->Press(); }

    // The order of these three matters: the environment is made from the back end and the client
    // runs on it. Destruction goes the other way, so the client is gone before what it talks to.
    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
};

TEST_F(TutorialLoopbackTest, ANewPlayerPlaysTheTutorialThroughAndTheNextLogInGoesToTheLobby) {
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Tutorial); }));
    AtStep(1, [](TutorialSceneView& view) { view._buyCardButton->Press(); });
    AtStep(2, [](TutorialSceneView& view) { view._winningPatternPopup->_closeButton->Press(); });
    AtStep(3, [](TutorialSceneView& view) { view._backgroundButton->Press(); });
    // No press is made for step 5: after this daub the test only waits until step 6 is current, so
    // the scene has to pass step 5 on its own.
    AtStep(4, [](TutorialSceneView& view) { Daub(view, TutorialSceneView::Cell50); });
    AtStep(6, [](TutorialSceneView& view) { Daub(view, TutorialSceneView::Cell1); });
    AtStep(7, [](TutorialSceneView& view) { Daub(view, TutorialSceneView::Cell21); });
    AtStep(8, [](TutorialSceneView& view) { view._boosterButton->Press(); });
    // Reaching step 9 is not taken as proof that the bingo button can be pressed, so this press
    // first waits until it is interactable.
    AtStep(9, [&](TutorialSceneView& view) {
        ASSERT_TRUE(client.RunUntil([&] { return view._bingoButton->interactable(); }));
        view._bingoButton->Press();
    });
    AtStep(10, [](TutorialSceneView& view) { view._bubbleMessageAwesomeButton->Press(); });
    AtStep(11, [](TutorialSceneView& view) { view._backgroundButton->Press(); });
    // Out of the scene: the lobby when the funnel asks for it, else the first room.
    ASSERT_TRUE(client.RunUntil(
        [&] { return client.InState(ApplicationState::Lobby) || client.InState(ApplicationState::Game); }, 4000));
    // The lobby after it closes the checkpoint the finish opened and lets the new player play.
    ASSERT_TRUE(client.RunUntil([&] { return Play::LobbyAllowsPlay(*client.app.project); }))
        << "the lobby after the tutorial allows play";
    // The list is compared whole, so a missing, repeated or reordered request fails. It is read
    // only once the lobby allows play, since the request for checkpoint 0 comes from the lobby.
    EXPECT_EQ(backend.Area<Backend::TutorialArea>().TutorialRequests(),
              (std::vector<std::string>{"finished", "checkpoint 1", "checkpoint 0"}));
    EXPECT_TRUE(backend.Area<Backend::TutorialArea>().TutorialFinished());

    // The same back end stays up across the restart, so the second log-in meets a tutorial it
    // already holds as finished.
    client.Navigator()->RestartApplication();
    // Waiting for LogIn first keeps the next wait from being met by the lobby of the run before
    // the restart.
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::LogIn); }));
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); }));
    EXPECT_EQ(backend.Area<Backend::TutorialArea>().TutorialRequests().size(), 3U) << "nothing sent again";
}

}  // namespace
}  // namespace Tovak::RoundLoopback
