/*
 * Finds the task, stage and rewards of an event by switching on its type, so that callers need not
 * know where each kind stores them. Two lookups carry most of the work: one finds the staged
 * record, the other takes the task from the basic data or from that record. Each exists in a
 * reading and a writing form, and the progress and stage functions are thin layers over them.
 * Pointers handed out refer into the event and are good only while it lives and the part they
 * point to is not replaced or cleared.
 */
#include "protocol/TovakEventExtensions.h"

#include "platform/core/DateTime.h"
#include "protocol/common.pb.h"

namespace Tovak::Api::TovakEventExtensions {
namespace {

// The writing twin of GetStagedData; both must cover the same event types, or a stage could be
// read but not written. Presence is tested before each mutable accessor because such an accessor
// creates a missing sub-message, and a mere lookup would then change the event.
StagedEventData* MutableStagedData(TovakEvent& event) {
    switch (event.event_type()) {
        case staged_event:
            return event.has_staged_data() ? event.mutable_staged_data() : nullptr;
        case item_collection_event:
            // Both levels are tested, the collection data and the staged data in it, since either
            // can be missing alone.
            return event.has_item_collection_data() && event.item_collection_data().has_staged_data()
                       ? event.mutable_item_collection_data()->mutable_staged_data()
                       : nullptr;
        case animal_quest_event:
            return event.has_animal_quest_data() && event.animal_quest_data().has_staged_data()
                       ? event.mutable_animal_quest_data()->mutable_staged_data()
                       : nullptr;
        case bingo_quest_event:
            return event.has_bingo_quest_data() && event.bingo_quest_data().has_staged_data()
                       ? event.mutable_bingo_quest_data()->mutable_staged_data()
                       : nullptr;
        default:
            return nullptr;
    }
}

// The list of tasks that CheckSupportEvent accepts; a new kind of task stays unsupported until it
// is added here.
bool IsSupportedTask(PlayerEvent task) {
    switch (task) {
        case win_bingo:
        case purchase_card:
        case play_round:
        case grand_slam:
        case play_power_ups:
        case item_collection:
        case animal_quest_collection:
            return true;
        default:
            return false;
    }
}

}  // namespace

// A const accessor returns a default instance for a missing sub-message, so without the presence
// tests an absent record would look like a real one with zero counts.
const StagedEventData* GetStagedData(const TovakEvent& event) {
    switch (event.event_type()) {
        case staged_event:
            return event.has_staged_data() ? &event.staged_data() : nullptr;
        case item_collection_event:
            return event.has_item_collection_data() && event.item_collection_data().has_staged_data()
                       ? &event.item_collection_data().staged_data()
                       : nullptr;
        case animal_quest_event:
            return event.has_animal_quest_data() && event.animal_quest_data().has_staged_data()
                       ? &event.animal_quest_data().staged_data()
                       : nullptr;
        case bingo_quest_event:
            return event.has_bingo_quest_data() && event.bingo_quest_data().has_staged_data()
                       ? &event.bingo_quest_data().staged_data()
                       : nullptr;
        default:
            return nullptr;
    }
}

const BasicEventData* GetEventData(const TovakEvent& event) {
    // A basic event holds its task directly; the staged kinds hold it one level deeper, inside the
    // staged record.
    if (event.event_type() == basic_event) {
        return event.has_basic_event_data() ? &event.basic_event_data() : nullptr;
    }
    const StagedEventData* staged = GetStagedData(event);
    // A staged record can be present without a task, in which case the stage can still be read
    // while progress reads as 0.
    return staged != nullptr && staged->has_event_data() ? &staged->event_data() : nullptr;
}

// Must follow the same path as GetEventData, so that a value written through one is read back
// through the other.
BasicEventData* GetMutableEventData(TovakEvent& event) {
    if (event.event_type() == basic_event) {
        return event.has_basic_event_data() ? event.mutable_basic_event_data() : nullptr;
    }
    StagedEventData* staged = MutableStagedData(event);
    return staged != nullptr && staged->has_event_data() ? staged->mutable_event_data() : nullptr;
}

// Returns a copy, because the fallback builds an unlockable that exists nowhere in the event.
std::optional<Unlockable> GetUnlockable(const TovakEvent& event) {
    const Unlockable* own = nullptr;
    // The type is tested along with the presence, so data that does not belong to the event's type
    // is ignored.
    if (event.event_type() == item_collection_event && event.item_collection_data().has_unlockable()) {
        own = &event.item_collection_data().unlockable();
    } else if (event.event_type() == animal_quest_event && event.animal_quest_data().has_unlockable()) {
        own = &event.animal_quest_data().unlockable();
    } else if (event.event_type() == bingo_quest_event && event.bingo_quest_data().has_unlockable()) {
        own = &event.bingo_quest_data().unlockable();
    }
    if (own != nullptr) {
        return *own;
    }
    // Reached by basic and staged events too, which have no unlockable of their own but may pay
    // out a frame.
    const BasicEventData* task = GetEventData(event);
    if (task == nullptr) {
        return std::nullopt;
    }
    for (const RewardItem& item : task->payout()) {
        if (item.item_id() == Frame) {
            Unlockable unlockable;
            unlockable.set_type(frame);
            // The amount serves as an identifier here and not as a quantity: a Frame item with
            // amount 12 becomes the frame with id 12.
            unlockable.set_id(item.amount());
            return unlockable;
        }
    }
    return std::nullopt;
}

// Presence is not tested here: a collectable event without its data gives the empty list of the
// default instance, and null means only that the type has no such list.
const google::protobuf::RepeatedPtrField<RewardItem>* GetTotalPayoutLeft(const TovakEvent& event) {
    switch (event.event_type()) {
        case item_collection_event:
            return &event.item_collection_data().total_payout_left();
        case animal_quest_event:
            return &event.animal_quest_data().total_payout_left();
        case bingo_quest_event:
            return &event.bingo_quest_data().total_payout_left();
        default:
            return nullptr;
    }
}

// Tells an empty list from null in the same way as GetTotalPayoutLeft.
const google::protobuf::RepeatedPtrField<Unlockable>* GetTotalUnlockablesLeft(const TovakEvent& event) {
    switch (event.event_type()) {
        case item_collection_event:
            return &event.item_collection_data().total_unlockables_left();
        case animal_quest_event:
            return &event.animal_quest_data().total_unlockables_left();
        case bingo_quest_event:
            return &event.bingo_quest_data().total_unlockables_left();
        default:
            return nullptr;
    }
}

// For the two kinds that have an item, missing data gives an empty string and not nullopt, so
// callers may need to test for both.
std::optional<std::string> GetItemImageUrl(const TovakEvent& event) {
    switch (event.event_type()) {
        case item_collection_event:
            return event.item_collection_data().item_image_url();
        case bingo_quest_event:
            return event.bingo_quest_data().item_image_url();
        default:
            return std::nullopt;
    }
}

std::optional<std::string> GetItemName(const TovakEvent& event) {
    switch (event.event_type()) {
        case item_collection_event:
            return event.item_collection_data().item_name();
        case bingo_quest_event:
            return event.bingo_quest_data().item_name();
        default:
            return std::nullopt;
    }
}

// An event without a task fails before its task kind is looked at.
bool CheckSupportEvent(const TovakEvent& event) {
    const BasicEventData* task = GetEventData(event);
    return task != nullptr && IsSupportedTask(task->task());
}

int GetCurrentStage(const TovakEvent& event) {
    const StagedEventData* staged = GetStagedData(event);
    return staged != nullptr ? staged->stage_number() : 0;
}

int GetTotalStages(const TovakEvent& event) {
    const StagedEventData* staged = GetStagedData(event);
    return staged != nullptr ? staged->total_stages() : 0;
}

bool SetCurrentStage(TovakEvent& event, int stageNumber) {
    StagedEventData* staged = MutableStagedData(event);
    if (staged == nullptr) {
        return false;
    }
    // The number is stored as given, without comparing it with total_stages.
    staged->set_stage_number(stageNumber);
    return true;
}

int GetCurrentProgress(const TovakEvent& event) {
    const BasicEventData* task = GetEventData(event);
    return task != nullptr ? task->collected_count() : 0;
}

// Does nothing without a task and does not report it, unlike SetCurrentStage; the value is not
// limited to the target.
void SetCurrentProgress(TovakEvent& event, int value) {
    if (BasicEventData* task = GetMutableEventData(event)) {
        task->set_collected_count(value);
    }
}

int GetTargetProgress(const TovakEvent& event) {
    const BasicEventData* task = GetEventData(event);
    return task != nullptr ? task->target_count() : 0;
}

void SetAsCompleted(TovakEvent& event) {
    if (BasicEventData* task = GetMutableEventData(event)) {
        // A task at 3 of 10 becomes 10 of 10; only the count changes, and the stage number stays
        // as it is.
        task->set_collected_count(task->target_count());
    }
}

std::optional<Core::DateTime> GetEndTime(const TovakEvent& event) {
    // An empty text means that no end was given, so it is answered without trying to parse it.
    if (event.end_time().empty()) {
        return std::nullopt;
    }
    return Core::DateTime::TryParseIso(event.end_time());
}

bool IsActive(const TovakEvent& event, Core::DateTime nowUtc) {
    const std::optional<Core::DateTime> end = GetEndTime(event);
    // The comparison is strict: at the very moment of its end the event is no longer active.
    // Testing for a value first keeps the dereference valid.
    return end.has_value() && *end > nowUtc;
}

}  // namespace Tovak::Api::TovakEventExtensions
