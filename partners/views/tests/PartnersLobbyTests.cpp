// The partners lobby button, its place in the lobby and the lobby's tutorial pop-up that lifts it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/ShowGameModel.h"
#include "partners/contracts/PartnersButtonAddress.h"
#include "partners/views/lobby/PartnersLobbyButtonView.h"
#include "partners/views/tests/PartnersViewsFixture.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"

namespace Tovak::Application::Views {
namespace {

using namespace Testing;

Api::EventsStatusResponse Status(std::string end, int tokens, bool redDot) {
    Api::EventsStatusResponse status;
    status.mutable_partners_event_status()->set_end_time(std::move(end));
    status.mutable_partners_event_status()->set_tokens_balance(tokens);
    status.mutable_partners_event_status()->set_show_red_dot(redDot);
    return status;
}

struct LobbyFixture : HubFixture {
    std::shared_ptr<StatusWithEnd> status;

    explicit LobbyFixture(std::shared_ptr<StatusWithEnd> eventStatus = std::make_shared<StatusWithEnd>())
        : HubFixture(eventStatus), status(std::move(eventStatus)) {}
    std::string In(double hours) {
        return (driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(hours * 3600)).ToIsoString();
    }
    PartnersLobbyButtonView& Button() {
        status->SetEnd(In(27.01));
        return Make<PartnersLobbyButtonView>(PartnersTemplates::BuildLobbyButton());
    }
};

TEST(PartnersLobbyTest, TheButtonFollowsTheEventsStatus) {
    LobbyFixture f;
    PartnersLobbyButtonView& button = f.Button();
    std::vector<bool> states;
    const Core::EventConnection changed =
        button.OnStateChanged().Connect([&states](bool on) { states.push_back(on); });
    EXPECT_TRUE(button.Object().ActiveSelf());
    EXPECT_EQ(button._timerLabel->Text(), "1d 3h");

    button.EventStatusChanged(Status(f.In(3545.5 / 3600), 1250, true));
    EXPECT_EQ(button._timerLabel->Text(), "59m 5s");
    EXPECT_EQ(button._playerTokens->Text(), "1,250");
    EXPECT_TRUE(button._notificationMark->ActiveSelf());

    button.EventStatusChanged(Status(f.In(-1), 1250, false));
    EXPECT_EQ(button._timerLabel->Text(), "ENDED") << "an end in the past still shows the button";
    EXPECT_EQ(button._playerTokens->Text(), "");
    EXPECT_FALSE(button._notificationMark->ActiveSelf());
    EXPECT_TRUE(button.Object().ActiveSelf());

    button.EventStatusChanged(Status("not a time", 5, false));
    EXPECT_FALSE(button._timerLabel->Object().ActiveSelf());
    EXPECT_EQ(button._playerTokens->Text(), "");

    button.EventStatusChanged(Status("", 5, false));
    EXPECT_FALSE(button.Object().ActiveSelf());
    EXPECT_EQ(states, std::vector<bool>{false});
}

TEST(PartnersLobbyTest, ATapLoadsTheEventAndOpensTheHubAndAServerErrorHidesTheButton) {
    LobbyFixture f;
    PartnersLobbyButtonView& button = f.Button();
    button._button->OnClick().Raise();
    f.driver.StepFrames(2);
    EXPECT_EQ(f.partners->eventDataRequests, 1);
    EXPECT_EQ(f.popUps->record->shown, std::vector<std::string>{"Partners"});
    EXPECT_TRUE(button._button->IsInteractable());

    f.partners->eventData =
        Rx::Observable<>::Throw<Rx::Unit>(Framework::HttpApiErrorException("no event", 400, std::nullopt));
    button._button->OnClick().Raise();
    f.driver.StepFrames(2);
    EXPECT_EQ(f.popUps->record->shown.size(), 1u);
    EXPECT_FALSE(button.Object().ActiveSelf());
}

// The lobby's place loads the button by address, hands it to the view model, hides in a slot room while the
// event runs and comes back on leaving it, and goes off with the button when the event is no longer
// announced.
TEST(PartnersLobbyTest, TheLobbysPlaceLoadsTheButtonAndHidesInSlotRooms) {
    LobbyFixture f;
    Engine::AssetSystem assets(f.driver.Loop(), std::make_shared<Engine::AssetTypeRegistry>());
    auto catalog = std::make_shared<Engine::AssetCatalog>();
    PartnersTemplates::Add(*catalog);
    assets.AddCatalog(catalog);
    f.status->SetEnd(f.In(27.01));
    ASSERT_TRUE(catalog->Contains(PartnersButtonAddress));
    const std::shared_ptr<Di::ISceneObject> made =
        f.context->Container().InstantiateTemplate(*PartnersTemplates::BuildLobbyButtonHolder(), &f.canvas);
    Engine::SceneObject& place = *Engine::SceneObject::From(made.get());
    f.driver.StepFrames(3);
    ASSERT_NE(f.partners->lobbyButton.Get(), nullptr);
    EXPECT_EQ(f.partners->lobbyButton->Parent(), &place);
    EXPECT_NE(f.partners->lobbyButton->GetComponent<PartnersLobbyButtonView>(), nullptr);
    EXPECT_TRUE(place.ActiveSelf());

    Framework::ShowGameModel slots;
    slots.GameType = Api::game_type_slot;
    f.application->PlayGame(slots);
    f.application->SetState(Framework::ApplicationState::Game);
    EXPECT_FALSE(place.ActiveSelf()) << "in a slot room";
    f.application->currentRoomGame.reset();
    f.application->SetState(Framework::ApplicationState::HostGameMode);
    EXPECT_FALSE(place.ActiveSelf()) << "the host game mode changes nothing";
    f.application->SetState(Framework::ApplicationState::Lobby);
    EXPECT_TRUE(place.ActiveSelf()) << "back in the lobby";

    f.status->SetEnd("");
    f.status->changed.Raise(*f.status->status);
    EXPECT_FALSE(place.ActiveSelf());
    EXPECT_FALSE(f.partners->lobbyButton->ActiveSelf());
}

TEST(PartnersLobbyTest, TheTutorialPopUpLiftsTheButtonAndATapOnItPutsItBack) {
    LobbyFixture f;
    Engine::SceneObject& column = f.canvas.CreateChild<Engine::RectTransform>("Column").Object();
    column.TransformAs<Engine::RectTransform>().SetAnchoredPosition({440, 690});
    // The button stands off its place's centre, after another child, as the lobby's loaded button does.
    Engine::SceneObject& before = column.CreateChild<Engine::RectTransform>("Before").Object();
    PartnersLobbyButtonView& button = f.Button();
    button.Object().SetParent(&column, false);
    button.Object().Transform().SetLocalPosition({-20, 120, 0});
    f.partners->lobbyButton = &button.Object();
    const Engine::Vector3 stood = button.Object().Transform().Position();

    PartnersTutorialLobbyPopup& popUp =
        f.Make<PartnersTutorialLobbyPopup>(PartnersTemplates::BuildTutorialLobbyPopup());
    popUp.Open();
    EXPECT_EQ(button.Object().Parent(), &popUp.Object());
    EXPECT_LT(button.Object().Transform().Position().x, stood.x) << "moved towards the middle for the hand";
    EXPECT_TRUE(popUp._hand->ActiveSelf());
    f.Shoot("partners-lobby-tutorial");

    button.OnClicked().Raise();
    EXPECT_EQ(button.Object().Parent(), &column);
    EXPECT_EQ(button.Object().SiblingIndex(), before.SiblingIndex() + 1);
    EXPECT_FLOAT_EQ(button.Object().Transform().Position().x, stood.x);
    EXPECT_FLOAT_EQ(button.Object().Transform().Position().y, stood.y) << "back where it stood";

    HubFixture lost;
    lost.partners->lobbyButton = &lost.canvas.CreateChild<Engine::RectTransform>("NotAButton").Object();
    PartnersTutorialLobbyPopup& alone =
        lost.Make<PartnersTutorialLobbyPopup>(PartnersTemplates::BuildTutorialLobbyPopup());
    alone.Open();
    EXPECT_EQ(lost.partners->lobbyButton->Parent(), &lost.canvas)
        << "a button without its view is not lifted";
}

}  // namespace
}  // namespace Tovak::Application::Views
