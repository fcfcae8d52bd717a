#include "partners/views/hub/PartnersHubRules.h"

#include "framework/logging/Log.h"
#include "protocol/api.pb.h"
#include "protocol/common.pb.h"

namespace Tovak::Application::Views::PartnersHubRules {

bool HasPartner(const Api::PartnersCollab& collab) {
    return collab.has_base_partner_info() && !collab.base_partner_info().player_id().empty();
}

int ShownTotal(const Api::PartnersCollab& collab, const SeenScore& seen) {
    return collab.collected_points() + (seen ? seen(collab.collab_id()) : 0);
}

SlotProgress Progress(const Api::PartnersCollab& collab, int shownTotal) {
    SlotProgress progress;
    int previous = 0;
    for (const Api::PartnersMilestone& milestone : collab.milestones()) {
        if (milestone.required_points() > shownTotal) {
            progress.next = &milestone;
            progress.maximum = milestone.required_points() - previous;
            progress.value = shownTotal - previous;
            return progress;
        }
        previous = milestone.required_points();
    }
    if (collab.milestones().empty()) {
        Framework::Log::Warn("Partners collab " + collab.collab_id() +
                             " has no milestones; shown as reached");
    }
    return progress;
}

bool ShowsCompletion(const Api::PartnersEventResponse& event, const SeenScore& seen, int slots) {
    if (event.collabs_size() != slots) {
        return false;
    }
    for (const Api::PartnersCollab& collab : event.collabs()) {
        const int total = ShownTotal(collab, seen);
        for (const Api::PartnersMilestone& milestone : collab.milestones()) {
            if (milestone.required_points() >= total) {
                return false;
            }
        }
    }
    return true;
}

int SlotOf(const Api::PartnersCollab& collab, int slots) {
    const int index = collab.position_index();
    if (index < 0 || index >= slots) {
        Framework::Log::Error("Partners collab " + collab.collab_id() + " has position_index " +
                              std::to_string(index) + " outside the " + std::to_string(slots) +
                              " slots; not shown");
        return -1;
    }
    return index;
}

}  // namespace Tovak::Application::Views::PartnersHubRules
