#pragma once

#include <cstdint>
#include <string>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// The state of the host's video as the room's views show it.
enum class RemoteVideoState {
    Stopped = 0,
    Playing = 1,
    Frozen = 2,
};

// The room's live video channel as the game scene's controller and the room's views drive it.
class IVideoViewModel {
public:
    virtual ~IVideoViewModel() = default;

    virtual Application::RemoteVideoState RemoteVideoState() const = 0;
    // One signal after every state assignment, also when the value stayed the same.
    virtual Rx::Observable<Rx::Unit> RemoteVideoStateChanged() = 0;
    // Starts joining the channel; a join while connecting or connected is ignored. Returns at once.
    virtual void JoinChannel(const std::string& channelId, const std::string& token, std::uint32_t uid) = 0;
    // Starts leaving the channel; returns at once.
    virtual void LeaveChannel() = 0;
    // Hides (true) or shows again (false) the host's video and audio.
    virtual void MuteStream(bool mute) = 0;
    // The object that shows the host's video (hidden until the host plays); set before the first join.
    virtual void SetRemoteVideoSurface(Engine::SceneObject& videoSurface) = 0;
};

}  // namespace Tovak::Application
