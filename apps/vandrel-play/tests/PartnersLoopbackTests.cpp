// The partners event as the game composes it, against the loopback back end over the real REST session:
// loaded, a request accepted, plays to a milestone collected through the reward service, a play the server
// refuses, and a play whose reply is held past the client's time-out; the lobby's tutorial pop-up of the
// event.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/areas/PartnersArea.h"
#include "backend/areas/RewardArea.h"
#include "backend/areas/RoomArea.h"
#include "bingo/BingoService.h"
#include "bingo/views/CardView.h"
#include "bingo/views/purchase/BuyCardsView.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/popups/APopUpView.h"
#include "framework/time/DateTimeUtils.h"
#include "partners/PartnersTutorialService.h"
#include "partners/contracts/IPartnersViewModel.h"
#include "partners/contracts/popups/PartnersPopUpViews.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/World.h"
#include "protocol/api/PartnersEventResponse.pb.h"
#include "protocol/api/PartnershipInvitesResponse.pb.h"
#include "protocol/common/PartnersCollab.pb.h"

namespace Tovak::RoundLoopback {
namespace {

using Framework::ApplicationState;
using Partners = Application::IPartnersViewModel;

class PartnersLoopbackTest : public ::testing::Test {
protected:
    PartnersLoopbackTest() {
        // The back end's clock at the client's start, so that the event's end reads the same on both sides.
        const auto startSeconds = static_cast<std::int64_t>(
            std::llround(Framework::DateTimeUtils::ConvertToUnixTimestamp(client.Driver().Clock().UtcNow())));
        area.SetClock([startSeconds] { return startSeconds; });
    }
    ~PartnersLoopbackTest() override { EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{}); }

    // The session's partners model, once the lobby is up and the events status tells of the running event.
    std::shared_ptr<Partners> StartInTheLobby() {
        client.Start();
        EXPECT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); }))
            << Testing::RoundLoopbackClient::Tail(log);
        Engine::Scene* overlay = client.app.project->Scenes().GetSceneByName("Overlay");
        if (overlay == nullptr) {
            ADD_FAILURE() << "no overlay";
            return nullptr;
        }
        std::shared_ptr<Partners> partners =
            client.app.project->Scenes().ContextOf(*overlay)->Container().Resolve<Partners>();
        EXPECT_TRUE(client.RunUntil([&] { return !partners->HasPartnersEnded(); }))
            << "the events status carries the running event";
        return partners;
    }

    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
    Backend::PartnersArea& area = backend.Area<Backend::PartnersArea>();
};

TEST_F(PartnersLoopbackTest, TheEventLoadsAcceptsPlaysCollectsAndTakesTheServersFiguresAfterALostReply) {
    area.StartEvent(Backend::PartnersArea::Week, 200);
    const std::shared_ptr<Partners> partners = StartInTheLobby();
    ASSERT_NE(std::dynamic_pointer_cast<Application::PartnersTutorialService>(partners), nullptr);
    EXPECT_FALSE(partners->ShowTutorial());

    // The CRM's action and the lobby button load the event this way.
    bool loaded = false;
    const Rx::Disposable loading = partners->GetEventData().Subscribe(
        [](Rx::Unit) {}, [](std::exception_ptr) {}, [&loaded] { loaded = true; });
    ASSERT_TRUE(client.RunUntil([&] { return loaded; })) << Testing::RoundLoopbackClient::Tail(log);
    ASSERT_NE(partners->ActiveEvent(), nullptr);
    EXPECT_EQ(partners->ActiveEvent()->event_id(), area.Event().event_id());
    EXPECT_EQ(partners->Tokens().Value(), 200);
    EXPECT_EQ(partners->TokensForBet(), Backend::PartnersArea::TokensPerBet);

    // A received request accepted: the event reloads before the accept is told.
    Tasks::Task<Partners::InvitesPage> page = partners->GetPartnershipInvites("", {});
    ASSERT_TRUE(client.RunUntil([&] { return page.IsCompleted(); }));
    ASSERT_TRUE(page.IsCompletedSuccessfully());
    ASSERT_NE(page.Result(), nullptr);
    ASSERT_EQ(page.Result()->partnership_requests_size(), Backend::PartnersArea::PageSize);
    const std::string partner = page.Result()->partnership_requests(0).player_id();
    std::vector<std::size_t> loadsWhenAccepted;
    const Core::EventConnection accepted = partners->PlayerAccepted().Connect([&](const std::string& id) {
        EXPECT_EQ(id, partner);
        loadsWhenAccepted.push_back(backend.RequestsTo("/partners/event-data").size());
    });
    Tasks::Task<bool> accept = partners->AcceptPartnerInvite(partner, true, {});
    ASSERT_TRUE(client.RunUntil([&] { return accept.IsCompleted(); }));
    ASSERT_TRUE(accept.IsCompletedSuccessfully());
    EXPECT_TRUE(accept.Result());
    EXPECT_EQ(loadsWhenAccepted, std::vector<std::size_t>{2});
    const Api::PartnersCollab& collab = partners->ActiveEvent()->collabs(0);
    ASSERT_EQ(collab.collab_id(), partner);
    const std::string collabId = collab.collab_id();

    // The partner's points bring the next play over the first milestone: its reward is collected once.
    area.AddPartnerPoints(0, 2500);
    const auto play = [&](int bet) {
        Tasks::Task<std::optional<Application::PartnersGameResult>> played =
            partners->PlayGame(partner, collabId, bet);
        EXPECT_TRUE(client.RunUntil([&] { return played.IsCompleted(); }, 3000));
        return played;
    };
    Tasks::Task<std::optional<Application::PartnersGameResult>> first = play(1);
    ASSERT_TRUE(first.IsCompletedSuccessfully()) << Testing::RoundLoopbackClient::Tail(log);
    EXPECT_EQ(partners->Tokens().Value(), 200 - Backend::PartnersArea::TokensPerBet);
    const std::string rewardId = partners->ActiveEvent()->collabs(0).milestones(0).reward_id();
    ASSERT_FALSE(rewardId.empty());
    std::vector<bool> collected;
    const Core::EventConnection collecting =
        partners->RewardCollected().Connect([&collected](bool last) { collected.push_back(last); });
    for (int call = 0; call < 2; ++call) {
        Tasks::Task<> shown = partners->ShowPendingRewards(collabId);
        ASSERT_TRUE(client.RunUntil([&] { return shown.IsCompleted(); }, 3000));
        EXPECT_TRUE(shown.IsCompletedSuccessfully()) << call;
    }
    EXPECT_EQ(backend.Area<Backend::RewardArea>().Collected(), std::vector<std::string>{rewardId});
    EXPECT_EQ(collected, std::vector<bool>{false});

    // The server refuses a play for its own balance, whatever the client counts.
    area.SetTokens(10);
    Tasks::Task<std::optional<Application::PartnersGameResult>> refused = play(1);
    EXPECT_TRUE(refused.IsFaulted());
    EXPECT_EQ(partners->Tokens().Value(), 200 - Backend::PartnersArea::TokensPerBet) << "nothing taken";
    EXPECT_EQ(area.Tokens(), 10);

    // A play taken with its reply lost: sent once, and the reload shows the server's balance and points.
    area.SetTokens(100);
    area.HoldNextPlay();
    const std::size_t playsSent = backend.RequestsTo("/partners/play").size();
    Tasks::Task<std::optional<Application::PartnersGameResult>> held =
        partners->PlayGame(partner, collabId, 1);
    client.RunFor(Core::TimeSpan::FromSeconds(15));
    ASSERT_TRUE(client.RunUntil([&] { return held.IsCompleted(); }, 3000));
    EXPECT_TRUE(held.IsFaulted());
    EXPECT_EQ(backend.RequestsTo("/partners/play").size(), playsSent + 1);
    EXPECT_EQ(area.Tokens(), 100 - Backend::PartnersArea::TokensPerBet);
    EXPECT_EQ(partners->Tokens().Value(), area.Tokens());
    EXPECT_EQ(partners->ActiveEvent()->collabs(0).collected_points(),
              area.Event().collabs(0).collected_points());
}

// A returning player's lobby runs its pop-ups, which end with the event's tutorial pop-up while its
// onboarding is due: the lobby button lifted above it; closing it puts the button back where it stood.
TEST_F(PartnersLoopbackTest, AReturningPlayersLobbyEndsWithTheEventsTutorialPopUpOnTheLiftedButton) {
    {
        std::lock_guard lock(backend.State().mutex);
        backend.State().player.roundsPlayed = 3;
    }
    area.StartEvent(Backend::PartnersArea::Week, 200, true);
    client.lobbyScreen = true;
    const std::shared_ptr<Partners> partners = StartInTheLobby();
    ASSERT_NE(partners, nullptr);
    Application::PartnersTutorialLobbyPopup* tutorial = nullptr;
    const Engine::SceneObject* place = nullptr;
    ASSERT_TRUE(client.RunUntil(
        [&] {
            tutorial = client.OpenPopUp<Application::PartnersTutorialLobbyPopup>();
            if (tutorial == nullptr && partners->LobbyButton()) {
                place = partners->LobbyButton()->Parent();
            }
            // The lobby's earlier pop-ups are closed as they come.
            Framework::APopUpView* other = client.OpenPopUp<Framework::APopUpView>();
            if (tutorial == nullptr && other != nullptr) {
                other->Close();
            }
            return tutorial != nullptr;
        },
        6000))
        << Testing::RoundLoopbackClient::Tail(log);
    Engine::SceneObject* button = partners->LobbyButton().Get();
    ASSERT_NE(button, nullptr) << "the lobby's place loaded the button";
    ASSERT_NE(place, nullptr) << "the button stood in the lobby before the pop-up";
    const Engine::SceneObject* const lifted = &tutorial->Object();
    EXPECT_EQ(button->Parent(), lifted) << "lifted above the pop-up";

    tutorial->Close();
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    ASSERT_EQ(partners->LobbyButton().Get(), button);
    EXPECT_EQ(button->Parent(), place) << "back in the lobby's icon column";
    EXPECT_TRUE(button->ActiveInHierarchy());
}

// The round's partners token marks read the same model: the purchase panel's and each card's show while the
// event runs.
TEST_F(PartnersLoopbackTest, TheRoundsTokenMarksShowWhileTheEventRuns) {
    area.StartEvent();
    backend.Room().ScheduleRound(
        (client.Driver().Clock().UtcNow() + Core::TimeSpan::FromSeconds(30)).ToIsoString());
    const std::shared_ptr<Partners> partners = StartInTheLobby();
    ASSERT_NE(partners, nullptr);
    client.Navigator()->PlayGame(client.BackendRoom());
    ASSERT_TRUE(client.RunUntil([&] { return client.Round() != nullptr && client.Round()->RoundId(); }))
        << Testing::RoundLoopbackClient::Tail(log);
    EXPECT_EQ(client.RoomService<Partners>(), partners) << "the room's views reach the session's model";
    BingoClient::BuyCardsView* panel = nullptr;
    ASSERT_TRUE(client.RunUntil([&] {
        panel = client.app.world.FindObjectOfType<BingoClient::BuyCardsView>(true);
        return panel != nullptr && panel->IsShown();
    })) << Testing::RoundLoopbackClient::Tail(log);
    ASSERT_TRUE(client.RunUntil([&] { return !client.HostLoadingShown(); }))
        << Testing::RoundLoopbackClient::Tail(log);
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    ASSERT_TRUE(panel->_partnersTokensView);
    EXPECT_TRUE(panel->_partnersTokensView->ActiveSelf());
    ASSERT_TRUE(client.TapPlayButton());
    ASSERT_TRUE(client.RunUntil([&] { return client.Round()->Cards().Count() == 2; }))
        << Testing::RoundLoopbackClient::Tail(log);
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    int marked = 0;
    for (BingoClient::CardView* card : client.app.world.FindObjectsOfType<BingoClient::CardView>(false)) {
        marked += card->_partnersTokenView && card->_partnersTokenView->ActiveSelf() ? 1 : 0;
    }
    EXPECT_GE(marked, 2) << "each card bought shows the mark";
}

}  // namespace
}  // namespace Tovak::RoundLoopback
