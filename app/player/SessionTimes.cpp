/*
 * Turns two start times into session lengths: ending a session sends the engine time minus its
 * start, and a return from a pause moves both starts forward so that the gap drops out of the
 * difference. After a long absence the return itself calls the two setters to close and reopen
 * both sessions.
 */
#include "app/player/SessionTimes.h"

#include <cmath>

#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "platform/core/FrameLoop.h"

namespace Tovak::Application {

namespace {

// Whole seconds as text ("37"), as the dashboards read it.
std::string SecondsText(double seconds) {
    return std::to_string(std::llround(seconds));
}

}  // namespace

double SessionTimes::EngineTime() const {
    return loop_.Time();
}

void SessionTimes::SetGameSessionState(bool isActive) {
    if (!isActive) {
        Framework::AnalyticsEvent::Send(
            Framework::AnalyticsHook::game_session_time,
            Framework::AnalyticsData{{"session_time", SecondsText(EngineTime() - gameSessionStartTime_)}});
    }
    gameSessionStartTime_ = EngineTime();
}

void SessionTimes::SetRoomSessionState(std::string roomName, bool isActive) {
    // Tests the stored name before it is replaced, so an end with no room entered sends nothing.
    if (!isActive && !roomName_.empty()) {
        Framework::AnalyticsEvent::Send(
            Framework::AnalyticsHook::room_session_time,
            Framework::AnalyticsData{{"session_time", SecondsText(EngineTime() - roomSessionStartTime_)}});
    }
    roomName_ = std::move(roomName);
    roomSessionStartTime_ = EngineTime();
}

void SessionTimes::SetSessionPause(bool isRunning) {
    if (!isRunning) {
        offlineTime_ = EngineTime();
        offlineRealTime_ = loop_.RealtimeSinceStartup();
        return;
    }
    // A session begun at 100, paused at 130 and resumed at 190 gets the start 160, so at 200 it
    // counts 40 seconds.
    const double away = EngineTime() - offlineTime_;
    gameSessionStartTime_ += away;
    roomSessionStartTime_ += away;
    if (loop_.RealtimeSinceStartup() - offlineRealTime_ > Framework::Config::SessionTimeAnalyticsTimeout) {
        // Copied first, because the closing call below overwrites roomName_.
        const std::string room = roomName_;
        SetGameSessionState(false);
        SetRoomSessionState("", false);
        SetGameSessionState(true);
        SetRoomSessionState(room, true);
    }
}

}  // namespace Tovak::Application
