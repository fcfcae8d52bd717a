// The partners lobby button, its place in the lobby and the lobby's tutorial pop-up that lifts it.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/ShowGameModel.h"
#include "framework/contracts/testing/FakeOverlayPopUpViewModel.h"
#include "partners/contracts/PartnersButtonAddress.h"
#include "partners/contracts/popups/PartnersPopUpAddresses.h"
#include "partners/contracts/popups/PartnersPopUpService.h"
#include "partners/views/lobby/PartnersLobbyButtonView.h"
#include "partners/views/tests/PartnersViewsFixture.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"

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
    f.application->SetState(Framework::ApplicationState::Lobby);
    EXPECT_TRUE(place.ActiveSelf()) << "back in the lobby, the slot room still the last room played";
    f.application->SetState(Framework::ApplicationState::Game);
    EXPECT_FALSE(place.ActiveSelf()) << "in the slot room again";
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

// In a column that stacks its slots at their heights, as the lobby's icon column does, the place keeps the
// button's whole height even when the column is too short for all it holds, as its other icons do: the
// button stands inside its place and the icons below start under it.
TEST(PartnersLobbyTest, TheLobbysPlaceKeepsTheButtonsHeightInAFullColumn) {
    LobbyFixture f;
    Engine::AssetSystem assets(f.driver.Loop(), std::make_shared<Engine::AssetTypeRegistry>());
    auto catalog = std::make_shared<Engine::AssetCatalog>();
    PartnersTemplates::Add(*catalog);
    assets.AddCatalog(catalog);
    const auto stacking = [](Engine::SceneObject& object) {
        auto& layout = object.AddComponent<Engine::VerticalLayoutGroup>();
        layout.SetChildControlWidth(true);
        layout.SetChildControlHeight(true);
        layout.SetChildForceExpandWidth(true);
        layout.SetChildForceExpandHeight(false);
    };
    auto source = Engine::SceneTemplate::Create<Engine::RectTransform>("Column");
    source->Root().TransformAs<Engine::RectTransform>().SetSizeDelta({220, 300});
    stacking(source->Root());
    stacking(source->Root().CreateChild<Engine::RectTransform>("Slot_Partners").Object());
    auto& icons = source->Root()
                      .CreateChild<Engine::RectTransform>("Icons")
                      .Object()
                      .AddComponent<Engine::LayoutElement>();
    icons.SetMinHeight(200);
    icons.SetPreferredHeight(200);
    f.status->SetEnd("");
    const std::shared_ptr<Di::ISceneObject> made =
        f.context->Container().InstantiateTemplate(*source, &f.canvas);
    Engine::SceneObject& column = *Engine::SceneObject::From(made.get());
    // The lobby's slot loads the place by its address into itself; the event is announced later.
    const std::shared_ptr<Di::ISceneObject> holder = f.context->Container().InstantiateTemplate(
        *PartnersTemplates::BuildLobbyButtonHolder(), column.Find("Slot_Partners"));
    f.driver.StepFrames(3);
    f.status->SetEnd(f.In(27.01));
    f.status->changed.Raise(*f.status->status);
    f.driver.StepFrames(3);
    ASSERT_NE(f.partners->lobbyButton.Get(), nullptr);
    const auto box = [](const Engine::SceneObject& object) {
        return object.TransformAs<Engine::RectTransform>().WorldCorners();
    };
    const auto button = box(*f.partners->lobbyButton);
    const auto place = box(*column.Find("Slot_Partners"));
    EXPECT_FLOAT_EQ(place[2].y - place[0].y, button[2].y - button[0].y);
    EXPECT_FLOAT_EQ(place[2].y, button[2].y);
    EXPECT_LE(box(*column.Find("Icons"))[2].y, button[0].y + 0.01f) << "the icons below start under it";
}

// The button's heart, its tokens and its time left stand one under the other, none over another and all
// inside the button, so that a narrow column cuts none of them.
TEST(PartnersLobbyTest, TheHeartTheTokensAndTheTimeLieClearOfOneAnother) {
    LobbyFixture f;
    PartnersLobbyButtonView& button = f.Button();
    f.driver.StepFrames(3);
    const auto box = [&button](const char* name) {
        const Engine::SceneObject* part = name ? button.Object().Find(name) : &button.Object();
        EXPECT_NE(part, nullptr) << name;
        return part->TransformAs<Engine::RectTransform>().WorldCorners();
    };
    const auto whole = box(nullptr);
    const char* const parts[] = {"BTN_Partners", "Tokens", "Timer"};
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        const auto part = box(parts[i]);
        EXPECT_GE(part[0].x, whole[0].x - 0.01f) << parts[i];
        EXPECT_LE(part[2].x, whole[2].x + 0.01f) << parts[i];
        EXPECT_GE(part[0].y, whole[0].y - 0.01f) << parts[i];
        if (i > 0) {
            EXPECT_LE(part[2].y, box(parts[i - 1])[0].y + 0.01f) << parts[i] << " under " << parts[i - 1];
        }
    }
}

// Wherever the lobby's right-hand icon column holds the button, the lifted button and the hand lie clear of
// the pop-up's texts, and the panel stays on the screen.
TEST(PartnersLobbyTest, TheTutorialPopUpsTextsLieClearOfTheLiftedButton) {
    struct Box {
        float left, bottom, right, top;
    };
    const auto box = [](const Engine::SceneObject& object) {
        const auto corners = object.TransformAs<Engine::RectTransform>().WorldCorners();
        return Box{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    const auto overlap = [](const Box& a, const Box& b) {
        return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
    };
    // The button's centre from the screen's bottom, in the column at the right edge.
    for (const float height : {1220.0f, 900.0f, 640.0f}) {
        LobbyFixture f;
        Engine::RectTransform& column = f.canvas.CreateChild<Engine::RectTransform>("Column");
        column.SetAnchoredPosition({430, height - 960});
        PartnersLobbyButtonView& button = f.Button();
        button.Object().SetParent(&column.Object(), false);
        f.partners->lobbyButton = &button.Object();
        PartnersTutorialLobbyPopup& popUp =
            f.Make<PartnersTutorialLobbyPopup>(PartnersTemplates::BuildTutorialLobbyPopup());
        popUp.Open();
        f.driver.StepFrames(30);
        const Box lifted = box(button.Object());
        const Box hand = box(*popUp._hand->Find("IMG_Hand"));
        const Box panel = box(popUp._panel->Object());
        EXPECT_GE(panel.left, 0) << height;
        EXPECT_LE(panel.right, 1080) << height;
        EXPECT_LE(hand.right, 1080) << height;
        for (const char* text : {"Header/TMP_Title", "TMP_Headline", "TMP_Description", "BTN_Confirm"}) {
            const Box shown = box(*popUp._panel->Object().Find(text));
            EXPECT_FALSE(overlap(shown, lifted)) << text << " at " << height;
            EXPECT_FALSE(overlap(shown, hand)) << text << " at " << height;
        }
        if (height == 900.0f) {
            f.Shoot("partners-lobby-tutorial-column");
        }
    }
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

// LET'S GO closes by the confirm step, not by Close: the button went with the pop-up and the lobby lost it.
TEST(PartnersLobbyTest, EveryWayOutOfTheTutorialPopUpPutsTheButtonBack) {
    const std::pair<const char*, std::function<void(PartnersTutorialLobbyPopup&, PartnersLobbyButtonView&)>>
        ways[] = {
            {"LET'S GO", [](PartnersTutorialLobbyPopup& p,
                            PartnersLobbyButtonView&) { p._confirmButton->OnClick().Raise(); }},
            {"the cross", [](PartnersTutorialLobbyPopup& p,
                             PartnersLobbyButtonView&) { p._closeButton->OnClick().Raise(); }},
            {"the lifted button",
             [](PartnersTutorialLobbyPopup&, PartnersLobbyButtonView& b) { b.OnClicked().Raise(); }},
        };
    for (const auto& [way, leave] : ways) {
        LobbyFixture f;
        Engine::SceneObject& column = f.canvas.CreateChild<Engine::RectTransform>("Column").Object();
        PartnersLobbyButtonView& button = f.Button();
        button.Object().SetParent(&column, false);
        f.partners->lobbyButton = &button.Object();
        const Engine::Vector3 stood = button.Object().Transform().Position();
        PartnersTutorialLobbyPopup& popUp =
            f.Make<PartnersTutorialLobbyPopup>(PartnersTemplates::BuildTutorialLobbyPopup());
        popUp.Open();
        f.driver.StepFrames(5);
        leave(popUp, button);
        f.driver.StepFrames(60);
        EXPECT_EQ(button.Object().Parent(), &column) << way;
        EXPECT_TRUE(button.Object().ActiveInHierarchy()) << way;
        EXPECT_FLOAT_EQ(button.Object().Transform().Position().x, stood.x) << way;
    }
}

// LET'S GO goes where the hand points: the lifted button's tap loads the event and opens the hub, whose
// tutorial is what ends the onboarding; it closed the pop-up and nothing more, so the offer came back.
TEST(PartnersLobbyTest, LetsGoOpensTheHubAsATapOnTheLiftedButtonDoes) {
    LobbyFixture f;
    PartnersLobbyButtonView& button = f.Button();
    f.partners->lobbyButton = &button.Object();
    PartnersTutorialLobbyPopup& popUp =
        f.Make<PartnersTutorialLobbyPopup>(PartnersTemplates::BuildTutorialLobbyPopup());
    popUp.Open();
    f.driver.StepFrames(5);
    popUp._confirmButton->OnClick().Raise();
    f.driver.StepFrames(2);
    EXPECT_EQ(f.partners->eventDataRequests, 1);
    EXPECT_EQ(f.popUps->record->shown, std::vector<std::string>{"Partners"});
    EXPECT_TRUE(popUp.IsClosed());

    // A button busy with a tap before takes none: LET'S GO still closes the pop-up.
    LobbyFixture busy;
    PartnersLobbyButtonView& loading = busy.Button();
    busy.partners->lobbyButton = &loading.Object();
    PartnersTutorialLobbyPopup& second =
        busy.Make<PartnersTutorialLobbyPopup>(PartnersTemplates::BuildTutorialLobbyPopup());
    second.Open();
    busy.driver.StepFrames(5);
    loading._button->SetInteractable(false);
    second._confirmButton->OnClick().Raise();
    busy.driver.StepFrames(60);
    EXPECT_TRUE(busy.popUps->record->shown.empty());
    EXPECT_EQ(loading.Object().Parent(), &busy.canvas) << "closed, the button back";
}

// The lobby asks for its tutorial pop-up at every visit while the server offers the onboarding, which only
// the hub's tutorial ends: each ask opens it, as each ask opens the hub, and each yields when it closes.
TEST(PartnersLobbyTest, TheLobbysTutorialPopUpOpensAtEveryAskAsTheHubDoes) {
    auto gatekeeper = std::make_shared<Framework::FakeOverlayPopUpViewModel>();
    PartnersPopUpService popUps(gatekeeper);
    int yielded = 0;
    for (int visit = 0; visit < 3; ++visit) {
        (void)popUps.ShowPartnersTutorial().Subscribe([&yielded](Rx::Unit) { ++yielded; });
        (void)popUps.ShowPartners().Subscribe([](Rx::Unit) {});
    }
    const std::string tutorial(PartnersPopUpAddresses::PartnersTutorialPopUp);
    const std::string hub(PartnersPopUpAddresses::PartnersMainPopUp);
    EXPECT_EQ(gatekeeper->addresses, (std::vector<std::string>{tutorial, hub, tutorial, hub, tutorial, hub}));
    EXPECT_EQ(yielded, 3);
}

}  // namespace
}  // namespace Tovak::Application::Views
