// The collection events' bars, headless.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/flyingtokens/FlyingTokenTargetView.h"
#include "framework/flyingtokens/testing/FakeFlyingTokens.h"
#include "liveops/views/events/CollectionEventBarTemplates.h"
#include "liveops/views/events/CollectionEventBarView.h"
#include "liveops/views/tests/EventViewsFixture.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/Canvas.h"
#include "protocol/TovakEventExtensions.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

namespace Kit = Framework::ViewKit;
namespace BarTemplates = CollectionEventBarTemplates;

// Builds an event with one stage for a bar to show. Only the animal quest has a branch of its own:
// an event of another type gets an item collection task and item collection data, so callers pass
// one of the two collection types.
Api::TovakEvent Collection(std::string id, Api::EventType type, int collected, int target) {
    Api::TovakEvent event;
    event.set_event_id(std::move(id));
    event.set_event_type(type);
    event.set_end_time("2024-01-01T03:20:00.000Z");
    Api::BasicEventData task;
    task.set_task(type == Api::animal_quest_event ? Api::animal_quest_collection : Api::item_collection);
    task.set_collected_count(collected);
    task.set_target_count(target);
    // Each assignment from here on copies a message, so the task must be filled before it goes
    // into the stage, and the stage before it goes into the event.
    Api::StagedEventData stage;
    *stage.mutable_event_data() = task;
    stage.set_stage_number(1);
    if (type == Api::animal_quest_event) {
        *event.mutable_animal_quest_data()->mutable_staged_data() = stage;
    } else {
        *event.mutable_item_collection_data()->mutable_staged_data() = stage;
    }
    return event;
}

// Appends a reward to the event's payout and keeps those already there, so two calls leave two
// rewards. It changes only the event passed in, not a copy already placed in the active events.
void Pay(Api::TovakEvent& event, Api::ItemId item, int amount) {
    Api::RewardItem& reward = *Api::TovakEventExtensions::GetMutableEventData(event)->add_payout();
    reward.set_item_id(item);
    reward.set_amount(amount);
}

class EventBarTest : public ::testing::Test, public EventViewsFixture {
protected:
    // The frames run before the view is handed back, so the application's state, the room and the
    // active events have to be set before this call for the bar to start from them.
    template <class View>
    View& Bar(const std::shared_ptr<Engine::SceneTemplate>& source) {
        View& bar = Instantiate<View>(source);
        f.driver.StepFrames(2);
        return bar;
    }
};

// In the game state of a regular or speed-bingo room the bar shows whatever its screen is called; in a slot
// room only a screen named for the state shows it. Without a matching event it hides.
TEST_F(EventBarTest, TheBarShowsInRegularAndSpeedRoomsAndOnScreensNamedForTheState) {
    application->state = Framework::ApplicationState::Game;
    events->activeEvents = {Collection("animals", Api::animal_quest_event, 2, 5)};
    CollectionEventBarView& bar = Bar<CollectionEventBarView>(BarTemplates::BuildAnimalQuestBar());
    // Guards the slot case below: with the state's name in the scene's name the bar could show
    // there too, and its false would say nothing about the room.
    ASSERT_EQ(f.scene.Name().find("Game"), std::string::npos) << "the test scene is not named for a state";
    struct Case {
        Api::GameType room;
        bool shown;
    };
    // One bar goes through the cases in turn, so the slot room has to hide a bar that the two
    // rooms before it left showing.
    for (const Case& c : {Case{Api::game_type_regular, true}, Case{Api::game_type_speed_bingo, true},
                          Case{Api::game_type_slot, false}}) {
        Framework::ShowGameModel model;
        model.GameType = c.room;
        application->currentRoomGame = model;
        // No frame is stepped between the raise and the check, so the bar must change within the
        // raise itself.
        events->iconsRefreshed.Raise();
        EXPECT_EQ(bar.Object().ActiveSelf(), c.shown) << static_cast<int>(c.room);
    }
    events->activeEvents.clear();
    // Back to a regular room, which showed the bar in the first case, so that only the missing
    // event can account for the hidden bar.
    application->currentRoomGame->GameType = Api::game_type_regular;
    events->iconsRefreshed.Raise();
    EXPECT_FALSE(bar.Object().ActiveSelf());
    EXPECT_EQ(bar.GetEventId(), "animals") << "keeps its event, hidden";
}

// A stage paying one frame and nothing else shows the frame with no single item; a frame and coins show the
// gift box.
TEST_F(EventBarTest, OneFrameShowsItsUnlockableAndAFrameWithCoinsShowsTheGiftBox) {
    application->state = Framework::ApplicationState::Game;
    Framework::ShowGameModel model;
    application->currentRoomGame = model;
    Api::TovakEvent frame = Collection("items", Api::item_collection_event, 2, 5);
    // Paid before the event is copied into the active events, so the bar starts with the frame as
    // its only reward.
    Pay(frame, Api::Frame, 7);
    events->activeEvents = {frame};
    ItemCollectionEventBarView& bar = Bar<ItemCollectionEventBarView>(BarTemplates::BuildItemCollectionBar());
    EXPECT_FALSE(bar._stageGiftReward->ActiveSelf());
    EXPECT_TRUE(bar._stageRewardView->_unlockableRewardItemView->Object().ActiveSelf());
    EXPECT_FALSE(bar._stageRewardItem->Object().ActiveSelf()) << "no item besides the frame";
    EXPECT_TRUE(bar._itemIconImage->Object().ActiveSelf()) << "the event's item shows";

    // The local event now pays 7 frames and 300 coins, while the copy in the active events still
    // pays the frame alone. That is why the bar is given this event directly and no refresh is
    // raised.
    Pay(frame, Api::Coins, 300);
    bar.SetupReward(frame);
    EXPECT_TRUE(bar._stageGiftReward->ActiveSelf());
    EXPECT_FALSE(bar._stageRewardView->_unlockableRewardItemView->Object().ActiveSelf());
}

// A shown bar hands its picture to the flying tokens for its event's item, so that the items collected on the
// cards land where the player sees the event: the item bar on the item's picture, reporting its screen point
// through the camera of its canvas; a bar hidden in a slot room hands nothing over.
TEST_F(EventBarTest, AShownBarIsWhereItsEventsItemsLand) {
    // The test keeps its own pointer to the fake that the container hands out, so it can read the
    // registered targets. The binding comes before the first bar is instantiated.
    auto tokens = std::make_shared<Framework::FakeFlyingTokens>();
    container.Bind<Framework::IFlyingTokenViewModel>().FromInstance(
        std::static_pointer_cast<Framework::IFlyingTokenViewModel>(tokens));
    application->state = Framework::ApplicationState::Game;
    Framework::ShowGameModel slot;
    slot.GameType = Api::game_type_slot;
    application->currentRoomGame = slot;
    // One event of each collection type: both bars read the same list, and each must register
    // under the item of its own type.
    events->activeEvents = {Collection("animals", Api::animal_quest_event, 2, 5),
                            Collection("items", Api::item_collection_event, 2, 5)};
    CollectionEventBarView& animals = Bar<CollectionEventBarView>(BarTemplates::BuildAnimalQuestBar());
    EXPECT_TRUE(tokens->targets.empty()) << "nothing of a hidden bar shows";

    // Changes the stored model, not the local one it was copied from. No refresh is raised yet;
    // the one further down comes once both bars exist.
    application->currentRoomGame->GameType = Api::game_type_regular;
    // A second canvas with a camera of its own, for the item bar only. The quest bar was made
    // without a parent, so the two bars can be told apart by the camera they report.
    Engine::SceneObject& roomCanvas = f.scene.CreateObject<Engine::RectTransform>("RoomCanvas").Object();
    auto& camera = f.scene.CreateObject("RoomCamera").AddComponent<Engine::Camera>();
    auto& drawn = roomCanvas.AddComponent<Engine::Canvas>();
    drawn.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceCamera);
    drawn.SetWorldCamera(&camera);
    ItemCollectionEventBarView& items =
        Instantiate<ItemCollectionEventBarView>(BarTemplates::BuildItemCollectionBar(), &roomCanvas);
    f.driver.StepFrames(2);
    events->iconsRefreshed.Raise();

    // Stops the test here if the bar made no target, since the lines below dereference it.
    ASSERT_TRUE(items._tokenTarget);
    EXPECT_EQ(tokens->targets[Api::EventItem], &items._tokenTarget->Object());
    EXPECT_EQ(items._tokenTarget->_target.Get(), &items._itemIconImage->Object().Transform());
    EXPECT_EQ(items._tokenTarget->_camera.Get(), &camera);
    // The quest bar had registered nothing while hidden, so an entry here shows that a bar
    // registers when it comes to show, not only when it is made.
    EXPECT_EQ(tokens->targets[Api::AnimalQuestItem], &animals._tokenTarget->Object());
    EXPECT_EQ(animals._tokenTarget->_camera.Get(), nullptr) << "an overlay canvas's world is the screen";
}

// Draws both bars, one above the other, for a picture; the body holds no expectation of its own.
// The counts, 3 of 8 and 6 of 10, leave both partly filled.
TEST_F(EventBarTest, TheBarsScreenshot) {
    Backdrop("ROUND 14  -  BALL 23");
    application->state = Framework::ApplicationState::Game;
    Framework::ShowGameModel model;
    application->currentRoomGame = model;
    Api::TovakEvent animals = Collection("animals", Api::animal_quest_event, 3, 8);
    animals.set_icon_url("/event-art/quest.png");
    Pay(animals, Api::Coins, 1500);
    Api::TovakEvent items = Collection("items", Api::item_collection_event, 6, 10);
    items.set_icon_url("/event-art/cards.png");
    // Two rewards here against the quest's one, so the picture has a bar with a single reward and
    // a bar with several.
    Pay(items, Api::Coins, 800);
    Pay(items, Api::Xp, 50);
    events->activeEvents = {animals, items};
    // The bars go under places of exactly the templates' size, with tops at 300 and 520, so they
    // start 220 units apart.
    auto& top =
        Kit::PlaceFromTop(canvas, "GRP_BarTop", {0, 300}, {BarTemplates::BarWidth, BarTemplates::BarHeight});
    Instantiate<CollectionEventBarView>(BarTemplates::BuildAnimalQuestBar(), &top.Object());
    auto& bottom = Kit::PlaceFromTop(canvas, "GRP_BarBottom", {0, 520},
                                     {BarTemplates::BarWidth, BarTemplates::BarHeight});
    Instantiate<ItemCollectionEventBarView>(BarTemplates::BuildItemCollectionBar(), &bottom.Object());
    Wait(1);
    Shoot("event-bar");
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
