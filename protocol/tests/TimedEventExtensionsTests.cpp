/*
 * Checks how timed events and their rewards are read, whichever of the event kinds they hold.
 * FillTask and FillStaged write the shared task data, and the cases place it in the field that
 * belongs to a kind, in a wrong one, or nowhere. The event type decides which field counts, so
 * type and data have to be set together. Separate tests cover the classification of the types and
 * the end time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "protocol/EventRewardDataExtensions.h"
#include "protocol/EventTypeExtensions.h"
#include "protocol/TovakEventExtensions.h"
#include "protocol/common.pb.h"

namespace Tovak::Api {
namespace {

// Writes a task with a payout of 500 coins, plus a Frame item when frame is above 0. The amount of
// that item carries the id of the frame, not a quantity: 7 here is expected back as unlockable id
// 7.
void FillTask(BasicEventData& task, PlayerEvent kind, int collected, int target, int frame = 0) {
    task.set_task(kind);
    task.set_collected_count(collected);
    task.set_target_count(target);
    RewardItem& coins = *task.add_payout();
    coins.set_item_id(Coins);
    coins.set_amount(500);
    if (frame > 0) {
        RewardItem& item = *task.add_payout();
        item.set_item_id(Frame);
        item.set_amount(frame);
    }
}

// The task is fixed at 1 collected of 5, which is why the staged cases below expect progress 1 and
// target 5 whatever their stage.
void FillStaged(StagedEventData& staged, PlayerEvent kind, int stage, int stages, int frame = 0) {
    staged.set_stage_number(stage);
    staged.set_total_stages(stages);
    FillTask(*staged.mutable_event_data(), kind, 1, 5, frame);
}

TEST(TimedEventExtensionsTests, EachKindOfEventGivesItsTaskStageUnlockableAndItem) {
    struct Case {
        const char* name;
        // Fills an empty event in place, so that each case can choose the type and the data field
        // independently.
        std::function<void(TovakEvent&)> fill;
        bool supported;
        int stage;
        int stages;
        int progress;
        int target;
        int unlockableId;  // -1: none
        std::optional<std::string> itemName;
        // Whether SetCurrentStage is expected to return true and change the stage; when false, the
        // stage must stay as it was.
        bool stageWritable;
    };
    const std::vector<Case> cases = {
        {"basic play_round with a frame",
         [](TovakEvent& e) {
             e.set_event_type(basic_event);
             // A basic event has no stages, so both stage numbers are 0 and writing a stage is
             // refused.
             FillTask(*e.mutable_basic_event_data(), play_round, 3, 10, 7);
         },
         true, 0, 0, 3, 10, 7, std::nullopt, false},
        {"basic send_gift",
         [](TovakEvent& e) {
             e.set_event_type(basic_event);
             // An unsupported task still reports its numbers: the target is 1 although the event
             // is not supported.
             FillTask(*e.mutable_basic_event_data(), send_gift, 0, 1);
         },
         false, 0, 0, 0, 1, -1, std::nullopt, false},
        {"basic cell_daub",
         [](TovakEvent& e) {
             e.set_event_type(basic_event);
             FillTask(*e.mutable_basic_event_data(), cell_daub, 0, 1);
         },
         false, 0, 0, 0, 1, -1, std::nullopt, false},
        {"basic without its data", [](TovakEvent& e) { e.set_event_type(basic_event); }, false, 0, 0, 0, 0,
         -1, std::nullopt, false},
        {"staged purchase_card without a frame",
         [](TovakEvent& e) {
             e.set_event_type(staged_event);
             FillStaged(*e.mutable_staged_data(), purchase_card, 2, 3);
         },
         true, 2, 3, 1, 5, -1, std::nullopt, true},
        {"staged with a frame",
         [](TovakEvent& e) {
             e.set_event_type(staged_event);
             FillStaged(*e.mutable_staged_data(), win_bingo, 1, 3, 7);
         },
         true, 1, 3, 1, 5, 7, std::nullopt, true},
        {"staged carrying basic data",
         [](TovakEvent& e) {
             e.set_event_type(staged_event);
             // The data sits in the field of another kind. A staged event does not look there, so
             // the progress and target read 0 in spite of the 1 of 5 written here.
             FillTask(*e.mutable_basic_event_data(), win_bingo, 1, 5);
         },
         false, 0, 0, 0, 0, -1, std::nullopt, false},
        {"item collection with its own unlockable",
         [](TovakEvent& e) {
             e.set_event_type(item_collection_event);
             ItemCollectionEventData& data = *e.mutable_item_collection_data();
             // Two unlockables compete here, frame 7 in the payout and id 9 on the collection
             // itself; the collection's own one is expected to win.
             FillStaged(*data.mutable_staged_data(), item_collection, 1, 4, 7);
             data.set_item_name("Star");
             data.mutable_unlockable()->set_id(9);
         },
         true, 1, 4, 1, 5, 9, "Star", true},
        {"item collection without staged data",
         [](TovakEvent& e) {
             e.set_event_type(item_collection_event);
             // The item name does not depend on staged data: it is returned even though the event
             // is unsupported and its counts are 0.
             e.mutable_item_collection_data()->set_item_name("Star");
         },
         false, 0, 0, 0, 0, -1, "Star", false},
        {"animal quest",
         [](TovakEvent& e) {
             e.set_event_type(animal_quest_event);
             // An animal quest gives no item name, unlike the item collection and the bingo quest.
             FillStaged(*e.mutable_animal_quest_data()->mutable_staged_data(), animal_quest_collection, 3, 5);
         },
         true, 3, 5, 1, 5, -1, std::nullopt, true},
        {"bingo quest",
         [](TovakEvent& e) {
             e.set_event_type(bingo_quest_event);
             BingoQuestEventData& data = *e.mutable_bingo_quest_data();
             FillStaged(*data.mutable_staged_data(), win_bingo, 2, 2);
             data.set_item_name("Bell");
         },
         true, 2, 2, 1, 5, -1, "Bell", true},
        {"no_event",
         [](TovakEvent& e) {
             e.set_event_type(no_event);
             // Valid data is present on purpose, to show that the type no_event keeps it from
             // being read.
             FillTask(*e.mutable_basic_event_data(), win_bingo, 1, 5);
         },
         false, 0, 0, 0, 0, -1, std::nullopt, false},
        {"a type outside the enumeration",
         [](TovakEvent& e) {
             // The cast yields a number that the enumeration does not name. Such an event must
             // give the same neutral answers as no_event, not those of the staged data it carries.
             e.set_event_type(static_cast<EventType>(9));
             FillStaged(*e.mutable_staged_data(), win_bingo, 1, 3);
         },
         false, 0, 0, 0, 0, -1, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TovakEvent event;
        c.fill(event);
        // These reads come before the two calls that change the event, as SetCurrentStage and
        // SetAsCompleted work on the same object and would spoil the expected values.
        EXPECT_EQ(TovakEventExtensions::CheckSupportEvent(event), c.supported);
        EXPECT_EQ(TovakEventExtensions::GetCurrentStage(event), c.stage);
        EXPECT_EQ(TovakEventExtensions::GetTotalStages(event), c.stages);
        EXPECT_EQ(TovakEventExtensions::GetCurrentProgress(event), c.progress);
        EXPECT_EQ(TovakEventExtensions::GetTargetProgress(event), c.target);
        const std::optional<Unlockable> unlockable = TovakEventExtensions::GetUnlockable(event);
        // The id -1 stands for an empty optional, so no case may use it as a real id.
        EXPECT_EQ(unlockable ? unlockable->id() : -1, c.unlockableId);
        if (unlockable) {
            EXPECT_EQ(unlockable->type(), frame);
        }
        EXPECT_EQ(TovakEventExtensions::GetItemName(event), c.itemName);
        // A payout pointer exists exactly for the collectable types, and it depends on the type
        // alone: an item collection without staged data must return one too.
        EXPECT_EQ(TovakEventExtensions::GetTotalPayoutLeft(event) != nullptr,
                  EventTypeExtensions::IsCollectable(event.event_type()));

        // The new stage is not held to the total: a bingo quest at stage 2 of 2 accepts 4 as well.
        EXPECT_EQ(TovakEventExtensions::SetCurrentStage(event, 4), c.stageWritable);
        EXPECT_EQ(TovakEventExtensions::GetCurrentStage(event), c.stageWritable ? 4 : c.stage);
        // Completing lifts the count to the target, so 3 of 10 becomes 10. It works for
        // unsupported tasks too, as send_gift goes from 0 to 1.
        TovakEventExtensions::SetAsCompleted(event);
        EXPECT_EQ(TovakEventExtensions::GetCurrentProgress(event), c.target)
            << "a count without a task stays 0";
    }
}

TEST(TimedEventExtensionsTests, TheKindsAnswerForTheFiveTypesAndFalseForAnyOther) {
    struct Case {
        // A plain integer, so that the table can also hold 6 and -1, which lie just outside the
        // known types 1 to 5.
        int type;
        bool known;
        bool staged;
        bool collectable;
        bool itemCollectable;
        std::optional<ItemId> cellItem;
    };
    // Type 4 is the odd one: it is collectable but not item collectable, and its cells hold
    // AnimalQuestItem where types 3 and 5 use EventItem.
    const std::vector<Case> cases = {
        {0, false, false, false, false, std::nullopt}, {1, true, false, false, false, std::nullopt},
        {2, true, true, false, false, std::nullopt},   {3, true, true, true, true, EventItem},
        {4, true, true, true, false, AnimalQuestItem}, {5, true, true, true, true, EventItem},
        {6, false, false, false, false, std::nullopt}, {-1, false, false, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const auto type = static_cast<EventType>(c.type);
        EXPECT_EQ(EventTypeExtensions::IsKnown(type), c.known);
        EXPECT_EQ(EventTypeExtensions::IsStaged(type), c.staged);
        EXPECT_EQ(EventTypeExtensions::IsCollectable(type), c.collectable);
        EXPECT_EQ(EventTypeExtensions::IsItemCollectable(type), c.itemCollectable);
        EXPECT_EQ(EventTypeExtensions::GetCollectableItemId(type), c.cellItem);
    }
}

TEST(TimedEventExtensionsTests, AnEventRunsUntilItsReadableEndTime) {
    // A fixed time keeps the test independent of the clock.
    const Core::DateTime now = Core::DateTime::ParseIso("2026-12-31T10:00:00.000Z");
    struct Case {
        const char* endTime;
        bool active;
        bool readable;
    };
    // The end is exclusive: one millisecond later than now is active, the same instant is not.
    // Empty or unreadable text, including a date without the full ISO form, makes the event
    // inactive rather than endless.
    const std::vector<Case> cases = {
        {"", false, false},
        {"2026-12-31T10:00:00.001Z", true, true},
        {"2026-12-31T10:00:00.000Z", false, true},
        {"2026-12-30T10:00:00.000Z", false, true},
        {"tomorrow", false, false},
        {"2026-12-31 10:00", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endTime);
        TovakEvent event;
        event.set_end_time(c.endTime);
        EXPECT_EQ(TovakEventExtensions::IsActive(event, now), c.active);
        EXPECT_EQ(TovakEventExtensions::GetEndTime(event).has_value(), c.readable);
    }
}

TEST(TimedEventExtensionsTests, ARewardTellsItsTaskAndWhetherItWasTheEventsLast) {
    struct Case {
        const char* name;
        std::function<void(EventRewardData&)> fill;
        bool finished;
        const char* task;
        int progress;
    };
    // For staged kinds the stage decides, not the count: 3 of 3 is finished with only 1 of 5
    // collected. Missing staged data reads as stage 0 of 0 and also counts as finished, with no
    // task and no progress.
    const std::vector<Case> cases = {
        {"basic",
         [](EventRewardData& d) {
             d.set_event_type(basic_event);
             FillTask(*d.mutable_basic_event_data(), purchase_card, 4, 4);
         },
         true, "Cards", 4},
        {"staged at its last stage",
         [](EventRewardData& d) {
             d.set_event_type(staged_event);
             FillStaged(*d.mutable_staged_data(), grand_slam, 3, 3);
         },
         true, "Grand Slams", 1},
        {"staged before its last stage",
         [](EventRewardData& d) {
             d.set_event_type(bingo_quest_event);
             // The same staged data serves a bingo quest; stage 2 of 3 leaves one to go, so the
             // reward was not the last.
             FillStaged(*d.mutable_staged_data(), win_bingo, 2, 3);
         },
         false, "Bingo", 1},
        {"staged without stages in all",
         [](EventRewardData& d) {
             d.set_event_type(staged_event);
             // A total of 0 does not count as finished, although stage 5 is past it.
             FillStaged(*d.mutable_staged_data(), play_round, 5, 0);
         },
         false, "Rounds", 1},
        {"staged without staged data", [](EventRewardData& d) { d.set_event_type(animal_quest_event); }, true,
         "no_task", 0},
        {"send_gift task",
         [](EventRewardData& d) {
             d.set_event_type(basic_event);
             // A task without a label of its own gives "no_task", but its progress of 1 is still
             // reported and the event still counts as finished.
             FillTask(*d.mutable_basic_event_data(), send_gift, 1, 1);
         },
         true, "no_task", 1},
        {"power-ups task",
         [](EventRewardData& d) {
             d.set_event_type(staged_event);
             FillStaged(*d.mutable_staged_data(), play_power_ups, 1, 2);
         },
         false, "Power Ups", 1},
        {"no_event",
         [](EventRewardData& d) {
             d.set_event_type(no_event);
             // Stage 3 of 3 would be finished for a staged kind; under no_event it is not, since
             // the data is not consulted.
             FillStaged(*d.mutable_staged_data(), win_bingo, 3, 3);
         },
         false, "no_task", 0},
        {"a type outside the enumeration",
         [](EventRewardData& d) {
             d.set_event_type(static_cast<EventType>(12));
             FillStaged(*d.mutable_staged_data(), win_bingo, 3, 3);
         },
         false, "no_task", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventRewardData data;
        c.fill(data);
        EXPECT_EQ(EventRewardDataExtensions::IsFinished(data), c.finished);
        EXPECT_EQ(EventRewardDataExtensions::GetCurrentEventTask(data), c.task);
        EXPECT_EQ(EventRewardDataExtensions::GetCurrentProgress(data), c.progress);
    }
}

}  // namespace
}  // namespace Tovak::Api
