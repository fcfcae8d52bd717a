#pragma once

#include <string>

namespace Tovak::Core {
class FrameLoop;
}  // namespace Tovak::Core

namespace Tovak::Application {

// The lengths of the game session and of the room session on the engine's time, reported when they end
// ("game_session_time", "room_session_time"). Time with the app away is not counted; away for more than
// 10 s of real time, both sessions end on return and start anew.
class SessionTimes {
public:
    explicit SessionTimes(const Core::FrameLoop& loop) : loop_(loop) {}

    void SetGameSessionState(bool isActive);
    void SetRoomSessionState(std::string roomName, bool isActive);
    void SetSessionPause(bool isRunning);

private:
    double EngineTime() const;

    const Core::FrameLoop& loop_;
    double gameSessionStartTime_ = 0;
    double roomSessionStartTime_ = 0;
    double offlineTime_ = 0;
    double offlineRealTime_ = 0;
    std::string roomName_;
};

}  // namespace Tovak::Application
