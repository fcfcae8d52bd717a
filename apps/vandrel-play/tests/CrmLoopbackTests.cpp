// The CRM as the game composes it, against the loopback back end: the lobby's pop-up after log-in and a
// step of the chain offer.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/BackendState.h"
#include "backend/areas/CrmArea.h"
#include "backend/areas/DailyBonusArea.h"
#include "economy/contracts/IChainOfferViewModel.h"
#include "economy/contracts/ICrmViewModel.h"
#include "economy/contracts/popups/OfferPopUpViews.h"
#include "framework/contracts/IApplicationService.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/api/CRMPopupsResponse.pb.h"
#include "protocol/api/JoinGameNotificationV2.pb.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/PayRules.pb.h"

namespace Tovak::RoundLoopback {
namespace {

using Framework::ApplicationState;

// In the lobby the best pop-up of its opening shows, with the picture the back end draws; its button
// reaches "dips". A step of the chain offer is then claimed at the back end.
TEST(CrmLoopbackTests, TheLobbyShowsItsCrmPopUpAndAChainStepIsTaken) {
    Backend::LocalBackend backend;
    {
        // A returning player: the lobby runs its pop-ups at log-in.
        std::lock_guard lock(backend.State().mutex);
        backend.State().player.roundsPlayed = 3;
    }
    // Today's daily bonus collected already, so that the CRM's pop-up is the lobby's first.
    backend.Area<Backend::DailyBonusArea>().SetNextBonusIn(Backend::DailyBonusArea::Day);
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); }));
    Engine::Scene* overlay = client.app.project->Scenes().GetSceneByName("Overlay");
    ASSERT_NE(overlay, nullptr);

    Application::CrmDualOfferPopupView* popUp = nullptr;
    ASSERT_TRUE(client.RunUntil(
        [&] {
            popUp = client.OpenPopUp<Application::CrmDualOfferPopupView>();
            return popUp != nullptr && popUp->_confirmButton &&
                   popUp->_confirmButton->Object().ActiveInHierarchy();
        },
        3000))
        << Testing::RoundLoopbackClient::Tail(log);
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    client.Shoot("lobby-crm-popup", "crm-loopback");
    popUp->_confirmButton->OnClick().Raise();
    ASSERT_TRUE(client.RunUntil([&] { return !backend.Area<Backend::CrmArea>().Reports().empty(); }));
    EXPECT_EQ(backend.Area<Backend::CrmArea>().Reports(),
              std::vector<std::string>{"crm-lobby-20 button_click"});

    Di::Container& session = client.app.project->Scenes().ContextOf(*overlay)->Container();
    const auto crm = session.Resolve<Application::ICrmViewModel>();
    const auto chains = session.Resolve<Application::IChainOfferViewModel>();
    ASSERT_TRUE(crm->EndlessOffers().has_value());
    ASSERT_EQ(crm->EndlessOffers()->size(), 1u);
    const Application::ICrmViewModel::ChainOffer offer = crm->EndlessOffers()->front();
    std::vector<bool> taken;
    const Rx::Disposable claiming =
        chains->ClaimOffer(*offer, 0).Subscribe([&taken](bool result) { taken.push_back(result); });
    ASSERT_TRUE(client.RunUntil([&] { return !taken.empty(); }));
    EXPECT_EQ(taken, std::vector<bool>{true});
    EXPECT_EQ(backend.Area<Backend::CrmArea>().ChainPosition(), 1);
    EXPECT_EQ(offer->current_item_index(), 1);
    EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Tovak::RoundLoopback
