#pragma once

#include <string>
#include <vector>

#include "framework/analytics/AnalyticsData.h"

namespace Tovak::Api {
class MomentsCard;
class MomentsPackPurchaseRewardData;
class PackReward;
}  // namespace Tovak::Api

namespace Tovak::Application {

// What a pack's shown and opened events carry, from the cards as the caller found them (shadow mode leaves
// out the cards the album does not hold, the pack pop-up shows those from the reward). Shared by both, so
// they send the same keys.
struct MomentsPackAnalytics {
    Framework::AnalyticsData shown;
    // The opened-data's entries followed by the shown-data's.
    Framework::AnalyticsData opened;

    static MomentsPackAnalytics Of(const Api::PackReward& reward,
                                   const Api::MomentsPackPurchaseRewardData* purchaseRewardData,
                                   const std::string& albumId,
                                   const std::vector<const Api::MomentsCard*>& cards);
    // Sends the shown event, then the opened one: the intro's for the welcome pack, the pack's otherwise.
    void Send(bool isWelcomePack) const;
};

}  // namespace Tovak::Application
