/*
 * Decides whether an event passes, builds it once and hands it to the appenders in effect.
 * Threshold and appenders come from the logger itself once either is configured, otherwise from
 * the root.
 */
#include "platform/logging/Logger.h"

#include "platform/logging/Repository.h"

namespace Tovak::Logging {

Logger::Logger(const Repository& repository, std::string name, const Logger* root)
    : repository_(repository), name_(std::move(name)), root_(root) {}

Level Logger::EffectiveThreshold() const {
    if (threshold_) {
        return *threshold_;
    }
    if (root_ != nullptr && !IsConfigured()) {
        return root_->EffectiveThreshold();
    }
    // Reached by the root without a threshold, and by a logger that has appenders but no
    // threshold: neither filters by level.
    return Level::All();
}

const std::vector<std::shared_ptr<Appender>>& Logger::EffectiveAppenders() const {
    // The choice is all or nothing: a logger with only a threshold does not borrow the root's
    // appenders, so its list is empty and Log drops the event.
    if (root_ != nullptr && !IsConfigured()) {
        return root_->EffectiveAppenders();
    }
    return appenders_;
}

void Logger::Log(const Level& level, Message message, std::exception_ptr exception,
                 std::string_view callerBoundary) const {
    if (!IsEnabledFor(level)) {
        return;
    }
    // Copied: an appender may reconfigure the repository while the event passes.
    const std::vector<std::shared_ptr<Appender>> appenders = EffectiveAppenders();
    if (appenders.empty()) {
        return;
    }
    // Built after both early returns, so a dropped event costs no clock reading, and all appenders
    // see the same time stamp.
    const LoggingEvent event{repository_.Name(),
                             name_,
                             level,
                             repository_.Clock().UtcNow(),
                             std::string(callerBoundary),
                             std::move(message),
                             std::move(exception)};
    for (const auto& appender : appenders) {
        appender->DoAppend(event);
    }
}

void Logger::Configure(std::optional<Level> threshold, std::vector<std::shared_ptr<Appender>> appenders) {
    threshold_ = std::move(threshold);
    appenders_ = std::move(appenders);
}

}  // namespace Tovak::Logging
