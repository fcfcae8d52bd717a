#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace Tovak::Core {
class FrameLoop;
class IClock;
}  // namespace Tovak::Core

namespace Tovak::Logging {
class Appender;
}  // namespace Tovak::Logging

namespace Tovak::Framework {

// The global log configured for the life of a scope, as Log::Configure does. When the scope ends, the log is
// shut down, back to its unconfigured state, if that configuration is still the live one: nothing it was
// given (the clock that stamps its events, the loop, what its appenders write to) is reached after the
// scope. Declared after what it is given, it ends before them. Whatever configures the log in a test holds
// one. Main thread only.
class LogScope {
public:
    explicit LogScope(std::string_view xml, Core::FrameLoop* loop = nullptr,
                      const Core::IClock* clock = nullptr);
    ~LogScope();
    LogScope(const LogScope&) = delete;
    LogScope& operator=(const LogScope&) = delete;

    // The appender of the name in this configuration; null when it has none or is no longer live.
    std::shared_ptr<Logging::Appender> FindAppender(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> Appender(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(FindAppender(name));
    }

private:
    std::uint64_t configuration_ = 0;
};

}  // namespace Tovak::Framework
