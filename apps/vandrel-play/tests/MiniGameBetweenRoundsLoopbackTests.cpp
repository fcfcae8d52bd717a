// The room's slots between rounds for a player who holds no cards, over the local back end: the controls the
// round engine turns on show over the card purchase panel, and the lobby they open takes the panel's place as
// it takes the cards'.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/testing/AppLogCapture.h"
#include "apps/vandrel-play/RoomScreenPoints.h"
#include "apps/vandrel-play/UiScreenPoints.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/areas/RoomArea.h"
#include "bingo/views/purchase/BuyCardsView.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/widgets/Button.h"
#include "slots/minigame/MiniGameRoomComposition.h"
#include "slots/minigame/SlotContainerService.h"
#include "slots/minigame/views/SlotLobbyMiniGameIconView.h"

namespace Tovak::RoundLoopback {
namespace {

namespace Kit = Framework::ViewKit::Palette;

// Whether the colour drawn is the one given, within the rounding of the drawing.
::testing::AssertionResult Drawn(const std::array<std::uint8_t, 3>& drawn, Engine::Color color) {
    const std::array<int, 3> wanted{static_cast<int>(color.r * 255 + 0.5f),
                                    static_cast<int>(color.g * 255 + 0.5f),
                                    static_cast<int>(color.b * 255 + 0.5f)};
    for (std::size_t c = 0; c < 3; ++c) {
        if (std::abs(drawn[c] - wanted[c]) > 12) {
            return ::testing::AssertionFailure()
                   << "drawn " << int{drawn[0]} << "," << int{drawn[1]} << "," << int{drawn[2]} << ", not "
                   << wanted[0] << "," << wanted[1] << "," << wanted[2];
        }
    }
    return ::testing::AssertionSuccess();
}

// A point of the button's face clear of its caption: a little in from its left edge, half way up.
std::optional<Engine::Vector2> FaceOf(const Engine::Button* button) {
    if (button == nullptr || !button->Object().ActiveInHierarchy()) {
        return std::nullopt;
    }
    const std::optional<Play::UiScreenRect> rect = Play::UiScreenRectOf(*button);
    if (!rect) {
        return std::nullopt;
    }
    return Engine::Vector2{rect->min.x + 24, (rect->min.y + rect->max.y) / 2};
}

TEST(MiniGameBetweenRoundsLoopbackTests, WithNoCardsTheSlotsAreOfferedOverThePurchasePanelAndOpenOverIt) {
    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
    const auto tail = [&log] { return Testing::RoundLoopbackClient::Tail(log); };
    backend.Room().ScheduleRound(
        (client.Driver().Clock().UtcNow() + Core::TimeSpan::FromSeconds(40)).ToIsoString());
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(Framework::ApplicationState::Lobby); }))
        << tail();
    ASSERT_NO_FATAL_FAILURE(client.EnterTheRoom()) << tail();
    client.RunFor(Core::TimeSpan::FromSeconds(2));
    Application::SlotContainerService* slots =
        Application::MiniGameRoomComposition::FindContainer(*client.RoomScene());
    const auto* panel = client.app.world.FindObjectOfType<BingoClient::BuyCardsView>(true);
    ASSERT_TRUE(slots != nullptr && panel != nullptr);
    ASSERT_TRUE(panel->IsShown()) << "no cards: the panel offers them";

    // The round engine offers the slots: the button that opens the lobby, seen over the panel, and no way
    // back to cards from a lobby that is closed.
    ASSERT_TRUE(slots->AreControlsActive());
    const std::optional<Engine::Vector2> open = FaceOf(slots->_playSlotsGameButton.Get());
    ASSERT_TRUE(open.has_value());
    EXPECT_TRUE(Drawn(client.DrawnAt(*open), Kit::Purple)) << "TO SLOTS under the panel";
    EXPECT_FALSE(slots->_backToCardsButton->Object().ActiveInHierarchy());
    EXPECT_FALSE(slots->_miniGameCloseButton->Object().ActiveInHierarchy()) << "no mini game to leave";
    // A point of the panel's Play clear of its caption, right of "Play 10".
    const std::optional<Engine::Vector3> play = Play::PlayButtonScreenPoint(*client.RoomScene());
    ASSERT_TRUE(play.has_value());
    const Engine::Vector2 playFace{play->x + 130, play->y};
    EXPECT_TRUE(Drawn(client.DrawnAt(playFace), Kit::Green)) << "the panel's Play";
    // Without the meter, Play (100 px high) stands just under TO SLOTS, clear of it.
    const std::optional<Play::UiScreenRect> openRect = Play::UiScreenRectOf(*slots->_playSlotsGameButton);
    ASSERT_TRUE(openRect.has_value());
    EXPECT_TRUE(play->y < openRect->min.y || play->y > openRect->max.y) << "Play behind TO SLOTS";
    const float gap = std::min(std::abs(play->y - openRect->min.y), std::abs(play->y - openRect->max.y));
    EXPECT_GT(gap, 60) << "Play's top under TO SLOTS";
    EXPECT_LT(gap, 130) << "Play left low under an empty band";
    client.Shoot("no-cards-slots-offered", "mini-game-loopback");

    // Tapped, the lobby takes the panel's place, seen over it, with the way back to the cards.
    client.TapAt({open->x + 100, open->y, 0});
    ASSERT_TRUE(client.RunUntil([&] { return slots->IsLobbyActive(); }, 120)) << tail();
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    const auto* icon = client.app.world.FindObjectOfType<Views::SlotLobbyMiniGameIconView>(false);
    ASSERT_NE(icon, nullptr);
    const std::optional<Engine::Vector2> tile = FaceOf(icon->_playButton.Get());
    ASSERT_TRUE(tile.has_value());
    EXPECT_TRUE(Drawn(client.DrawnAt(*tile), Kit::Teal)) << "the lobby's mini game under the panel";
    EXPECT_FALSE(slots->_playSlotsGameButton->Object().ActiveInHierarchy());
    const std::optional<Engine::Vector2> back = FaceOf(slots->_backToCardsButton.Get());
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(Drawn(client.DrawnAt(*back), Kit::Blue)) << "BACK TO CARDS under the panel";
    EXPECT_FALSE(slots->_miniGameCloseButton->Object().ActiveInHierarchy()) << "no mini game to leave";
    // The panel's foot, below the lobby's backdrop, does not show from under it, nor takes a tap.
    EXPECT_FALSE(Drawn(client.DrawnAt(playFace), Kit::Green)) << "the panel's Play under the lobby";
    const std::optional<Engine::Vector3> hiddenPlay = Play::PlayButtonScreenPoint(*client.RoomScene());
    EXPECT_TRUE(!hiddenPlay || hiddenPlay->y < 0 || hiddenPlay->y > 1920) << "Play on the screen";
    client.Shoot("no-cards-lobby-open", "mini-game-loopback");

    // Back to the cards: the lobby closes and the panel offers them again.
    client.TapAt({back->x + 100, back->y, 0});
    ASSERT_TRUE(client.RunUntil([&] { return !slots->IsLobbyActive(); }, 120)) << tail();
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(panel->IsShown());
    EXPECT_TRUE(Drawn(client.DrawnAt(playFace), Kit::Green)) << "the panel's Play again";
    const std::optional<Engine::Vector3> playAgain = Play::PlayButtonScreenPoint(*client.RoomScene());
    ASSERT_TRUE(playAgain.has_value());
    EXPECT_NEAR(playAgain->y, play->y, 1);
    EXPECT_TRUE(slots->_playSlotsGameButton->Object().ActiveInHierarchy());
    EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Tovak::RoundLoopback
