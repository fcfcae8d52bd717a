#pragma once

#include <string>
#include <string_view>

#include "platform/crash/IErrorReporter.h"

namespace Tovak::Application {

// Takes the logging time stamp ("12:34:56,789 " and any further white space) off the start of an error
// report's message, formatted message and exception values. It never drops an event and touches only the
// event it is given, on whatever thread the SDK calls it.
class TrimDateSentryEventProcessor final : public Crash::IErrorEventProcessor {
public:
    bool Process(Crash::ErrorEvent& event) override;

    // The text without a leading "dd:dd:dd,ddd" followed by at least one white-space character; any other
    // text as it is.
    static std::string Trim(std::string_view text);
};

}  // namespace Tovak::Application
