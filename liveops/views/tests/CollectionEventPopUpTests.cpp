// The collection events' pop-ups, headless on the manual clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/Config.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "liveops/contracts/popups/LiveOpsPopUpAddresses.h"
#include "liveops/views/LiveOpsTemplates.h"
#include "liveops/views/popups/CollectionEventPopupView.h"
#include "liveops/views/popups/EventPopUpTemplates.h"
#include "liveops/views/tests/EventViewsFixture.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "protocol/TovakEventExtensions.h"
#include "protocol/common/MultiplierConfigItem.pb.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

using ::testing::HasSubstr;

// The animators are read by this hash throughout. For the tooltip and the info panel, 1 means
// shown and 0 means hidden.
const int State = Engine::Animator::StringToHash("state");

Api::MultiplierConfigItem Multiplier(int value) {
    Api::MultiplierConfigItem item;
    item.set_multiplier(value);
    return item;
}

// A collection event on its second stage: collect 10, 4 collected, a stage payout of coins, and what is left
// to win in the whole event (coins, credits and a frame).
Api::TovakEvent Collection(std::string id, Api::EventType type, bool withFrame) {
    // The event's type decides which of its three data records is filled. The views are given just
    // the id, so the event must be among the active ones before a pop-up is filled.
    Api::TovakEvent event;
    event.set_event_id(id);
    event.set_event_name(id);
    event.set_event_type(type);
    event.set_end_time("2024-01-02T06:00:00.000Z");
    event.set_popup_image_url("/event-art/popup.png");
    event.set_button_text("COLLECT NOW");
    event.set_button_color("#1E88E5");
    // Built once and then copied into the record of the type. Later changes to this local would
    // not reach the event, so it is complete before the branches.
    Api::StagedEventData stage;
    Api::BasicEventData& task = *stage.mutable_event_data();
    // The animal quest has a task of its own, while the bingo quest shares the item collection's.
    task.set_task(type == Api::animal_quest_event ? Api::animal_quest_collection : Api::item_collection);
    task.set_collected_count(4);
    task.set_target_count(10);
    // The payout of this stage alone. It differs from the 12000 coins left in the whole event, so
    // the two cannot be mistaken for each other in a pop-up.
    Api::RewardItem& pay = *task.add_payout();
    pay.set_item_id(Api::Coins);
    pay.set_amount(1500);
    stage.set_stage_number(2);
    stage.set_total_stages(4);
    // Aimed at the lists of the chosen record, so the rewards and the frame are added in one place
    // below. Each of the three branches sets both pointers, the last one for any other type, so
    // they are not null when used.
    google::protobuf::RepeatedPtrField<Api::RewardItem>* left = nullptr;
    google::protobuf::RepeatedPtrField<Api::Unlockable>* unlockables = nullptr;
    if (type == Api::animal_quest_event) {
        *event.mutable_animal_quest_data()->mutable_staged_data() = stage;
        left = event.mutable_animal_quest_data()->mutable_total_payout_left();
        unlockables = event.mutable_animal_quest_data()->mutable_total_unlockables_left();
    } else if (type == Api::bingo_quest_event) {
        *event.mutable_bingo_quest_data()->mutable_staged_data() = stage;
        // The item's name lives in the record of the type. The animal quest is given none.
        event.mutable_bingo_quest_data()->set_item_name("Golden Horseshoe");
        left = event.mutable_bingo_quest_data()->mutable_total_payout_left();
        unlockables = event.mutable_bingo_quest_data()->mutable_total_unlockables_left();
    } else {
        *event.mutable_item_collection_data()->mutable_staged_data() = stage;
        // The angle brackets are there to show that the name is escaped; shown raw, they could be
        // taken for a tag.
        event.mutable_item_collection_data()->set_item_name("Lucky <Clover>");
        left = event.mutable_item_collection_data()->mutable_total_payout_left();
        unlockables = event.mutable_item_collection_data()->mutable_total_unlockables_left();
    }
    // Two entries, which is the number of active rewards the item pop-up is expected to count. The
    // frame is not among them, as it goes into the unlockables.
    for (auto [item, amount] : {std::pair{Api::Coins, 12000}, std::pair{Api::BingoCredits, 60}}) {
        Api::RewardItem& reward = *left->Add();
        reward.set_item_id(item);
        reward.set_amount(amount);
    }
    // Without a frame the list stays empty, and the pop-up then hides its avatar.
    if (withFrame) {
        unlockables->Add()->set_id(7);
    }
    return event;
}

class CollectionEventPopUpTest : public ::testing::Test, public EventViewsFixture {
protected:
    // The storage is bound before any view is made, so the views are injected with the fake. The
    // configured values 1, 2 and 5 stand at positions 0, 1 and 2.
    CollectionEventPopUpTest() {
        container.Bind<Framework::IKeyValueStorage>().FromInstance(
            std::static_pointer_cast<Framework::IKeyValueStorage>(storage));
        Framework::Config::FillMultiplierInformation({Multiplier(1), Multiplier(2), Multiplier(5)});
    }
    // The multipliers are static and outlive the test, so they are emptied again; otherwise a
    // later test in the same process would start with these three.
    ~CollectionEventPopUpTest() override { Framework::Config::FillMultiplierInformation({}); }

    template <class View>
    View& Show(const std::shared_ptr<Engine::SceneTemplate>& source, const std::string& id) {
        // The step before SetData lets the view start first. The test of a fresh pop-up leaves
        // this helper out to cover the opposite order.
        View& view = Instantiate<View>(source);
        f.driver.Step();
        view.SetData(id);
        view.Open();
        return view;
    }
    // The current room with the stored choice of position `index` for it.
    void InRoomWithChoice(int index) {
        // Three things are needed for a stored choice to count: the Game state, a current room,
        // and a record under that room's name.
        application->state = Framework::ApplicationState::Game;
        Framework::ShowGameModel room;
        room.GameId = "r-1";
        room.GameName = "Sunset Hall";
        application->currentRoomGame = room;
        // The record of another room comes first, with position 1. A lookup that took the first
        // record and not the one named "Sunset Hall" would show X2.
        storage->texts[std::string(Framework::Config::NeedToShowMultiplierDataStorageKey)] =
            R"({"SavedMultipliers":[{"RoomName":"Other","LastChosenMultiplierIndex":1},)"
            R"({"RoomName":"Sunset Hall","LastChosenMultiplierIndex":)" +
            std::to_string(index) + "}]}";
    }

    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
};

// The item pop-up: the item's name (escaped, as typed) and picture, what is left to win with the frame, the
// room's multiplier, and the tooltip half a second after opening, for 3 s.
TEST_F(CollectionEventPopUpTest, TheItemPopUpShowsTheItemWhatIsLeftTheMultiplierAndTheTooltip) {
    InRoomWithChoice(2);
    events->activeEvents = {Collection("clover", Api::item_collection_event, true)};
    auto& view =
        Show<ItemCollectionEventPopupView>(EventPopUpTemplates::BuildItemCollectionEventPopUp(), "clover");
    EXPECT_FALSE(view.IsClosed());
    EXPECT_EQ(view._multiplierValueText->Text(), "X5") << "position 2 of 1, 2 and 5";
    // The name is checked in parts because the escaping puts tags between its characters, so it
    // does not stand in the text as typed.
    EXPECT_THAT(view._taskTargetText->Text(), HasSubstr("Clover"));
    EXPECT_THAT(view._taskTargetText->Text(), HasSubstr("<noparse><</noparse>")) << "the name is escaped";
    EXPECT_EQ(view._itemImage->Sprite(), pictures->GetItemIcon(Api::EventItem));
    EXPECT_EQ(view._itemTaskImage->Sprite(), pictures->GetItemIcon(Api::EventItem));
    // The coins and the credits; the frame is shown apart from them, by the avatar view.
    EXPECT_EQ(view._allRewardsView->ActiveRewardsCount, 2);
    EXPECT_TRUE(view._avatarRewardView->Object().ActiveSelf());
    EXPECT_EQ(view._logicView->_titleText->Text(), "Collect 10 items");

    // The tooltip opens 0.5 s after the pop-up and stays for 3 s. It is looked at right away, at
    // 0.6 s and at 3.6 s, so just before it opens and just after each change.
    EXPECT_EQ(view._bigRewardTooltip->GetInteger(State), 0);
    Wait(0.6);
    EXPECT_EQ(view._bigRewardTooltip->GetInteger(State), 1);
    Wait(1.5);
    Shoot("event-item-popup");
    Wait(1.5);
    EXPECT_EQ(view._bigRewardTooltip->GetInteger(State), 0);

    view._popupInfoButton->OnClick().Raise();
    EXPECT_TRUE(view._infoPanelAnimator->Object().ActiveSelf());
    EXPECT_EQ(view._infoPanelAnimator->GetInteger(State), 1);
    Wait(0.5);
    Shoot("event-collection-info");
    // Going back both switches the panel's object off and resets its state, so the next opening
    // starts from 0 again.
    view._infoPanelBackButton->OnClick().Raise();
    EXPECT_FALSE(view._infoPanelAnimator->Object().ActiveSelf());
    EXPECT_EQ(view._infoPanelAnimator->GetInteger(State), 0);

    view._confirmButton->OnClick().Raise();
    EXPECT_TRUE(view.IsClosed());
}

// The multiplier shown: the room's stored position, else the first configured one.
TEST_F(CollectionEventPopUpTest, TheMultiplierIsTheRoomsStoredChoiceOrTheFirst) {
    // -1 marks the case that stays in the lobby and is not stored, which is why the negative
    // position under test is -5.
    struct Case {
        const char* name;
        int storedIndex;  // -1: in the lobby, nothing read
        const char* shown;
    };
    // Position 3 is one past the last of the three values. It and -5 must fall back to the first
    // multiplier and not read outside the list.
    for (const Case& c : {Case{"position 1", 1, "X2"}, Case{"out of range", 3, "X1"},
                          Case{"negative", -5, "X1"}, Case{"lobby", -1, "X1"}}) {
        // The former case may have left the Game state and a stored record in the shared fakes.
        // Both are reset, so the lobby case has nothing to read.
        application->state = Framework::ApplicationState::Lobby;
        storage->texts.clear();
        if (c.storedIndex != -1) {
            InRoomWithChoice(c.storedIndex);
        }
        events->activeEvents = {Collection("animals", Api::animal_quest_event, false)};
        auto& view =
            Show<CollectionEventPopupView>(EventPopUpTemplates::BuildCollectionEventPopUp(), "animals");
        EXPECT_EQ(view._multiplierValueText->Text(), c.shown) << c.name;
        view.Object().Destroy();
        f.driver.Step();
    }
    // The room from the earlier cases is still the current one, so this differs from them in the
    // record alone: a number stands where the list of rooms should be.
    application->state = Framework::ApplicationState::Game;
    storage->texts[std::string(Framework::Config::NeedToShowMultiplierDataStorageKey)] =
        R"({"SavedMultipliers":7})";
    auto& unreadable =
        Show<CollectionEventPopupView>(EventPopUpTemplates::BuildCollectionEventPopUp(), "animals");
    EXPECT_EQ(unreadable._multiplierValueText->Text(), "X1") << "a record of another shape";
}

// The animal quest without a frame left to win hides the avatar; each tap of the prize info keeps the tooltip
// 3 s from that tap.
TEST_F(CollectionEventPopUpTest, AnAnimalQuestWithoutAFrameHidesTheAvatarAndEachTapHoldsTheTooltip) {
    events->activeEvents = {Collection("animals", Api::animal_quest_event, false)};
    auto& view = Show<CollectionEventPopupView>(EventPopUpTemplates::BuildCollectionEventPopUp(), "animals");
    EXPECT_FALSE(view._avatarRewardView->Object().ActiveSelf());
    EXPECT_EQ(view._logicView->_titleText->Text(), "Find 10 animals");
    // Longer than the 3.5 s after which the tooltip of the opening is gone, so the taps below
    // start from a hidden one.
    Wait(4);
    Shoot("event-animal-popup");
    ASSERT_EQ(view._bigRewardTooltip->GetInteger(State), 0);

    view._prizeInfoButton->OnClick().Raise();
    EXPECT_EQ(view._bigRewardTooltip->GetInteger(State), 1);
    Wait(1);
    // The second tap comes 1 s after the first, so the two hides fall due at 3 s and at 4 s.
    view._prizeInfoButton->OnClick().Raise();
    Wait(2.1);
    EXPECT_EQ(view._bigRewardTooltip->GetInteger(State), 0) << "3 s after the first tap";
    // At 3.1 s the first tap's hide has already run. Raising the state by hand makes the second
    // hide visible, since otherwise the value would be 0 with or without it.
    view._bigRewardTooltip->SetInteger(State, 1);
    Wait(1);
    EXPECT_EQ(view._bigRewardTooltip->GetInteger(State), 0) << "and again 3 s after the second";
}

// An ended event closes the collection pop-up as it opens, and it starts no tooltip; one filled and opened in
// the frame it is made, before its start step, runs its tooltip as the overlay opens it.
TEST_F(CollectionEventPopUpTest, AnEndedEventClosesThePopUpAndAFreshOneOpensBeforeItsStart) {
    auto& view =
        Show<ItemCollectionEventPopupView>(EventPopUpTemplates::BuildItemCollectionEventPopUp(), "gone");
    EXPECT_TRUE(view.IsClosed());
    // Well past the half second after which a tooltip would have opened.
    Wait(1);
    EXPECT_EQ(view._bigRewardTooltip->GetInteger(State), 0);

    events->activeEvents = {Collection("animals", Api::animal_quest_event, true)};
    // Made directly and not through the helper, so no step lies between creation, filling and
    // opening. The tooltip must still open half a second later.
    auto& fresh = Instantiate<CollectionEventPopupView>(EventPopUpTemplates::BuildCollectionEventPopUp());
    fresh.SetData("animals");
    fresh.Open();
    Wait(0.6);
    EXPECT_EQ(fresh._bigRewardTooltip->GetInteger(State), 1);
    // Destroyed while the tooltip is showing. The wait then runs the clock past the moment its
    // hide was due, to show that nothing still reaches for the destroyed view.
    fresh.Object().Destroy();
    Wait(4);
}

// Every event pop-up's address has its template in the feature's catalogue; the bingo quest shows its item's
// name from its own record.
TEST_F(CollectionEventPopUpTest, EachEventPopUpAddressHasItsTemplate) {
    Engine::AssetCatalog catalog;
    LiveOpsTemplates::Add(catalog);
    // An address missing from the catalogue would leave its pop-up without a template to be made
    // from, so each is looked up by itself and named on failure.
    for (std::string_view address :
         {LiveOpsPopUpAddresses::EventPopUp, LiveOpsPopUpAddresses::ItemCollectionEventPopUp,
          LiveOpsPopUpAddresses::AnimalCollectionEventPopUp, LiveOpsPopUpAddresses::BingoQuestEventPopUp,
          LiveOpsPopUpAddresses::EventBonusRewardPopUp}) {
        EXPECT_TRUE(catalog.Contains(address)) << address;
    }
    events->activeEvents = {Collection("quest", Api::bingo_quest_event, true)};
    // The bingo quest uses the item collection's view and template. The name must therefore come
    // from the quest's own record, and having nothing to escape it can be compared whole.
    auto& view =
        Show<ItemCollectionEventPopupView>(EventPopUpTemplates::BuildItemCollectionEventPopUp(), "quest");
    EXPECT_EQ(view._taskTargetText->Text(), "Golden Horseshoe");
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
