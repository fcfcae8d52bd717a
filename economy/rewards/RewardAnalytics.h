#pragma once

#include <cstdint>
#include <memory>

#include "framework/analytics/AnalyticsData.h"
#include "framework/analytics/AnalyticsHook.h"

namespace Tovak::Api {
class BonusReward;
class RoundReward;
class RoundRewardItem;
}  // namespace Tovak::Api

namespace Tovak::Net {
class IEventStatusService;
}  // namespace Tovak::Net

namespace Tovak::Application {

// What the reward hub reports once the server has answered a collection: one event a bonus reward (its name
// and payload by the reward's type), the events of a round reward's lines, and the partners tokens a payout
// earned; and, in the logging context, where the latest pull-tab tokens came from. Main thread only.
class RewardAnalytics {
public:
    static void SendBonusRewardAnalytics(const Api::BonusReward& reward,
                                         const std::shared_ptr<Net::IEventStatusService>& eventStatus);
    static void SendRoundRewardAnalytics(const Api::RoundReward& reward,
                                         const std::shared_ptr<Net::IEventStatusService>& eventStatus);
    // Nothing for no tokens; otherwise the events status is refreshed on its own, and `partner_token_earned`
    // follows with the balance it then holds.
    static void SendPartnersTokensAnalytics(std::int32_t amount, Framework::AnalyticsHook trigger,
                                            const std::shared_ptr<Net::IEventStatusService>& eventStatus);
    // "current_token_balance_source" by the reward's type, when its payout holds pull-tab tokens.
    static void SetPullTabSourceIfNeeded(const Api::BonusReward& reward);

    static Framework::AnalyticsData ComposeBonusAnalytics(const Api::BonusReward& reward);
    static Framework::AnalyticsData ComposeRoundAnalytics(const Api::RoundRewardItem& item);
};

}  // namespace Tovak::Application
