#include <gtest/gtest.h>

#include <memory>

#include "app/contracts/testing/FakeTopHudViewModel.h"
#include "platform/engine/scene/SceneObject.h"
#include "room/views/gifts/GiftButtonsRowView.h"
#include "room/views/tests/RoomViewsFixture.h"

namespace Tovak::Application::Testing {
namespace {

// The gift buttons' places follow the top bar, hidden and shown with it; a button its own rules keep hidden
// inside its place (the gifts' open button before its unlock step) stays hidden when the bar comes back.
TEST(GiftButtonsRowTest, ThePlacesFollowTheTopBarAndLeaveTheButtonsOwnRulesAlone) {
    RoomViewsFixture room;
    Engine::SceneObject& open = room.canvas.CreateChild("GRP_OpenGifts");
    Engine::SceneObject& locked = open.CreateChild("BTN_OpenGifts");
    locked.SetActive(false);
    Engine::SceneObject& thumbsUp = room.canvas.CreateChild("GRP_ThumbsUp");
    auto& row = open.AddComponent<Views::GiftButtonsRowView>();
    row._buttons = {&open, &thumbsUp};
    auto topHud = std::make_shared<FakeTopHudViewModel>();
    row.Init(Di::Optional<ITopHudViewModel>(topHud));
    room.f.driver.Step();

    topHud->ShowTopHud(false);
    EXPECT_FALSE(open.ActiveSelf());
    EXPECT_FALSE(thumbsUp.ActiveSelf());
    topHud->ShowTopHud(true);
    EXPECT_TRUE(open.ActiveSelf());
    EXPECT_TRUE(thumbsUp.ActiveSelf());
    EXPECT_FALSE(locked.ActiveSelf());

    // Without a top bar the buttons stay.
    Engine::SceneObject& alone = room.canvas.CreateChild("GRP_Alone");
    auto& aloneRow = alone.AddComponent<Views::GiftButtonsRowView>();
    aloneRow._buttons = {&alone};
    aloneRow.Init(Di::Optional<ITopHudViewModel>());
    room.f.driver.Step();
    topHud->ShowTopHud(false);
    EXPECT_TRUE(alone.ActiveSelf());
}

}  // namespace
}  // namespace Tovak::Application::Testing
