#pragma once

#include <string>

namespace Tovak::Api {

class EventRewardData;

// What the reward of a timed event's task or stage tells: the rewarded task's count and kind, and whether it
// was the event's last reward. The task is basic_event_data for a basic event and the event_data of
// staged_data for the staged kinds.
namespace EventRewardDataExtensions {

// The rewarded task's collected_count; 0 without one.
int GetCurrentProgress(const EventRewardData& data);
// The task's kind as the reward pop-up's analytics name it: "Bingo", "Cards", "Rounds", "Grand Slams",
// "Power Ups"; "no_task" for every other kind and without a task.
std::string GetCurrentEventTask(const EventRewardData& data);
// Whether the reward is the event's last: always for a basic event; for a staged kind when its stage has
// reached its stages in all (at least 1), and also when the payload carries no staged record, as then no
// stage follows that the client could know of. A type outside the five kinds is not finished (its caller
// logs it).
bool IsFinished(const EventRewardData& data);

}  // namespace EventRewardDataExtensions
}  // namespace Tovak::Api
