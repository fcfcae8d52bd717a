#pragma once

#include <exception>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/logging/Level.h"
#include "platform/logging/Message.h"

namespace Tovak::Logging {

// One call to a logger, as its appenders receive it.
struct LoggingEvent {
    std::string repository;
    std::string loggerName;
    Level level;
    Core::DateTime timeStamp;
    // The type that logged on the caller's behalf (a facade), so that a caller location skips it.
    std::string callerBoundary;
    Message message;
    // None when the event carries no exception.
    std::exception_ptr exception;
};

}  // namespace Tovak::Logging
