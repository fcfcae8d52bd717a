#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "framework/storage/JsonConversion.h"

namespace Tovak::Application {

// The report of a failed log-in, posted to "events/log". The token members are always null: no token of
// any kind enters the report.
struct LoginFailAnalytics {
    std::string Message;
    // Empty: the client keeps no stack traces.
    std::string StackTrace;
    std::string DeviceId;
    std::string DeviceModel;
    std::string Platform;
    std::optional<std::string> FacebookToken;
    std::optional<std::string> AppleSignInToken;
    std::string Idfa;
    std::string Version;

    static constexpr auto JsonMembers() {
        using Framework::Member;
        return std::tuple{Member("Message", &LoginFailAnalytics::Message),
                          Member("StackTrace", &LoginFailAnalytics::StackTrace),
                          Member("DeviceId", &LoginFailAnalytics::DeviceId),
                          Member("DeviceModel", &LoginFailAnalytics::DeviceModel),
                          Member("Platform", &LoginFailAnalytics::Platform),
                          Member("FacebookToken", &LoginFailAnalytics::FacebookToken),
                          Member("AppleSignInToken", &LoginFailAnalytics::AppleSignInToken),
                          Member("Idfa", &LoginFailAnalytics::Idfa),
                          Member("Version", &LoginFailAnalytics::Version)};
    }
};

}  // namespace Tovak::Application
