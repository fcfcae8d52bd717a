#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/logging/Appender.h"
#include "platform/logging/Level.h"
#include "platform/logging/Message.h"

namespace Tovak::Logging {

class Repository;

// A named logger of a repository, which owns it. A logger the configuration names has its own threshold
// and appenders; one it does not name uses the root logger's.
class Logger {
public:
    Logger(const Repository& repository, std::string name, const Logger* root);
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    const std::string& Name() const { return name_; }

    // Makes an event and hands it to the appenders when its level is at or above the threshold.
    void Log(const Level& level, Message message, std::exception_ptr exception = nullptr,
             std::string_view callerBoundary = {}) const;
    bool IsEnabledFor(const Level& level) const { return level >= EffectiveThreshold(); }

    Level EffectiveThreshold() const;
    const std::vector<std::shared_ptr<Appender>>& EffectiveAppenders() const;

    // Set by the configuration: a level of none and no appenders leave the logger on the root's.
    void Configure(std::optional<Level> threshold, std::vector<std::shared_ptr<Appender>> appenders);
    void Reset() { Configure(std::nullopt, {}); }

private:
    bool IsConfigured() const { return threshold_.has_value() || !appenders_.empty(); }

    const Repository& repository_;
    std::string name_;
    const Logger* root_;
    std::optional<Level> threshold_;
    std::vector<std::shared_ptr<Appender>> appenders_;
};

}  // namespace Tovak::Logging
