// The lobby's and the room's screens as a player meets them on the local back end: what a tap on each part
// reaches, and which parts lie clear of which.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "apps/vandrel-play/UiScreenPoints.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/areas/DailyBonusArea.h"
#include "backend/areas/EggsArea.h"
#include "backend/areas/EventArea.h"
#include "backend/areas/GiftArea.h"
#include "backend/areas/GoldenBallArea.h"
#include "backend/areas/OnboardingArea.h"
#include "backend/areas/PullTabArea.h"
#include "backend/areas/RoomArea.h"
#include "backend/areas/ShowArea.h"
#include "bingo/BingoService.h"
#include "bingo/views/CardView.h"
#include "bingo/views/CardsView.h"
#include "bingo/views/RoundScreen.h"
#include "bingo/views/RoundScreenComposition.h"
#include "bingo/views/info/BallCallsHistoryView.h"
#include "bingo/views/info/BallView.h"
#include "bingo/views/info/BingoCallWinnerView.h"
#include "bingo/views/info/BingoCallsLeftView.h"
#include "bingo/views/info/BingoCallsWinnerView.h"
#include "bingo/views/info/NextRoundView.h"
#include "bingo/views/popups/LateRoundJoinConfirmationPopUpView.h"
#include "bingo/views/purchase/BuyCardsView.h"
#include "bingo/views/purchase/CardIconsView.h"
#include "bingo/views/rules/BingoRulesView.h"
#include "bingo/views/winners/BetweenRoundsWinnersView.h"
#include "bingo/views/winners/WinnerView.h"
#include "collections/views/CollectionsIconView.h"
#include "economy/views/daily/DailyBonusView.h"
#include "framework/contracts/IApplicationService.h"
#include "liveops/views/events/CollectionEventBarView.h"
#include "lobby/views/LobbyScreen.h"
#include "lobby/views/LobbyToastView.h"
#include "lobby/views/hud/TopHudView.h"
#include "lobby/views/rooms/LobbyRoomPicker.h"
#include "lobby/views/rooms/ShowRoomView.h"
#include "onboarding/views/guide/PostTutorialSceneView.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/events/RaycastResult.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "protocol/common/FeatureUnlockItem.pb.h"
#include "room/views/chat/AChatView.h"
#include "room/views/chat/RoomChatComposition.h"
#include "room/views/gifts/GiftAnimationView.h"
#include "room/views/gifts/RoomGiftComposition.h"
#include "room/views/gifts/ThumbsUpButtonView.h"

namespace Tovak::RoundLoopback {
namespace {

using Framework::ApplicationState;
namespace Views = Application::Views;

// A part's box on the screen, in pixels with y up.
struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};
std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "(" << box.left << ", " << box.bottom << ")-(" << box.right << ", " << box.top << ")";
}
Box Spanning(Engine::Vector3 a, Engine::Vector3 b) {
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmax(a.x, b.x), std::fmax(a.y, b.y)};
}
// A rectangle drawn through the camera (none for a screen overlay canvas).
Box ScreenBox(const Engine::RectTransform& rect, const Engine::Camera* camera) {
    auto corners = rect.WorldCorners();
    if (camera != nullptr) {
        for (Engine::Vector3& corner : corners) {
            corner = camera->WorldToScreenPoint(corner);
        }
    }
    return Spanning(corners[0], corners[2]);
}
Box ScreenBox(const Engine::SpriteRenderer& sprite, const Engine::Camera& camera) {
    const Engine::Bounds bounds = sprite.WorldBounds();
    return Spanning(camera.WorldToScreenPoint(bounds.Min()), camera.WorldToScreenPoint(bounds.Max()));
}

class ScreenLayoutLoopbackTest : public ::testing::Test {
protected:
    ~ScreenLayoutLoopbackTest() override { EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{}); }

    std::string Tail() const { return Testing::RoundLoopbackClient::Tail(log); }
    std::string InSeconds(double seconds) {
        return (client.Driver().Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds)).ToIsoString();
    }
    template <class T>
    T* Find(bool includeInactive = true) const {
        return client.app.world.FindObjectOfType<T>(includeInactive);
    }
    // The object a tap at the screen point reaches first.
    static Engine::SceneObject* FirstHit(Engine::Vector3 point) {
        const std::vector<Engine::RaycastResult> hits =
            Engine::EventSystem::Current()->RaycastAll({point.x, point.y});
        return hits.empty() ? nullptr : hits.front().gameObject.Get();
    }
    void EnterTheRoom() {
        client.Start();
        ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); })) << Tail();
        ASSERT_NO_FATAL_FAILURE(client.EnterTheRoom()) << Tail();
        client.RunFor(Core::TimeSpan::FromSeconds(1));
    }
    // Cards bought by Play for the round starting 30 s after the entry, and its first ball called.
    void PlayIntoTheFirstBall() {
        backend.Room().ScheduleRound(InSeconds(30));
        ASSERT_NO_FATAL_FAILURE(EnterTheRoom());
        ASSERT_TRUE(client.TapPlayButton());
        ASSERT_TRUE(client.RunUntil([&] { return client.Round()->Cards().Count() > 0; })) << Tail();
        backend.Room().CallBall(7);
        ASSERT_TRUE(client.PumpUntil([&] { return client.Round()->BallCalls().Count() == 1; })) << Tail();
    }
    // The boxes of what the top bar's icon column draws, by name.
    static std::vector<std::pair<std::string, Box>> DrawnIcons(const Views::TopHudView& hud) {
        std::vector<std::pair<std::string, Box>> icons;
        for (Engine::Graphic* graphic : hud._iconsHolder->GetComponentsInChildren<Engine::Graphic>()) {
            const std::optional<Play::UiScreenRect> rect = Play::UiScreenRectOf(*graphic);
            if (rect.has_value() && graphic->DrawnColor().a > 0) {
                icons.emplace_back(graphic->Object().Name(),
                                   Box{rect->min.x, rect->min.y, rect->max.x, rect->max.y});
            }
        }
        return icons;
    }
    // The golden ball drop and the pull-tab party running on the test's clock, so both their buttons stand in
    // the top bar's icon column in the room.
    void StartTheEventsWithButtonsInTheColumn() {
        const auto now = [this] { return client.Driver().Clock().UtcNow().ToUnixTimeSeconds(); };
        backend.Area<Backend::GoldenBallArea>().SetClock(now);
        backend.Area<Backend::GoldenBallArea>().StartEvent();
        backend.Area<Backend::PullTabArea>().SetClock(now);
        backend.Area<Backend::PullTabArea>().StartEvent();
    }
    // Others' bingos by the names, one a second, and two seconds more for the tiles to settle.
    void CallOthersBingos(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const int before = client.Round()->BingoCalls().Count();
            backend.Room().CallOthersBingo(name);
            ASSERT_TRUE(client.PumpUntil([&] { return client.Round()->BingoCalls().Count() > before; }))
                << Tail();
            client.RunFor(Core::TimeSpan::FromSeconds(1));
        }
        client.RunFor(Core::TimeSpan::FromSeconds(2));
    }
    // The names and boxes of the top five's tiles shown.
    static std::vector<std::pair<std::string, Box>> ShownTiles(BingoClient::BingoCallsWinnerView& tiles,
                                                               const Engine::Camera& camera) {
        std::vector<std::pair<std::string, Box>> shown;
        for (const auto& tile : tiles.Pool()) {
            Engine::SceneObject* face = tile ? tile->Object().Find("IMG_Tile") : nullptr;
            if (face != nullptr && tile->Object().ActiveInHierarchy()) {
                shown.emplace_back(tile->_nameText->Text(),
                                   ScreenBox(*face->GetComponent<Engine::SpriteRenderer>(), camera));
            }
        }
        return shown;
    }
    // The box of the bingos-left counter's disc; none without it.
    static std::optional<Box> CounterDiscBox(BingoClient::BingoCallsLeftView& counter,
                                             const Engine::Camera& camera) {
        Engine::SceneObject* disc = counter.Object().Find("IMG_Disc");
        if (disc == nullptr) {
            return std::nullopt;
        }
        return ScreenBox(*disc->GetComponent<Engine::SpriteRenderer>(), camera);
    }
    // A swipe across the lobby's carousel, from the point to the point `by` pixels to its left.
    void Swipe(Engine::Vector2 from, float by) {
        Engine::Input& input = client.app.world.Input();
        input.PressPointer(from);
        client.Frame();
        for (int step = 1; step <= 8; ++step) {
            input.MovePointer({from.x - by * static_cast<float>(step) / 8, from.y});
            client.Frame();
        }
        input.ReleasePointer({from.x - by, from.y});
        client.Frame();
    }
    // The box of a part of the room's chat canvas (a gift button, the follow toggle); none without it.
    static std::optional<Box> ChatCanvasBox(Engine::Scene& room, const Engine::Camera& camera,
                                            const char* name) {
        Engine::SceneObject* canvas = room.FindRoot("Canvas_Chat");
        Engine::SceneObject* part = canvas != nullptr ? canvas->Find(name) : nullptr;
        if (part == nullptr) {
            return std::nullopt;
        }
        return ScreenBox(part->TransformAs<Engine::RectTransform>(), &camera);
    }
    void TapAt(Engine::Vector2 point) {
        client.app.world.Input().PressPointer(point);
        client.Frame();
        client.app.world.Input().ReleasePointer(point);
        client.Frame();
    }

    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
};

// In the count-down the chat, the round's count-down, the gift buttons and the card purchase panel each have
// a place of their own, so the player can chat while buying; the bought cards' icons go when the round's
// first ball comes, and then (the slot lobby gone from the cards' place) each BINGO button takes its own
// taps.
TEST_F(ScreenLayoutLoopbackTest, TheRoomsPartsKeepTheirOwnPlaces) {
    backend.Room().ScheduleRound(InSeconds(30));
    EnterTheRoom();
    Engine::Scene& room = *client.RoomScene();
    Engine::Camera& camera = *BingoClient::RoundScreenComposition::FindRoundCamera(room);
    auto* panel = Find<BingoClient::BuyCardsView>();
    auto* chat = Find<Views::ChatView>();
    auto* timer = Find<BingoClient::NextRoundView>();
    ASSERT_TRUE(panel != nullptr && chat != nullptr && timer != nullptr);
    ASSERT_TRUE(panel->IsShown());
    client.Shoot("room-count-down", "layout");

    const Box chatBox = ScreenBox(chat->Object().TransformAs<Engine::RectTransform>(), &camera);
    Engine::SceneObject* timerPanel = timer->Object().Find("GRP_Content/IMG_Panel");
    Engine::SceneObject* purchase = panel->Object().Find("GRP_Content/IMG_Rim");
    ASSERT_TRUE(timerPanel != nullptr && purchase != nullptr);
    const Box timerBox = ScreenBox(*timerPanel->GetComponent<Engine::SpriteRenderer>(), camera);
    const Box purchaseBox = ScreenBox(*purchase->GetComponent<Engine::SpriteRenderer>(), camera);
    EXPECT_FALSE(chatBox.Overlaps(timerBox)) << "chat " << chatBox << ", count-down " << timerBox;
    EXPECT_FALSE(chatBox.Overlaps(purchaseBox)) << "chat " << chatBox << ", purchase panel " << purchaseBox;
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    ASSERT_TRUE(panel->IsShown());
    Engine::SceneObject* input = chat->_messageText ? &chat->_messageText->Object() : nullptr;
    ASSERT_NE(input, nullptr);
    Engine::SceneObject* hit = FirstHit(camera.WorldToScreenPoint(input->Transform().Position()));
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsChildOf(chat->Object())) << "the chat's field takes its taps: " << hit->Name();

    Engine::SceneObject* chatCanvas = room.FindRoot("Canvas_Chat");
    ASSERT_NE(chatCanvas, nullptr);
    for (const char* name :
         {Views::RoomGiftComposition::OpenButtonName, Views::RoomGiftComposition::ThumbsUpName}) {
        Engine::SceneObject* button = chatCanvas->Find(name);
        ASSERT_NE(button, nullptr) << name;
        const Box box = ScreenBox(button->TransformAs<Engine::RectTransform>(), &camera);
        for (const auto& [other, otherBox] : {std::pair{"chat", chatBox}, std::pair{"count-down", timerBox},
                                              std::pair{"purchase panel", purchaseBox}}) {
            EXPECT_FALSE(box.Overlaps(otherBox))
                << name << " " << box << " over the " << other << " " << otherBox;
        }
    }

    ASSERT_TRUE(client.TapPlayButton());
    ASSERT_TRUE(client.RunUntil([&] { return client.Round()->Cards().Count() == 2; })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(2));
    // The slot lobby lies in the cards' place: the bought cards' row waits for the round hidden under it.
    Engine::SceneObject* slots = room.FindRoot("Canvas_MiniGame");
    Engine::SceneObject* backdrop = slots != nullptr ? slots->Find("IMG_CardsPlaceBackdrop") : nullptr;
    ASSERT_NE(backdrop, nullptr);
    EXPECT_TRUE(backdrop->ActiveSelf()) << "the slot lobby covers the cards' place";
    EXPECT_FALSE(panel->_cardsIcons->Object().ActiveInHierarchy()) << "the bought cards wait under the lobby";
    client.Shoot("room-cards-bought", "layout");
    backend.Room().CallBall(7);
    ASSERT_TRUE(client.PumpUntil([&] { return client.Round()->BallCalls().Count() == 1; })) << Tail();
    client.Frame();
    EXPECT_FALSE(panel->_cardsIcons->Object().ActiveInHierarchy()) << "the round has started";
    // Until the round's first ball the slot lobby lies in the cards' place; the ball gives the cards back.
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    BingoClient::CardsView& cards = *BingoClient::RoundScreenComposition::FindCardsView(room);
    for (int card = 0; card < 2; ++card) {
        BingoClient::CardView& view = *cards._cardViews.at(static_cast<std::size_t>(card));
        Engine::SceneObject* bingoHit =
            FirstHit(camera.WorldToScreenPoint(view._bingoButton->Object().Transform().Position()));
        ASSERT_NE(bingoHit, nullptr) << card;
        EXPECT_TRUE(bingoHit->IsChildOf(view._bingoButton->Object()))
            << "card " << card << "'s BINGO button takes its taps: " << bingoHit->Name();
    }
}

// Between rounds the round's winners come in front of the cards, in the cards' place: below the chat and the
// gift buttons, above the follow toggle, so none of them covers the list's title or its rows.
TEST_F(ScreenLayoutLoopbackTest, TheRoundsWinnersLieClearOfTheChatAndTheGiftButtons) {
    backend.Room().ScheduleRound(InSeconds(30));
    EnterTheRoom();
    backend.Room().CallBall(7);
    ASSERT_TRUE(client.PumpUntil([&] { return client.Round()->BallCalls().Count() == 1; })) << Tail();
    for (const char* name : {"Bob", "Ada"}) {
        const int before = client.Round()->BingoCalls().Count();
        backend.Room().CallOthersBingo(name);
        ASSERT_TRUE(client.PumpUntil([&] { return client.Round()->BingoCalls().Count() > before; }))
            << Tail();
    }
    backend.Room().FinishRound({{"Bob", 1, 600}, {"Ada", 2, 300}}, InSeconds(40));
    auto* between = Find<BingoClient::BetweenRoundsWinnersView>();
    ASSERT_NE(between, nullptr);
    ASSERT_TRUE(client.RunUntil([&] { return between->IsShown(); }, 600)) << Tail();
    // Cards bought for the next round close the purchase panel that lies over the winners.
    ASSERT_TRUE(client.TapPlayButton());
    ASSERT_TRUE(client.RunUntil([&] { return client.Round()->Cards().Count() > 0; })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    ASSERT_TRUE(between->IsShown());
    client.Shoot("room-round-winners", "layout");

    Engine::Scene& room = *client.RoomScene();
    Engine::Camera& camera = *BingoClient::RoundScreenComposition::FindRoundCamera(room);
    BingoClient::WinnerView* winners = BingoClient::RoundScreenComposition::FindWinnerView(room);
    auto* chat = Find<Views::ChatView>();
    ASSERT_TRUE(winners != nullptr && chat != nullptr);
    const Box winnersBox = ScreenBox(winners->Object().TransformAs<Engine::RectTransform>(), &camera);
    std::vector<std::pair<std::string, Box>> others{
        {"chat", ScreenBox(chat->Object().TransformAs<Engine::RectTransform>(), &camera)}};
    Engine::SceneObject* chatCanvas = room.FindRoot("Canvas_Chat");
    ASSERT_NE(chatCanvas, nullptr);
    for (const char* name : {Views::RoomGiftComposition::OpenButtonName,
                             Views::RoomGiftComposition::ThumbsUpName, "GRP_HostFollow"}) {
        Engine::SceneObject* part = chatCanvas->Find(name);
        ASSERT_NE(part, nullptr) << name;
        others.emplace_back(name, ScreenBox(part->TransformAs<Engine::RectTransform>(), &camera));
    }
    for (const auto& [name, box] : others) {
        EXPECT_FALSE(winnersBox.Overlaps(box))
            << "winners " << winnersBox << " under the " << name << " " << box;
    }
}

// Others' bingos in the round's information row start right of the room's chat and its collapse tab, with
// the chat open and collapsed, and keep clear of the bingos-left counter and the gift buttons below.
TEST_F(ScreenLayoutLoopbackTest, TheRoundsBingoTilesLieClearOfTheChatAndItsTab) {
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheFirstBall());
    // Seven bingos: the strip fills and scrolls once.
    ASSERT_NO_FATAL_FAILURE(CallOthersBingos({"Bob", "Ada", "Eve", "Kai", "Liv", "Max", "Noa"}));

    Engine::Scene& room = *client.RoomScene();
    Engine::Camera& camera = *BingoClient::RoundScreenComposition::FindRoundCamera(room);
    auto* chat = Find<Views::ChatView>();
    auto* strip = Find<BingoClient::BingoCallsWinnerView>();
    auto* counter = Find<BingoClient::BingoCallsLeftView>();
    ASSERT_TRUE(chat != nullptr && strip != nullptr && counter != nullptr && chat->_toggleChatView);
    const std::optional<Box> counterDisc = CounterDiscBox(*counter, camera);
    ASSERT_TRUE(counterDisc);
    const Box counterBox = *counterDisc;
    EXPECT_LE(counterBox.right, 1080) << "the counter " << counterBox << " inside the screen";
    std::vector<std::pair<std::string, Box>> others{{"counter", counterBox}};
    for (const char* name :
         {Views::RoomGiftComposition::OpenButtonName, Views::RoomGiftComposition::ThumbsUpName}) {
        const std::optional<Box> button = ChatCanvasBox(room, camera, name);
        ASSERT_TRUE(button) << name;
        others.emplace_back(name, *button);
    }
    for (const bool collapsed : {false, true}) {
        chat->_toggleChatView->SetIsOn(collapsed);
        client.RunFor(Core::TimeSpan::FromSeconds(1));
        client.Shoot(collapsed ? "room-bingo-tiles-chat-collapsed" : "room-bingo-tiles", "layout");
        const Box chatBox = ScreenBox(chat->Object().TransformAs<Engine::RectTransform>(), &camera);
        const Box tabBox =
            ScreenBox(chat->_toggleChatView->Object().TransformAs<Engine::RectTransform>(), &camera);
        const std::vector<std::pair<std::string, Box>> shown = ShownTiles(*strip, camera);
        for (const auto& [tileName, box] : shown) {
            const std::string name = tileName + (collapsed ? " (chat collapsed)" : "");
            EXPECT_FALSE(box.Overlaps(chatBox)) << name << " " << box << " under the chat " << chatBox;
            EXPECT_FALSE(box.Overlaps(tabBox)) << name << " " << box << " under the chat's tab " << tabBox;
            for (const auto& [other, otherBox] : others) {
                EXPECT_FALSE(box.Overlaps(otherBox))
                    << name << " " << box << " under the " << other << " " << otherBox;
            }
            EXPECT_GE(box.left, 0) << name;
        }
        EXPECT_EQ(shown.size(), BingoClient::BingoCallsWinnerView::PanelWinnersCount);
    }
}

// With the golden ball drop's and the pull-tab party's buttons in the top bar's icon column, the round's top
// six bingo tiles lie clear of every icon the column draws, so no tile's name lies under an event's button.
TEST_F(ScreenLayoutLoopbackTest, TheRoundsBingoTilesLieClearOfTheIconColumnsEventButtons) {
    StartTheEventsWithButtonsInTheColumn();
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheFirstBall());
    ASSERT_NO_FATAL_FAILURE(CallOthersBingos({"Rosa", "Bob", "Mireille", "Kai", "Ada", "Eve"}));
    client.Shoot("room-bingo-tiles-beside-the-event-buttons", "layout");

    Engine::Camera& camera = *BingoClient::RoundScreenComposition::FindRoundCamera(*client.RoomScene());
    auto* hud = Find<Views::TopHudView>(false);
    auto* tiles = Find<BingoClient::BingoCallsWinnerView>();
    ASSERT_TRUE(hud != nullptr && hud->_iconsHolder && tiles != nullptr);
    const std::vector<std::pair<std::string, Box>> icons = DrawnIcons(*hud);
    const std::vector<std::pair<std::string, Box>> shown = ShownTiles(*tiles, camera);
    for (const auto& [name, box] : shown) {
        for (const auto& [iconName, icon] : icons) {
            EXPECT_FALSE(box.Overlaps(icon)) << name << " " << box << " under " << iconName << " " << icon;
        }
    }
    EXPECT_EQ(shown.size(), BingoClient::BingoCallsWinnerView::PanelWinnersCount);
    EXPECT_GE(icons.size(), 2U) << "the column shows the events' buttons";
}

// A gift played in a round (the player's thumbs-up) names its sender beside the bingos-left counter, not
// over it, and keeps its name and level inside the screen.
TEST_F(ScreenLayoutLoopbackTest, AGiftsNameTagLiesClearOfTheBingosLeftCounter) {
    backend.Area<Backend::GiftArea>().GiveCoins(100);
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheFirstBall());
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    auto* thumbs = Find<Views::ThumbsUpButtonView>();
    ASSERT_NE(thumbs, nullptr);
    thumbs->SendGift();
    Views::SimpleGiftAnimationView* gift = nullptr;
    // Frame by frame: the gift's animation may start its name tag a frame after the room's push, which a wait
    // on the I/O alone (the clock standing still) would never see.
    ASSERT_TRUE(client.RunUntil([&] {
        gift = Find<Views::SimpleGiftAnimationView>(false);
        return gift != nullptr && gift->_nameState && gift->_nameState->ActiveInHierarchy();
    })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    client.Shoot("room-gift-name-tag", "layout");

    Engine::Scene& room = *client.RoomScene();
    Engine::Camera& camera = *BingoClient::RoundScreenComposition::FindRoundCamera(room);
    auto* counter = Find<BingoClient::BingoCallsLeftView>();
    ASSERT_NE(counter, nullptr);
    const std::optional<Box> counterDisc = CounterDiscBox(*counter, camera);
    ASSERT_TRUE(counterDisc);
    const Box counterBox = *counterDisc;
    for (Engine::SceneObject* part : {gift->_nameState.Get(), gift->_levelState.Get()}) {
        ASSERT_NE(part, nullptr);
        // The gifts play on the room's screen canvas, drawn without the camera.
        const Box box = ScreenBox(part->TransformAs<Engine::RectTransform>(), nullptr);
        EXPECT_FALSE(box.Overlaps(counterBox))
            << part->Name() << " " << box << " over the counter " << counterBox;
        EXPECT_GE(box.left, 0) << part->Name();
        EXPECT_LE(box.right, 1080) << part->Name();
    }
}

// A new player's guided first round: the banner that asks for PLAY lies clear of the purchase panel's bet row
// and its PLAY button, and of the chat.
TEST_F(ScreenLayoutLoopbackTest, TheGuidesPurchaseBannerLiesClearOfTheBetRowAndPlay) {
    backend.State().player.SetLevel(1);
    backend.Room().ScheduleRound(InSeconds(40));
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); })) << Tail();
    client.Navigator()->PlayGame(client.BackendRoom());
    ASSERT_TRUE(client.RunUntil([&] {
        auto* overlay = Find<Application::Views::PostTutorialSceneView>();
        return overlay != nullptr && overlay->_step2Graphics && overlay->_step2Graphics->ActiveInHierarchy();
    })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    client.Shoot("guided-purchase-banner", "layout");

    Engine::Scene& room = *client.RoomScene();
    Engine::Camera& camera = *BingoClient::RoundScreenComposition::FindRoundCamera(room);
    auto* overlay = Find<Application::Views::PostTutorialSceneView>();
    auto* panel = Find<BingoClient::BuyCardsView>();
    auto* chat = Find<Views::ChatView>();
    ASSERT_TRUE(panel != nullptr && panel->IsShown() && chat != nullptr);
    const Box banner = ScreenBox(overlay->_step2Graphics->TransformAs<Engine::RectTransform>(), nullptr);
    std::vector<std::pair<std::string, Box>> others{
        {"chat", ScreenBox(chat->Object().TransformAs<Engine::RectTransform>(), &camera)}};
    for (const char* part : {"GRP_Content/GRP_Multiplier/GRP_Picker/IMG_Back", "GRP_Content/BTN_Play"}) {
        Engine::SceneObject* found = panel->Object().Find(part);
        ASSERT_NE(found, nullptr) << part;
        others.emplace_back(part, ScreenBox(*found->GetComponent<Engine::SpriteRenderer>(), camera));
    }
    for (const auto& [name, box] : others) {
        EXPECT_FALSE(banner.Overlaps(box)) << "the banner " << banner << " over the " << name << " " << box;
    }
    EXPECT_GE(banner.left, 0);
    EXPECT_LE(banner.right, 1080);
}

// The round's rules button, shown as for a round with a custom shape, has a place of its own at the bottom
// left: clear of the chat, the gift buttons, the cards, the ball strip, the follow toggle and the boosters
// panel, and a tap on it opens the rules.
TEST_F(ScreenLayoutLoopbackTest, TheRulesButtonLiesClearOfTheRoomsPartsAndATapOpensTheRules) {
    backend.Room().ScheduleRound(InSeconds(30));
    EnterTheRoom();
    ASSERT_TRUE(client.TapPlayButton());
    ASSERT_TRUE(client.RunUntil([&] { return client.Round()->Cards().Count() == 2; })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(2));
    Engine::Scene& room = *client.RoomScene();
    Engine::Camera& camera = *BingoClient::RoundScreenComposition::FindRoundCamera(room);
    auto* rules = Find<BingoClient::BingoRulesView>();
    auto* chat = Find<Views::ChatView>();
    ASSERT_TRUE(rules != nullptr && chat != nullptr);
    Engine::SceneObject& button = rules->_bingoShapesButton->Object();
    button.SetActive(true);
    client.Frame();
    client.Shoot("room-rules-button", "layout");

    const auto sprite = [](Engine::SceneObject* object) {
        return object != nullptr ? object->GetComponent<Engine::SpriteRenderer>() : nullptr;
    };
    const Box rulesBox = ScreenBox(*sprite(&button), camera);
    std::vector<std::pair<std::string, Box>> others{
        {"chat", ScreenBox(chat->Object().TransformAs<Engine::RectTransform>(), &camera)}};
    Engine::SceneObject* chatCanvas = room.FindRoot("Canvas_Chat");
    for (const char* name : {Views::RoomGiftComposition::OpenButtonName,
                             Views::RoomGiftComposition::ThumbsUpName, "GRP_HostFollow"}) {
        Engine::SceneObject* part = chatCanvas->Find(name);
        ASSERT_NE(part, nullptr) << name;
        others.emplace_back(name, ScreenBox(part->TransformAs<Engine::RectTransform>(), &camera));
    }
    Engine::SceneObject* screen = room.FindRoot(BingoClient::RoundScreen::GameRootName)->Find("Screen_Bingo");
    for (const char* path :
         {"GRP_Info/GRP_BallCalls/IMG_Bar", "GRP_Boosters/BoosterMeter/GRP_Content/IMG_Tray"}) {
        Engine::SpriteRenderer* part = sprite(screen->Find(path));
        ASSERT_NE(part, nullptr) << path;
        others.emplace_back(path, ScreenBox(*part, camera));
    }
    BingoClient::CardsView& cards = *BingoClient::RoundScreenComposition::FindCardsView(room);
    for (std::size_t card = 0; card < 2; ++card) {
        Engine::SpriteRenderer* rim = sprite(cards._cardViews.at(card)->Object().Find("IMG_Rim"));
        ASSERT_NE(rim, nullptr) << card;
        others.emplace_back("card " + std::to_string(card), ScreenBox(*rim, camera));
    }
    for (const auto& [name, box] : others) {
        EXPECT_FALSE(rulesBox.Overlaps(box)) << "rules " << rulesBox << " over the " << name << " " << box;
    }

    const Engine::Vector3 middle = camera.WorldToScreenPoint(button.Transform().Position());
    Engine::SceneObject* hit = FirstHit(middle);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsChildOf(button)) << "the rules button takes its taps: " << hit->Name();
    TapAt({middle.x, middle.y});
    EXPECT_TRUE(client.RunUntil([&] {
        return BingoClient::RoundScreenComposition::FindOpenPopUp(room, "BingoShapePopUp") != nullptr;
    })) << "the rules pop-up opens";
}

// The back end's "Gold Room" opens at level 12: swiped to the centre of the game's lobby and tapped, its card
// shows the level in the lobby's toast.
TEST_F(ScreenLayoutLoopbackTest, ALevelLockedRoomsCardTappedShowsItsLevel) {
    client.lobbyScreen = true;
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(2));
    Engine::Scene* lobby = client.app.project->Scenes().GetSceneByName("Lobby");
    ASSERT_NE(lobby, nullptr);
    Views::LobbyRoomPicker* picker = Views::LobbyScreen::FindRoomPicker(*lobby);
    ASSERT_NE(picker, nullptr);
    // The gold room's card nearest the centre (the carousel may show a room twice).
    const auto goldCard = [&]() -> Views::ShowRoomView* {
        Views::ShowRoomView* nearest = nullptr;
        float distance = 0;
        for (Views::ShowRoomView* card : picker->Cards()) {
            const auto at =
                card->RoomId() == Backend::ShowArea::GoldRoomId ? Play::UiScreenPoint(*card) : std::nullopt;
            if (at && (nearest == nullptr || std::abs(at->x - 540.0f) < distance)) {
                nearest = card;
                distance = std::abs(at->x - 540.0f);
            }
        }
        return nearest;
    };
    for (int swipe = 0; swipe < 6 && goldCard() != nullptr && !goldCard()->IsSelected(); ++swipe) {
        const auto at = Play::UiScreenPoint(*goldCard());
        ASSERT_TRUE(at.has_value());
        // Started left of the lobby's icon column, whose icons take a touch at the screen's right edge.
        const float from = std::fmin(at->x, 840.0f);
        Swipe({from, at->y}, std::fmin(at->x - 540.0f, 560.0f));
        client.RunFor(Core::TimeSpan::FromSeconds(1.5));
    }
    Views::ShowRoomView* card = goldCard();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->IsSelected());
    ASSERT_TRUE(card->IsLocked()) << "a new player is below level 12";
    const auto point = Play::UiScreenPoint(*card->_button);
    ASSERT_TRUE(point.has_value());
    TapAt(*point);
    auto* toast = Find<Views::LobbyToastView>();
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->_toast->ActiveInHierarchy());
    EXPECT_EQ(toast->_text->Text(), "Reach <b>LEVEL 12</b> to unlock");
    client.Shoot("lobby-locked-room-toast", "layout");
    EXPECT_TRUE(client.InState(ApplicationState::Lobby)) << "the player stays in the lobby";
}

// With the canned events running, the collection events' two bars lie side by side in the strip under the
// boosters panel, with the chat open and collapsed: clear of the chat, its field, tab and badge, the gift
// buttons, the follow toggle, the cards and their BINGO buttons and the boosters panel, and each takes its
// own taps.
TEST_F(ScreenLayoutLoopbackTest, TheCollectionEventBarsLieClearOfTheRoomsParts) {
    Backend::EventArea& events = backend.Area<Backend::EventArea>();
    events.SetClock([this] { return client.Driver().Clock().UtcNow().ToUnixTimeSeconds(); });
    events.UseCannedEvents();
    Api::FeatureUnlockItem unlock;
    unlock.set_feature(Api::feature_events);
    unlock.set_unlock_level(1);
    backend.Area<Backend::OnboardingArea>().SetFeaturesUnlock({unlock}, false);
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheFirstBall());
    std::vector<Views::CollectionEventBarView*> bars;
    ASSERT_TRUE(client.RunUntil([&] {
        bars.clear();
        for (auto* bar : client.app.world.FindObjectsOfType<Views::CollectionEventBarView>(false)) {
            bars.push_back(bar);
        }
        return bars.size() == 2;
    })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(1));

    Engine::Scene& room = *client.RoomScene();
    Engine::Camera& camera = *BingoClient::RoundScreenComposition::FindRoundCamera(room);
    auto* chat = Find<Views::ChatView>();
    ASSERT_TRUE(chat != nullptr && chat->_toggleChatView && chat->_messageText);
    std::vector<std::pair<std::string, Box>> used;
    for (const char* name :
         {Views::RoomGiftComposition::OpenButtonName, Views::RoomGiftComposition::ThumbsUpName,
          "GRP_HostFollow", Views::RoomChatComposition::HudName}) {
        const std::optional<Box> box = ChatCanvasBox(room, camera, name);
        ASSERT_TRUE(box) << name;
        used.emplace_back(name, *box);
    }
    for (const Engine::Ref<BingoClient::CardView>& card :
         BingoClient::RoundScreenComposition::FindCardsView(room)->_cardViews) {
        for (const char* part : {"IMG_Rim", "BTN_Bingo"}) {
            Engine::SceneObject* object = card->Object().Find(part);
            ASSERT_NE(object, nullptr) << part;
            for (Engine::SpriteRenderer* sprite : object->GetComponentsInChildren<Engine::SpriteRenderer>()) {
                used.emplace_back(card->Object().Name() + "/" + sprite->Object().Name(),
                                  ScreenBox(*sprite, camera));
            }
        }
    }
    Engine::SceneObject* tray =
        room.FindRoot("Game_Bingo")->Find("Screen_Bingo/GRP_Boosters/BoosterMeter/GRP_Content/IMG_Tray");
    ASSERT_NE(tray, nullptr);
    used.emplace_back("boosters panel", ScreenBox(*tray->GetComponent<Engine::SpriteRenderer>(), camera));
    for (const bool collapsed : {false, true}) {
        chat->_toggleChatView->SetIsOn(collapsed);
        client.RunFor(Core::TimeSpan::FromSeconds(1));
        client.Shoot(collapsed ? "room-event-bars-chat-collapsed" : "room-event-bars", "layout");
        std::vector<std::pair<std::string, Box>> parts = used;
        parts.emplace_back("chat", ScreenBox(chat->Object().TransformAs<Engine::RectTransform>(), &camera));
        parts.emplace_back(
            "chat field",
            ScreenBox(chat->_messageText->Object().TransformAs<Engine::RectTransform>(), &camera));
        parts.emplace_back(
            "chat tab",
            ScreenBox(chat->_toggleChatView->Object().TransformAs<Engine::RectTransform>(), &camera));
        for (Views::CollectionEventBarView* bar : bars) {
            const Box box = ScreenBox(bar->Object().TransformAs<Engine::RectTransform>(), &camera);
            const std::string name = bar->Object().Name() + (collapsed ? " (chat collapsed)" : "");
            EXPECT_GE(box.left, 0) << name << " " << box;
            EXPECT_LE(box.right, 1080) << name << " " << box;
            EXPECT_GE(box.bottom, 0) << name << " " << box;
            for (const auto& [other, otherBox] : parts) {
                EXPECT_FALSE(box.Overlaps(otherBox))
                    << name << " " << box << " over the " << other << " " << otherBox;
            }
            Engine::SceneObject* hit = FirstHit({(box.left + box.right) / 2, (box.bottom + box.top) / 2, 0});
            ASSERT_NE(hit, nullptr) << name;
            EXPECT_TRUE(hit == &bar->Object() || hit->IsChildOf(bar->Object()))
                << name << " takes its taps: " << hit->Name();
        }
    }
}

// The lobby's icon column places the daily bonus's button, which shows a new player's bonus ready.
TEST_F(ScreenLayoutLoopbackTest, TheLobbysIconColumnHoldsTheDailyBonusButton) {
    backend.Area<Backend::DailyBonusArea>().SetNextBonusIn(0);
    client.lobbyScreen = true;
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); })) << Tail();
    Views::DailyBonusView* button = nullptr;
    ASSERT_TRUE(client.RunUntil([&] {
        button = Find<Views::DailyBonusView>();
        return button != nullptr && button->IsBound();
    })) << Tail();
    Engine::SceneObject* holder = button->Object().Parent();
    while (holder != nullptr && holder->Name() != "GRP_Icons") {
        holder = holder->Parent();
    }
    EXPECT_NE(holder, nullptr) << "in the lobby's icon column";
    EXPECT_EQ(button->CurrentState(), Views::DailyBonusView::Ready);
    client.Shoot("lobby-daily-bonus-ready", "layout");
    // Its "COLLECT!" pill is part of the button: a tap on it reaches the button too.
    Engine::SceneObject* pill = button->Object().Find("BTN_Collect/GRP_Ready");
    ASSERT_TRUE(pill != nullptr && pill->ActiveInHierarchy());
    const std::optional<Engine::Vector2> at = Play::UiScreenPoint(pill->Transform());
    ASSERT_TRUE(at.has_value());
    Engine::SceneObject* hit = FirstHit({at->x, at->y, 0});
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsChildOf(*button->Object().Find("BTN_Collect"))) << hit->Name();
}

// With the golden ball drop's and the pull-tab party's buttons in the top bar's icon column, the full ball
// strip's balls and bar end left of every icon the column draws, so no ball number lies under it.
TEST_F(ScreenLayoutLoopbackTest, TheBallStripEndsClearOfTheIconColumn) {
    StartTheEventsWithButtonsInTheColumn();
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheFirstBall());
    for (int ball = 8; ball <= 16; ++ball) {
        backend.Room().CallBall(ball);
        ASSERT_TRUE(client.PumpUntil([&] { return client.Round()->BallCalls().Count() == ball - 6; }))
            << Tail();
    }
    client.RunFor(Core::TimeSpan::FromSeconds(2));
    client.Shoot("room-strip-beside-the-icons", "layout");

    Engine::Scene& room = *client.RoomScene();
    Engine::Camera& camera = *BingoClient::RoundScreenComposition::FindRoundCamera(room);
    auto* hud = Find<Views::TopHudView>(false);
    auto* strip = Find<BingoClient::BallCallsHistoryView>();
    ASSERT_TRUE(hud != nullptr && hud->_iconsHolder && strip != nullptr);
    std::vector<std::pair<std::string, Box>> parts;
    for (const auto& ball : strip->Balls()) {
        if (ball && ball->Object().ActiveInHierarchy()) {
            parts.emplace_back("ball " + ball->_numberText->Text(), ScreenBox(*ball->_sprite, camera));
        }
    }
    EXPECT_GE(parts.size(), 9U) << "the strip is full";
    parts.emplace_back("the strip's bar", ScreenBox(*strip->_bar, camera));
    const std::vector<std::pair<std::string, Box>> icons = DrawnIcons(*hud);
    for (const auto& [iconName, icon] : icons) {
        for (const auto& [name, box] : parts) {
            EXPECT_FALSE(box.Overlaps(icon)) << name << " " << box << " under " << iconName << " " << icon;
        }
    }
    EXPECT_FALSE(icons.empty()) << "the column shows its icons in the room";
}

// The top bar's icon column stands on the room's right, over the information row's right end: the count-down
// box keeps clear of every icon drawn in it, and the room's pop-ups draw over the column, so the late entry's
// close button, which reaches under the column, takes its taps.
TEST_F(ScreenLayoutLoopbackTest, TheIconColumnLiesClearOfTheCountDownAndUnderTheRoomsPopUps) {
    // The golden ball drop's button stands in the column, level with the count-down.
    Backend::GoldenBallArea& goldenBall = backend.Area<Backend::GoldenBallArea>();
    goldenBall.SetClock([this] { return client.Driver().Clock().UtcNow().ToUnixTimeSeconds(); });
    goldenBall.StartEvent();
    backend.Room().ScheduleRound(InSeconds(4));
    EnterTheRoom();
    Engine::Camera& camera = *BingoClient::RoundScreenComposition::FindRoundCamera(*client.RoomScene());
    auto* hud = Find<Views::TopHudView>(false);
    auto* timer = Find<BingoClient::NextRoundView>();
    ASSERT_TRUE(hud != nullptr && hud->_iconsHolder && timer != nullptr);
    Engine::SceneObject* timerPanel = timer->Object().Find("GRP_Content/IMG_Panel");
    ASSERT_NE(timerPanel, nullptr);
    const Box timerBox = ScreenBox(*timerPanel->GetComponent<Engine::SpriteRenderer>(), camera);
    const std::vector<std::pair<std::string, Box>> icons = DrawnIcons(*hud);
    for (const auto& [name, box] : icons) {
        EXPECT_FALSE(box.Overlaps(timerBox)) << name << " " << box << " over the count-down " << timerBox;
    }
    EXPECT_FALSE(icons.empty()) << "the column shows its icons in the room";
    client.Shoot("room-count-down-beside-the-icons", "layout");

    client.RunFor(Core::TimeSpan::FromSeconds(3));
    for (int ball = 1; ball <= 6; ++ball) {
        backend.Room().CallBall(ball);
        client.RunFor(Core::TimeSpan::FromSeconds(1));
    }
    ASSERT_TRUE(client.TapPlayButton());
    BingoClient::LateRoundJoinConfirmationPopUpView* popUp = nullptr;
    ASSERT_TRUE(client.RunUntil([&] {
        popUp = Find<BingoClient::LateRoundJoinConfirmationPopUpView>();
        return popUp != nullptr && !popUp->IsClosed();
    })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    client.Shoot("room-late-entry-over-the-icons", "layout");
    ASSERT_TRUE(popUp->_closeButton);
    const std::optional<Engine::Vector2> close = Play::UiScreenPoint(*popUp->_closeButton);
    ASSERT_TRUE(close.has_value());
    Engine::SceneObject* hit = FirstHit({close->x, close->y, 0});
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == &popUp->_closeButton->Object() || hit->IsChildOf(popUp->_closeButton->Object()))
        << "the close button takes its taps: " << hit->Name();
}

// The top bar's badges in a room: the moments' unseen-cards badge inside its button's corner, clear of
// COLLECTIONS beside it; the eggs' "INCUBATE!" inside the bar, clear of the room's ball strip under it; the
// free-credits tab by the credits' pill inside the strip, clear of the strip's gold edge and of the events'
// icons under it.
TEST_F(ScreenLayoutLoopbackTest, TheTopBarsBadgesStayByTheirButtonsInsideTheBar) {
    backend.Area<Backend::EggsArea>().GiveEgg(Api::EggsSilver);
    backend.Room().ScheduleRound(InSeconds(30));
    ASSERT_NO_FATAL_FAILURE(EnterTheRoom());
    auto* hud = Find<Views::TopHudView>(false);
    ASSERT_TRUE(hud != nullptr && hud->_collectionsButton && hud->_momentsButton);
    auto* eggs = hud->_collectionsButton->GetComponentInChildren<Views::CollectionsIconView>(true);
    ASSERT_NE(eggs, nullptr);
    ASSERT_TRUE(client.RunUntil([&] { return eggs->_timerLabel->Text() == "INCUBATE!"; })) << Tail();
    // The moments' badge and the free-credits tab as their views show them.
    hud->_momentsButton->Object().SetActive(true);
    hud->_momentsNewBadge->SetActive(true);
    hud->_bingoCreditsFreeButton->Object().Transform().SetLocalScale({1, 1, 1});
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    client.Shoot("room-top-bar-badges", "layout");

    const auto box = [](const Engine::SceneObject& object) {
        return ScreenBox(object.TransformAs<Engine::RectTransform>(), nullptr);
    };
    const auto inside = [](const Box& inner, const Box& outer) {
        return inner.left >= outer.left - 0.5f && inner.right <= outer.right + 0.5f &&
               inner.bottom >= outer.bottom - 0.5f && inner.top <= outer.top + 0.5f;
    };
    const Box bar = box(hud->Object());
    const Box badge = box(*hud->_momentsNewBadge);
    const Box moments = box(hud->_momentsButton->Object());
    const Box collections = box(*hud->_collectionsButton);
    EXPECT_TRUE(inside(badge, moments)) << "badge " << badge << ", MOMENTS " << moments;
    EXPECT_FALSE(badge.Overlaps(collections)) << "badge " << badge << ", COLLECTIONS " << collections;

    ASSERT_TRUE(eggs->_timerAnimator->Object().ActiveInHierarchy());
    const Box incubate = box(eggs->_timerAnimator->Object());
    Engine::Camera& camera = *BingoClient::RoundScreenComposition::FindRoundCamera(*client.RoomScene());
    auto* balls = Find<BingoClient::BallCallsHistoryView>();
    ASSERT_NE(balls, nullptr);
    const Box stripBar = ScreenBox(*balls->_bar, camera);
    EXPECT_TRUE(inside(incubate, bar)) << "INCUBATE! " << incubate << ", the bar " << bar;
    EXPECT_FALSE(incubate.Overlaps(stripBar)) << "INCUBATE! " << incubate << ", the ball strip " << stripBar;

    const Box tab = box(hud->_bingoCreditsFreeButton->Object());
    const Box strip = box(*hud->Object().Find("IMG_Strip"));
    const Box edge = box(*hud->Object().Find("IMG_StripEdge"));
    const Box credits = box(hud->_bingoCredits->Object());
    EXPECT_TRUE(inside(tab, strip)) << "FREE! " << tab << ", the strip " << strip;
    EXPECT_GE(tab.bottom, edge.top + 4) << "FREE! " << tab << " off the gold edge " << edge;
    EXPECT_TRUE(tab.left >= credits.left && tab.right <= credits.right) << "FREE! " << tab << ", " << credits;
    const Box events = box(*hud->_eventIconHolder);
    EXPECT_FALSE(tab.Overlaps(events)) << "FREE! " << tab << ", the events' icons " << events;
}

}  // namespace
}  // namespace Tovak::RoundLoopback
