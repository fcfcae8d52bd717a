// The round screen's card purchase panel as a player meets it on the local back end: offered at a new
// player's first join and bought by taps on Play, and bought late or for the next round once the round's
// entry has closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/areas/RoomArea.h"
#include "bingo/BingoService.h"
#include "bingo/views/CardView.h"
#include "bingo/views/RoundScreenComposition.h"
#include "bingo/views/popups/LateRoundJoinConfirmationPopUpView.h"
#include "bingo/views/purchase/BuyCardsView.h"
#include "economy/views/round/RoundRewardPopupView.h"
#include "framework/contracts/IApplicationService.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/events/RaycastResult.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/Card.pb.h"

namespace Tovak::RoundLoopback {
namespace {

using Framework::ApplicationState;

class PurchasePanelLoopbackTest : public ::testing::Test {
protected:
    ~PurchasePanelLoopbackTest() override {
        EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
    }

    std::string InSeconds(double seconds) {
        return (client.Driver().Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds)).ToIsoString();
    }
    std::string Tail() const { return Testing::RoundLoopbackClient::Tail(log); }
    // The room entered from the lobby and its loading screen gone, as a player first sees it.
    void EnterTheRoom() {
        client.Start();
        ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); })) << Tail();
        ASSERT_NO_FATAL_FAILURE(client.EnterTheRoom()) << Tail();
        client.RunFor(Core::TimeSpan::FromSeconds(1));
    }
    BingoClient::BuyCardsView* Panel() const {
        return client.app.world.FindObjectOfType<BingoClient::BuyCardsView>(true);
    }
    // The local back end sends no bet table, so the bet has nothing to unlock and no lesson takes the first
    // taps: a tap on Play buys at once. Waits as a player does before tapping.
    void WaitLikeAPlayer() { client.RunFor(Core::TimeSpan::FromSeconds(1)); }
    BingoClient::LateRoundJoinConfirmationPopUpView* OpenLateJoinPopUp() const {
        auto* popUp =
            client.app.world.FindObjectOfType<BingoClient::LateRoundJoinConfirmationPopUpView>(true);
        return popUp != nullptr && !popUp->IsClosed() ? popUp : nullptr;
    }
    void Ball(int number) {
        const int before = client.Round()->BallCalls().Count();
        backend.Room().CallBall(number);
        ASSERT_TRUE(client.PumpUntil([&] { return client.Round()->BallCalls().Count() > before; }));
    }

    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
};

// The panel loads while the room joins: it is offered at the first join all the same, and Play buys.
TEST_F(PurchasePanelLoopbackTest, ANewPlayersFirstJoinOffersThePanelAndPlayBuys) {
    backend.Room().ScheduleRound(InSeconds(30));
    EnterTheRoom();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->IsShown()) << "offered at the first join";
    client.Shoot("first-join-bet-hint", "purchase-loopback");
    // The room's chat keeps clear of the panel: a tap on the header's left end never reaches it.
    Engine::SceneObject* ribbon = Panel()->Object().Find("GRP_Content/IMG_Ribbon");
    Engine::SceneObject* chat = client.RoomScene()->FindRoot("Canvas_Chat");
    ASSERT_TRUE(ribbon != nullptr && chat != nullptr);
    const Engine::Vector3 header =
        BingoClient::RoundScreenComposition::FindRoundCamera(*client.RoomScene())
            ->WorldToScreenPoint(ribbon->Transform().Position() + Engine::Vector3{-1.5f, 0, 0});
    const std::vector<Engine::RaycastResult> hits =
        Engine::EventSystem::Current()->RaycastAll({header.x, header.y});
    EXPECT_TRUE(hits.empty() || !hits.front().gameObject->IsChildOf(*chat))
        << hits.front().gameObject->Name();
    WaitLikeAPlayer();
    ASSERT_TRUE(client.TapPlayButton());
    ASSERT_TRUE(client.RunUntil([&] { return client.Round()->Cards().Count() == 2; })) << Tail();
    EXPECT_EQ(backend.Room().PurchasesPaid(), 1);
    EXPECT_FALSE(Panel()->IsShown());
}

// Past the 5th ball Play asks whether to join the running round or to wait for the next one, which the room
// has on sale; each choice buys for its round, and cards bought for the next round are played in it.
class LateEntryLoopbackTest : public PurchasePanelLoopbackTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LateEntryLoopbackTest, PlayAfterTheEntryHasClosedBuysForTheRoundChosen) {
    const bool wait = GetParam();
    backend.Room().ScheduleRound(InSeconds(4));
    EnterTheRoom();
    client.RunFor(Core::TimeSpan::FromSeconds(3));
    for (int ball = 1; ball <= 6; ++ball) {
        Ball(ball);
        client.RunFor(Core::TimeSpan::FromSeconds(1));
    }
    ASSERT_TRUE(client.TapPlayButton());
    ASSERT_TRUE(client.RunUntil([&] { return OpenLateJoinPopUp() != nullptr; })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    client.Shoot(wait ? "late-entry-wait" : "late-entry-join", "purchase-loopback");
    BingoClient::LateRoundJoinConfirmationPopUpView& popUp = *OpenLateJoinPopUp();
    (wait ? popUp._waitButton : popUp._confirmButton)->Press();
    ASSERT_TRUE(client.RunUntil([&] { return backend.Room().PurchasesPaid() == 1; })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    const std::vector<Api::Card> dealt = backend.Room().Cards();
    ASSERT_EQ(dealt.size(), 2u);
    EXPECT_EQ(dealt[0].round_id(), wait ? "round-2" : "round-1");
    EXPECT_EQ(client.Round()->Cards().Count(), wait ? 0 : 2);
    EXPECT_EQ(client.Round()->ScheduledRoundCardsCount(), wait ? 2 : 0);
    EXPECT_FALSE(Panel()->IsShown()) << "cards held for either round";

    backend.Room().FinishRound({{"Bob", 1, 600}}, InSeconds(20));
    ASSERT_TRUE(client.RunUntil([&] { return client.Round()->RoundId() == "round-2"; })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(2));
    EXPECT_EQ(client.Round()->Cards().Count(), wait ? 2 : 0) << "the waited cards play in the next round";
    EXPECT_EQ(Panel()->IsShown(), !wait) << "offered again only without cards";
}

// After a round played, WAIT in the next one: the running round shows none of the last round's cards, none
// takes a tap, and the waited cards play in the round after.
TEST_F(PurchasePanelLoopbackTest, WaitAfterAPlayedRoundLeavesNoStaleCardOnTheRunningRound) {
    backend.Room().ScheduleRound(InSeconds(30));
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); })) << Tail();
    ASSERT_NO_FATAL_FAILURE(client.PlayAndWinARound()) << Tail();
    backend.Room().FinishRound({{"Guest 1", 1, 1200}, {"Bob", 2, 600}}, InSeconds(20));
    ASSERT_TRUE(client.RunUntil([&] { return client.Round()->RoundId() == "round-2"; })) << Tail();
    // The round's reward collected as it comes, then the round runs past its entry.
    using Reward = Application::Views::RoundRewardPopupView;
    ASSERT_TRUE(client.RunUntil(
        [&] {
            return client.OpenPopUp<Reward>() != nullptr &&
                   client.OpenPopUp<Reward>()->_confirmButton->Object().ActiveSelf();
        },
        1200))
        << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    client.OpenPopUp<Reward>()->_confirmButton->OnClick().Raise();
    ASSERT_TRUE(client.RunUntil([&] { return client.OpenPopUp<Reward>() == nullptr; }, 600)) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(20));
    for (int ball = 70; ball > 64; --ball) {
        Ball(ball);
        client.RunFor(Core::TimeSpan::FromSeconds(1));
    }
    ASSERT_TRUE(client.RunUntil([&] { return Panel() != nullptr && Panel()->IsShown(); })) << Tail();
    ASSERT_TRUE(client.TapPlayButton());
    ASSERT_TRUE(client.RunUntil([&] { return OpenLateJoinPopUp() != nullptr; })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    OpenLateJoinPopUp()->_waitButton->Press();
    ASSERT_TRUE(client.RunUntil([&] { return client.Round()->ScheduledRoundCardsCount() == 2; })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(1.5));
    EXPECT_EQ(client.Round()->Cards().Count(), 0);
    for (BingoClient::CardView* card : client.app.world.FindObjectsOfType<BingoClient::CardView>(false)) {
        ADD_FAILURE() << "a card is on screen: " << card->Object().Name() << " of " << card->CardId();
    }
    Ball(64);
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_FALSE(log.HasLineContaining("Invalid DaubCell")) << Tail();
    client.Shoot("wait-next-round", "purchase-loopback");
}

INSTANTIATE_TEST_SUITE_P(JoinOrWait, LateEntryLoopbackTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Wait" : "Join";
                         });

}  // namespace
}  // namespace Tovak::RoundLoopback
