#include "framework/Config.h"
#include "framework/analytics/AnalyticsDataKeys.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "net/ApplicationApiService.h"

namespace Tovak::Net {

void ApplicationApiService::SetBaseClientConfig() {
    baseClientConfig_ = std::make_shared<const Net::BaseClientConfig>(
        Net::BaseClientConfig::Fixed(Framework::Config::InviteLink));
    baseClientConfigUpdated_.Raise();
    using Keys = Framework::AnalyticsDataKeys;
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::game_balance,
        std::vector<std::string>{std::string(Keys::CoinsBalance), std::string(Keys::CreditsBalance),
                                 std::string(Keys::PlayerXp), std::string(Keys::BoostersBalance),
                                 std::string(Keys::DaubHintBalance), std::string(Keys::LogInType),
                                 std::string(Keys::PlayerName)});
}

}  // namespace Tovak::Net
