#pragma once

#include <cstdint>
#include <string>

#include "framework/AService.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"
#include "platform/rx/Subject.h"
#include "room/contracts/IVideoViewModel.h"

namespace Tovak::Mock {

// The viewer's side of the room's video where nobody watches it (a player streaming in host mode, whose
// own broadcast runs through the stream service): always stopped, its change stream never yields, and
// every operation only logs its name.
class MockVideoService final : public Framework::AService, public Application::IVideoViewModel {
public:
    static constexpr Core::ClassTag CallerClass{"MockVideoService"};
    using Interfaces = Di::Interfaces<Application::IVideoViewModel>;

    Application::RemoteVideoState RemoteVideoState() const override {
        return Application::RemoteVideoState::Stopped;
    }
    Rx::Observable<Rx::Unit> RemoteVideoStateChanged() override { return stateChanged_; }
    void JoinChannel(const std::string& channelId, const std::string& token, std::uint32_t uid) override;
    void LeaveChannel() override;
    void MuteStream(bool mute) override;
    void SetRemoteVideoSurface(Engine::SceneObject& videoSurface) override;

private:
    // Never given a value.
    Rx::Subject<Rx::Unit> stateChanged_;
};

}  // namespace Tovak::Mock
