#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Event.h"
#include "platform/video/VideoTypes.h"

namespace Tovak::Video {

// The callbacks of an engine, given to it with IVideoEngine::InitEventHandler. They are raised on the main
// thread, from the frame after the call or happening that caused them, and never after the handler was
// removed or the engine released.
class VideoEventHandler {
public:
    // (connection, elapsed ms)
    Core::Event<const RtcConnection&, int> JoinChannelSuccess;
    // (connection, remote uid, elapsed ms)
    Core::Event<const RtcConnection&, std::uint32_t, int> UserJoined;
    // (connection, remote uid, state, reason, elapsed ms)
    Core::Event<const RtcConnection&, std::uint32_t, RemoteVideoState, RemoteVideoStateReason, int>
        RemoteVideoStateChanged;
    // (connection, remote uid, reason)
    Core::Event<const RtcConnection&, std::uint32_t, UserOfflineReason> UserOffline;
    // (code, message)
    Core::Event<int, const std::string&> Error;
    // (connection, the call's last statistics)
    Core::Event<const RtcConnection&, const RtcStats&> LeaveChannel;
    Core::Event<const RtcConnection&> ConnectionLost;
    Core::Event<const RtcConnection&> ConnectionInterrupted;
    Core::Event<const RtcConnection&, const RtcStats&> RtcStatsReported;
};

}  // namespace Tovak::Video
