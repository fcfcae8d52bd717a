#pragma once

#include <string>

#include "platform/logging/Appender.h"

namespace Tovak::Framework {
class AnalyticsEvent;
}  // namespace Tovak::Framework

namespace Tovak::Application {

// An analytics sink that names the player to its service: before each event, a configured player id other
// than the last one passed on goes to SetPlayerId. Events whose message is no analytics event are ignored.
class AAnalyticsAppenderWithIds : public Logging::Appender {
protected:
    AAnalyticsAppenderWithIds() = default;

    void Append(const Logging::LoggingEvent& event) final;
    virtual void SetPlayerId(const std::string& /*playerId*/) {}
    virtual void AppendAnalytics(const Framework::AnalyticsEvent& event) = 0;

    std::string _userId;
};

}  // namespace Tovak::Application
