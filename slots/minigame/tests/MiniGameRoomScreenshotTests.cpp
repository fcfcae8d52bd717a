#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bingo/views/RoundScreenComposition.h"
#include "bingo/views/info/InfoTemplates.h"
#include "bingo/views/info/NextRoundInfoView.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeMiniGameContainerService.h"
#include "platform/engine/graphics/SortingGroup.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/AuditedScreenshot.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/WorldText.h"
#include "protocol/api/SlotGameSpinResponse.pb.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/SlotGameConfig.pb.h"
#include "protocol/common/SlotsConfig.pb.h"
#include "room/views/RoomScreenComposition.h"
#include "slots/minigame/CardsPlaceCover.h"
#include "slots/minigame/MiniGameRoomComposition.h"
#include "slots/minigame/MiniGameService.h"
#include "slots/minigame/SlotContainerService.h"
#include "slots/minigame/tests/MiniGameFixture.h"
#include "slots/minigame/tests/RoomWithSlots.h"
#include "slots/minigame/tests/SlotsConfigFixture.h"

namespace Tovak::Application {
namespace {

using Testing::RoomWithSlots;

// Between rounds the lobby and then the mini game take the cards' place; the cover follows what is open and
// clears when the round engine disables the mini game.
TEST(MiniGameRoomTest, TheLobbyAndTheMiniGameTakeTheCardsPlaceInTheRoom) {
    RoomWithSlots room;
    CardsPlaceCover& cover = *MiniGameRoomComposition::FindCover(room.f.scene);
    std::vector<bool> changes;
    (void)cover.CoveredChanged().Add([&changes](bool covered) { changes.push_back(covered); });
    std::vector<bool> headings;
    (void)cover.HeadingChanged().Add([&headings](bool wanted) { headings.push_back(wanted); });
    room.f.driver.StepFrames(2);
    EXPECT_FALSE(cover.IsCovered());

    room.roundEngine->miniGameStateChanged.Raise(Framework::MiniGameState::Forced);
    room.roundEngine->miniGameStateChanged.Raise(Framework::MiniGameState::Optional);
    room.f.driver.StepFrames(3);
    ASSERT_TRUE(room.container->IsLobbyActive());
    EXPECT_TRUE(cover.IsCovered());
    EXPECT_TRUE(cover.IsHeadingWanted());
    room.Shoot("mini-game-room-lobby");

    room.container->PlayMiniGame();
    room.f.driver.RunFor(Core::TimeSpan::FromSeconds(1.2));
    ASSERT_TRUE(room.container->IsMiniGameOpen());
    EXPECT_TRUE(cover.IsCovered());
    // The mini game announces the next round itself: the round's heading over the panels goes.
    EXPECT_FALSE(cover.IsHeadingWanted());
    room.Shoot("mini-game-room-open");

    room.roundEngine->miniGameStateChanged.Raise(Framework::MiniGameState::Disabled);
    room.f.driver.RunFor(Core::TimeSpan::FromSeconds(3));
    EXPECT_FALSE(cover.IsCovered());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(headings, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace Tovak::Application
