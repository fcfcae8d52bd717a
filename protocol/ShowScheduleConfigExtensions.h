#pragma once

#include <cstdint>

namespace Tovak::Api {

class ShowConfig;
class ShowScheduleConfig;

// Which show of its schedule a room presents.
class ShowScheduleConfigExtensions {
public:
    // The show with the earliest start among those that have not ended at `nowUnixSeconds` (a show
    // that ends exactly then still counts), the last listed among equal starts; none when every
    // show has ended. The result points into the schedule.
    static const ShowConfig* GetPresentedShow(const ShowScheduleConfig& schedule,
                                              std::int64_t nowUnixSeconds);
};

}  // namespace Tovak::Api
