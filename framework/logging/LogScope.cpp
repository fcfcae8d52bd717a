/*
 * Configures the global log and keeps the number LiveLogConfiguration then gives, which the
 * destructor and FindAppender compare with the current one.
 */
#include "framework/logging/LogScope.h"

#include "framework/logging/LiveLogConfiguration.h"
#include "framework/logging/Log.h"
#include "platform/logging/Repository.h"

namespace Tovak::Framework {

LogScope::LogScope(std::string_view xml, Core::FrameLoop* loop, const Core::IClock* clock) {
    Log::Configure(xml, loop, clock);
    // Read after Configure: a number read earlier would belong to the configuration before, and
    // the destructor would then skip the shutdown.
    configuration_ = LiveLogConfiguration();
}

LogScope::~LogScope() {
    if (LiveLogConfiguration() == configuration_) {
        Log::Shutdown();
    }
}

std::shared_ptr<Logging::Appender> LogScope::FindAppender(std::string_view name) const {
    if (LiveLogConfiguration() != configuration_) {
        return nullptr;
    }
    const std::shared_ptr<Logging::Repository> repository = Logging::Repository::Find(Log::RepositoryName);
    return repository ? repository->FindAppender(name) : nullptr;
}

}  // namespace Tovak::Framework
