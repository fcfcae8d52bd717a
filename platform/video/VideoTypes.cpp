/*
 * Turns the call's enum values into fixed names for logs and messages. The views point at string
 * literals, so they stay valid for the whole run and callers need not copy them.
 */
#include "platform/video/VideoTypes.h"

namespace Tovak::Video {

// The switch has no default, so a compiler that checks switches can warn when a new state is added
// without a name. A value that matches no case, such as one cast from a stray integer, reaches
// "Unknown".
std::string_view ToString(ConnectionState state) {
    switch (state) {
        case ConnectionState::Disconnected:
            return "Disconnected";
        case ConnectionState::Connecting:
            return "Connecting";
        case ConnectionState::Connected:
            return "Connected";
        case ConnectionState::Reconnecting:
            return "Reconnecting";
        case ConnectionState::Failed:
            return "Failed";
    }
    return "Unknown";
}

// Failed is also a name of ConnectionState, so the text alone does not tell which enum it came
// from.
std::string_view ToString(RemoteVideoState state) {
    switch (state) {
        case RemoteVideoState::Stopped:
            return "Stopped";
        case RemoteVideoState::Starting:
            return "Starting";
        case RemoteVideoState::Decoding:
            return "Decoding";
        case RemoteVideoState::Frozen:
            return "Frozen";
        case RemoteVideoState::Failed:
            return "Failed";
    }
    return "Unknown";
}

// The names match the enumerators letter for letter.
std::string_view ToString(RemoteVideoStateReason reason) {
    switch (reason) {
        case RemoteVideoStateReason::Internal:
            return "Internal";
        case RemoteVideoStateReason::NetworkCongestion:
            return "NetworkCongestion";
        case RemoteVideoStateReason::NetworkRecovery:
            return "NetworkRecovery";
        case RemoteVideoStateReason::LocalMuted:
            return "LocalMuted";
        case RemoteVideoStateReason::LocalUnmuted:
            return "LocalUnmuted";
        case RemoteVideoStateReason::RemoteMuted:
            return "RemoteMuted";
        case RemoteVideoStateReason::RemoteUnmuted:
            return "RemoteUnmuted";
        case RemoteVideoStateReason::RemoteOffline:
            return "RemoteOffline";
    }
    return "Unknown";
}

// As above, a value without a case gives "Unknown", never an empty view.
std::string_view ToString(UserOfflineReason reason) {
    switch (reason) {
        case UserOfflineReason::Quit:
            return "Quit";
        case UserOfflineReason::Dropped:
            return "Dropped";
        case UserOfflineReason::BecomeAudience:
            return "BecomeAudience";
    }
    return "Unknown";
}

}  // namespace Tovak::Video
