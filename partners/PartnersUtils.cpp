#include "partners/PartnersUtils.h"

#include <cstdint>

#include "protocol/common/PartnersCollab.pb.h"

namespace Tovak::Application {

int PartnersUtils::TotalPointsCollected(const Api::PartnersCollab& collab) {
    // Summed wide and clamped, so two large counts from the server cannot overflow.
    const std::int64_t total =
        static_cast<std::int64_t>(collab.collected_points()) + collab.partner_collected_points();
    if (total > INT32_MAX) {
        return INT32_MAX;
    }
    return total < INT32_MIN ? INT32_MIN : static_cast<int>(total);
}

bool PartnersUtils::IsCompleted(const Api::PartnersCollab& collab) {
    if (collab.milestones_size() == 0) {
        return false;
    }
    return TotalPointsCollected(collab) >= collab.milestones(collab.milestones_size() - 1).required_points();
}

}  // namespace Tovak::Application
