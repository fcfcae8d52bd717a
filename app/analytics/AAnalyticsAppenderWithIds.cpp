/*
 * Runs on each logging event, whatever its message, and passes a new player id on before the event
 * itself, so the sink knows the player first.
 */
#include "app/analytics/AAnalyticsAppenderWithIds.h"

#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"

namespace Tovak::Application {

void AAnalyticsAppenderWithIds::Append(const Logging::LoggingEvent& event) {
    const std::string& playerId = Framework::Config::PlayerId();
    if (!playerId.empty() && playerId != _userId) {
        SetPlayerId(playerId);
        // Stored after the call, so an id whose SetPlayerId throws is tried again with the next
        // event.
        _userId = playerId;
    }
    if (const auto* analytics = event.message.As<Framework::AnalyticsEvent>()) {
        AppendAnalytics(*analytics);
    }
}

}  // namespace Tovak::Application
