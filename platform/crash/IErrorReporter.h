#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tovak::Crash {

// One exception of a reported event: its type and its value text.
struct ErrorException {
    std::string type;
    std::string value;

    bool operator==(const ErrorException&) const = default;
};

// An error event as its processors see it: the message (raw and formatted) and the exceptions.
struct ErrorEvent {
    std::optional<std::string> message;
    std::optional<std::string> formatted;
    std::vector<ErrorException> exceptions;

    bool operator==(const ErrorEvent&) const = default;
};

// Rewrites an event before it is reported; false drops it.
class IErrorEventProcessor {
public:
    virtual ~IErrorEventProcessor() = default;
    virtual bool Process(ErrorEvent& event) = 0;
};

// What the configuration step sets. The DSN is a setting of the build, never logged or written out.
struct ErrorReporterOptions {
    std::string dsn;
    std::vector<std::shared_ptr<IErrorEventProcessor>> eventProcessors;
};

// The user that reports are tagged with.
struct ErrorUser {
    std::string id;
    std::string userName;

    bool operator==(const ErrorUser&) const = default;
};

// The error-report SDK, started before any other service.
class IErrorReporter {
public:
    using Configure = std::function<void(ErrorReporterOptions&)>;

    virtual ~IErrorReporter() = default;

    // Starts the SDK; the step (which may be empty) fills in the options first.
    virtual void Init(const Configure& configure) = 0;
    virtual void SetUser(const ErrorUser& user) = 0;
    virtual void Close() = 0;
};

}  // namespace Tovak::Crash
