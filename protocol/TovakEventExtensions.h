#pragma once

#include <optional>
#include <string>

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}  // namespace google::protobuf

namespace Tovak::Core {
class DateTime;
}  // namespace Tovak::Core

namespace Tovak::Api {

class BasicEventData;
class RewardItem;
class StagedEventData;
class TovakEvent;
class Unlockable;

// Reads and writes a timed event without its caller knowing which member of event_data carries the task:
// basic_event_data for a basic event, staged_data for a staged one, and the staged_data inside the item
// collection, animal quest and bingo quest data for those. An event whose member is missing (or holds no
// staged_data) has no current task; the readers then answer 0 or none and the writers change nothing.
namespace TovakEventExtensions {

// The current task; none for another type or a missing member.
const BasicEventData* GetEventData(const TovakEvent& event);
BasicEventData* GetMutableEventData(TovakEvent& event);
// The staged record by type; none for a basic event, another type or a missing member.
const StagedEventData* GetStagedData(const TovakEvent& event);
// The collectable kinds' own unlockable when set; otherwise a frame unlockable whose id is the amount of the
// current task's first Frame payout item; none without one.
std::optional<Unlockable> GetUnlockable(const TovakEvent& event);
// What the collectable kinds have left to win; none for the others.
const google::protobuf::RepeatedPtrField<RewardItem>* GetTotalPayoutLeft(const TovakEvent& event);
const google::protobuf::RepeatedPtrField<Unlockable>* GetTotalUnlockablesLeft(const TovakEvent& event);
// The item of an item collection or a bingo quest; none for the others.
std::optional<std::string> GetItemImageUrl(const TovakEvent& event);
std::optional<std::string> GetItemName(const TovakEvent& event);
// Whether this client shows the event: it has a current task that counts one of win_bingo, purchase_card,
// play_round, grand_slam, play_power_ups, item_collection and animal_quest_collection.
bool CheckSupportEvent(const TovakEvent& event);
// The stage number and the stages in all; 0 without a staged record.
int GetCurrentStage(const TovakEvent& event);
int GetTotalStages(const TovakEvent& event);
// Writes the stage number; false (and nothing changed) for an event without a staged record.
bool SetCurrentStage(TovakEvent& event, int stageNumber);
// The current task's counts; 0 without a task.
int GetCurrentProgress(const TovakEvent& event);
void SetCurrentProgress(TovakEvent& event, int value);
int GetTargetProgress(const TovakEvent& event);
// The task's count set to its target.
void SetAsCompleted(TovakEvent& event);
// The end time as it is written ("yyyy-MM-ddTHH:mm:ss.fffZ"); none when it is empty or unreadable.
std::optional<Core::DateTime> GetEndTime(const TovakEvent& event);
// Whether the event still runs at `nowUtc`: false without an end time or with an unreadable one.
bool IsActive(const TovakEvent& event, Core::DateTime nowUtc);

}  // namespace TovakEventExtensions
}  // namespace Tovak::Api
