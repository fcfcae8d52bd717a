// The partners test scene on the program's mock composition, and the partners stub no composition binds.
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "mocks/scenes/collections/MockCollectionsServices.h"
#include "mocks/scenes/partners/MockPartnersService.h"
#include "mocks/scenes/partners/PartnersScene.h"
#include "mocks/scenes/partners/PartnersSceneTester.h"
#include "mocks/scenes/tests/MockSceneFixture.h"
#include "partners/PartnersTutorialService.h"
#include "partners/simulation/ServerlessPartnersService.h"
#include "partners/views/hub/PartnersScreen.h"
#include "protocol/api/Egg.pb.h"
#include "protocol/api/EggFeatureConfig.pb.h"
#include "protocol/api/PartnersEventResponse.pb.h"
#include "protocol/api/PartnersEventStatusResponse.pb.h"
#include "protocol/common/Collection.pb.h"
#include "protocol/common/Round.pb.h"

namespace Tovak::Mock {
namespace {

// The scene's model is the tutorial decorator around the simulation, which never asks for the onboarding:
// every call reaches the simulation; its flying tokens are the mock's. Its tester accepts a request and spins
// the wheel on it.
TEST(PartnersSceneTest, TheSceneRunsTheSimulationBehindATransparentTutorial) {
    // The checks run in order on one shared state: the untouched scene first, then one accepted
    // request, then one spin, then the hub. Later numbers hold only because of the earlier steps,
    // so a step added in between shifts them.
    MockSceneFixture f;
    f.Open(PartnersSceneName);
    f.driver.Step();
    Di::Container& container = f.SceneContainer();
    const auto partners = container.Resolve<Application::IPartnersViewModel>();
    // The view model is resolved by its interface and then cast, which shows that the tutorial
    // decorator is what the scene's container hands out and not the bare simulation.
    ASSERT_NE(std::dynamic_pointer_cast<Application::PartnersTutorialService>(partners), nullptr);
    const auto simulation = container.Resolve<ServerlessPartnersService>();
    EXPECT_FALSE(partners->ShowTutorial());
    // Two separate resolutions must give the same event, which ties the decorator to this very
    // simulation instance. The token checks below read through the decorator, while the request
    // counts read the simulation directly.
    EXPECT_EQ(partners->ActiveEvent(), simulation->ActiveEvent())
        << "the simulation's event, not the tutorial's";
    EXPECT_EQ(partners->Tokens().Value(), ServerlessPartnersService::StartTokens);
    EXPECT_NE(f.scene->FindRoot("Canvas_Testers"), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<MockFlyingTokenService>(
                  container.Resolve<Framework::IFlyingTokenViewModel>()),
              nullptr)
        << "tokens that fly nowhere";

    PartnersSceneTester* tester = nullptr;
    for (Engine::SceneObject* root : f.scene->Roots()) {
        // Once a tester is found it is kept, so the remaining roots are passed over without a
        // search.
        tester = tester != nullptr ? tester : root->GetComponentInChildren<PartnersSceneTester>(true);
    }
    ASSERT_NE(tester, nullptr);
    // The simulation answers a page with every request or none, by a coin toss; a few tries find one.
    for (int attempt = 0; attempt < 8 && simulation->PartnershipInvites().size() == 4; ++attempt) {
        // Each try runs while all four requests are still open. With a fair toss, eight tries in a
        // row miss once in 256 runs, and the bound keeps such a run from looping for ever.
        tester->AcceptRequest();
        // Simulated time has to pass here, because the loop condition reads the number of requests
        // again right after it.
        f.driver.RunFor(Core::TimeSpan::FromSeconds(2));
    }
    // Four requests less the accepted one leave three. If no try succeeded, the test stops here,
    // since a spin without a partner would make the later checks meaningless.
    ASSERT_EQ(simulation->PartnershipInvites().size(), 3u);
    tester->Spin();
    f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
    // One spin costs 20 tokens, and the cost shows through the decorator although the tester
    // started the spin.
    EXPECT_EQ(partners->Tokens().Value(), ServerlessPartnersService::StartTokens - 20);
    EXPECT_NE(tester->Status().find("1 of 4 partners"), std::string::npos) << tester->Status();
    EXPECT_NE(tester->_statusLabel->Text().find("30 tokens"), std::string::npos)
        << tester->_statusLabel->Text();
    f.Shoot("partners-scene.png");

    // The hub opens at its address over the scene, on the simulation's event.
    tester->OpenHub();
    f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
    // The hub need not be in the tester's scene, so the search covers the roots of every scene in
    // the world.
    Application::Views::PartnersScreen* hub = nullptr;
    for (const Engine::Scene* other : f.world.Scenes()) {
        for (Engine::SceneObject* root : other->Roots()) {
            hub =
                hub != nullptr ? hub : root->GetComponentInChildren<Application::Views::PartnersScreen>(true);
        }
    }
    ASSERT_NE(hub, nullptr) << "the hub's view is registered at its address";
    EXPECT_TRUE(hub->_hubs[0]->HasPartner()) << "the accepted request fills a slot";
    // The hub's label must show the balance left after the spin, so the view reads the same
    // running event as the tester and not a fresh one.
    EXPECT_EQ(hub->_tokensAmount->Text(), std::to_string(ServerlessPartnersService::StartTokens - 20));
    f.Shoot("partners-scene-hub.png");
}

// The mock has two kinds of members: those that answer with a plain or stored value, checked one
// by one, and those that fail, checked through a table.
TEST(MockPartnersServiceTest, EverythingButTheStoredValuesFailsAsNotImplemented) {
    MockPartnersService mock;
    EXPECT_TRUE(mock.HasPartnersEnded());
    EXPECT_EQ(mock.ActiveEvent(), nullptr);
    EXPECT_FALSE(mock.ShowTutorial());
    EXPECT_EQ(mock.Tokens().Value(), 0);
    EXPECT_EQ(mock.TokensForBet(), 0);
    mock.SetBets({1, 5});
    // The bets come back as they were set, in contrast to the token counts, which read zero.
    EXPECT_EQ(mock.Bets(), (std::vector<int>{1, 5}));
    // These two calls have no expectation of their own. An exception from either would fail the
    // test.
    mock.SetTutorialShown();
    mock.ResetTutorial();

    // The members fail in different ways: through the exception of a returned result, through the
    // error of a stream, or by throwing. Each entry turns its way into one exception pointer, so a
    // single loop can check them all. PlayGame is listed twice because it has two overloads.
    const std::pair<const char*, std::function<std::exception_ptr()>> failing[] = {
        {"GetPartnershipInvites", [&] { return mock.GetPartnershipInvites("", {}).Exception(); }},
        {"GetPartnersSuggestions", [&] { return mock.GetPartnersSuggestions("", {}).Exception(); }},
        {"AcceptPartnerInvite", [&] { return mock.AcceptPartnerInvite("p", true, {}).Exception(); }},
        {"ShowPendingRewards", [&] { return mock.ShowPendingRewards("c").Exception(); }},
        {"CollectMainReward", [&] { return mock.CollectMainReward("r").Exception(); }},
        {"PlayGame", [&] { return mock.PlayGame("p", "c", 1).Exception(); }},
        {"PlayGame", [&] { return mock.PlayGame("c", 1).Exception(); }},
        {"GetEventData",
         [&] {
             std::exception_ptr error;
             // The error is read straight after subscribing, with no frame run in between, so the
             // stream has to fail during Subscribe for this entry to pass.
             const Rx::Disposable subscription = mock.GetEventData().Subscribe(
                 [](Rx::Unit) {}, [&error](std::exception_ptr e) { error = e; });
             return error;
         }},
        {"DeclinePartnerInvite",
         [&] {
             try {
                 mock.DeclinePartnerInvite("p", true);
             } catch (...) {
                 return std::current_exception();
             }
             // Reached only when the call did not throw. The null pointer then fails the check in
             // the loop under the member's name.
             return std::exception_ptr();
         }},
        {"IsCompleted",
         [&] {
             try {
                 (void)mock.IsCompleted();
             } catch (...) {
                 return std::current_exception();
             }
             return std::exception_ptr();
         }},
    };
    for (const auto& [member, call] : failing) {
        const std::exception_ptr error = call();
        ASSERT_NE(error, nullptr) << member;
        try {
            // Rethrowing is the way to get at the type and text of a stored exception. An
            // exception that is not a logic_error passes the handler by and fails the test.
            std::rethrow_exception(error);
        } catch (const std::logic_error& thrown) {
            // The text must contain the member's own name, for example "PlayGame is not
            // implemented", so an error raised by another member does not pass.
            EXPECT_NE(std::string(thrown.what()).find(std::string(member) + " is not implemented"),
                      std::string::npos)
                << thrown.what();
        }
    }
}

}  // namespace
}  // namespace Tovak::Mock
