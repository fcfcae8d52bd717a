/*
 * Turns a points total into a position on the milestone track: the loop stops at the first
 * milestone above the total, and SegmentTop supplies the upper end of that segment.
 */
#include "partners/views/track/PartnersTrackRules.h"

#include <string>

#include "framework/logging/Log.h"
#include "protocol/common/PartnersMilestone.pb.h"

namespace Tovak::Application::Views::PartnersTrackRules {

float SegmentTop(int milestone, int count) {
    // A lone milestone is first and last at once, so it skips this case and spans the slider from
    // 0 to 1.
    if (milestone == 0 && count > 1) {
        return MinValue;
    }
    return milestone >= count - 1 ? 1.0f : MaxValue;
}

Place CalculateProgress(const Milestones& milestones, int total) {
    const int count = milestones.size();
    for (int k = 0; k < count; ++k) {
        const int required = milestones.Get(k).required_points();
        if (total >= required) {
            continue;
        }
        const int previous = k == 0 ? 0 : milestones.Get(k - 1).required_points();
        const float lo = k == 0 ? 0.0f : MinValue;
        const float hi = SegmentTop(k, count);
        if (required <= previous) {
            Framework::Log::Error("The partners milestone " + std::to_string(k) + " needs " +
                                  std::to_string(required) + " points, no more than the one before it");
            return Place{k, lo};
        }
        // Past the first milestone, the loop has already found total >= previous, so the share is
        // not negative. On a middle segment with previous 100, required 300 and total 150 it is
        // 0.25, and the slider 0.35 + 0.3 * 0.25 = 0.425.
        const double share = static_cast<double>(total - previous) / static_cast<double>(required - previous);
        return Place{k, lo + (hi - lo) * static_cast<float>(share)};
    }
    return Place{count, 1.0f};
}

}  // namespace Tovak::Application::Views::PartnersTrackRules
