#pragma once

namespace Tovak::Api {
class PartnersCollab;
}  // namespace Tovak::Api

namespace Tovak::Application {

// Sums over one collab (one partner slot).
class PartnersUtils {
public:
    // The player's and the partner's points together.
    static int TotalPointsCollected(const Api::PartnersCollab& collab);
    // The total has reached the last milestone's requirement; a collab without milestones is never complete.
    static bool IsCompleted(const Api::PartnersCollab& collab);
};

}  // namespace Tovak::Application
