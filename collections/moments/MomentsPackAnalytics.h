#pragma once

#include "framework/analytics/AnalyticsData.h"

namespace Tovak::Api {
class MomentsPackPurchaseRewardData;
class PackReward;
}  // namespace Tovak::Api

namespace Tovak::Application {

class IMomentsViewModel;

// What a pack's shown and opened events carry, from the album's own cards (the pack's cards the album does
// not hold are left out). Shared by the pack pop-up and shadow mode, so both send the same keys.
struct MomentsPackAnalytics {
    Framework::AnalyticsData shown;
    // The opened-data's entries followed by the shown-data's.
    Framework::AnalyticsData opened;

    static MomentsPackAnalytics Of(const Api::PackReward& reward,
                                   const Api::MomentsPackPurchaseRewardData* purchaseRewardData,
                                   const IMomentsViewModel& moments);
    // Sends the shown event, then the opened one: the intro's for the welcome pack, the pack's otherwise.
    void Send(bool isWelcomePack) const;
};

}  // namespace Tovak::Application
