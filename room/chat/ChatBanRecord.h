#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"

namespace Tovak::Application {

// The stored end of a chat ban: a local date-time in the invariant general form "MM/dd/yyyy HH:mm:ss"
// (12/21/2026 18:30:00).
class ChatBanRecord {
public:
    static constexpr std::string_view Key = "ChatBanDate";

    static std::string Write(Core::DateTime localTime);
    // None unless the text is exactly in the stored form and names a date that exists.
    static std::optional<Core::DateTime> Read(std::string_view text);
    // The time left as "mm:ss" under an hour, else "HH:mm" (the hours within the day, days dropped).
    static std::string TimeLeftText(Core::TimeSpan left);
};

}  // namespace Tovak::Application
