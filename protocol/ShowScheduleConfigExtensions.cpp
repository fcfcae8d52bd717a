/*
 * Chooses the show to present in a single pass over the schedule, which need not be sorted. Start
 * times are compared only with each other and not with the current time, so a show that is still
 * to come can be chosen.
 */
#include "protocol/ShowScheduleConfigExtensions.h"

#include "protocol/common.pb.h"

namespace Tovak::Api {

const ShowConfig* ShowScheduleConfigExtensions::GetPresentedShow(const ShowScheduleConfig& schedule,
                                                                 std::int64_t nowUnixSeconds) {
    const ShowConfig* chosen = nullptr;
    for (const ShowConfig& show : schedule.show_configs()) {
        if (show.end_time() < nowUnixSeconds) {
            continue;
        }
        // Equality lets a later entry replace an equal one: starts 200, 100, 100 give the third
        // show.
        if (chosen == nullptr || show.start_time() <= chosen->start_time()) {
            chosen = &show;
        }
    }
    return chosen;
}

}  // namespace Tovak::Api
