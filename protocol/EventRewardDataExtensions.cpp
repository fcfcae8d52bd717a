/*
 * Finds the rewarded task in the payload and derives its count, its label and whether it ended the
 * event. The count and the label share one lookup, which gives null when there is no task, so both
 * have a fallback. The finish test reads the type and stage numbers itself and can be true without
 * a task.
 */
#include "protocol/EventRewardDataExtensions.h"

#include "protocol/EventTypeExtensions.h"
#include "protocol/common.pb.h"

namespace Tovak::Api::EventRewardDataExtensions {
namespace {

const BasicEventData* GetEventData(const EventRewardData& data) {
    if (data.event_type() == basic_event) {
        return data.has_basic_event_data() ? &data.basic_event_data() : nullptr;
    }
    // Both levels are tested, since an unset protobuf message reads as a default instance and
    // would pass for a task.
    if (EventTypeExtensions::IsStaged(data.event_type()) && data.has_staged_data() &&
        data.staged_data().has_event_data()) {
        return &data.staged_data().event_data();
    }
    return nullptr;
}

}  // namespace

int GetCurrentProgress(const EventRewardData& data) {
    const BasicEventData* task = GetEventData(data);
    return task != nullptr ? task->collected_count() : 0;
}

std::string GetCurrentEventTask(const EventRewardData& data) {
    const BasicEventData* task = GetEventData(data);
    if (task == nullptr) {
        return "no_task";
    }
    switch (task->task()) {
        case win_bingo:
            return "Bingo";
        case purchase_card:
            return "Cards";
        case play_round:
            return "Rounds";
        case grand_slam:
            return "Grand Slams";
        case play_power_ups:
            return "Power Ups";
        default:
            return "no_task";
    }
}

bool IsFinished(const EventRewardData& data) {
    if (data.event_type() == basic_event) {
        return true;
    }
    if (!EventTypeExtensions::IsStaged(data.event_type())) {
        return false;
    }
    if (!data.has_staged_data()) {
        return true;
    }
    const StagedEventData& staged = data.staged_data();
    // Stage 3 of 3 is finished, 2 of 3 is not; a total of 0 never is.
    return staged.total_stages() >= 1 && staged.stage_number() >= staged.total_stages();
}

}  // namespace Tovak::Api::EventRewardDataExtensions
