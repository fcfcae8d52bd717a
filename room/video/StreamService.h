#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/ADisposableService.h"
#include "platform/core/Event.h"
#include "platform/core/Liveness.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/SerialDisposable.h"
#include "room/contracts/IStreamService.h"

namespace Tovak::Framework {
class IApplicationService;
class ITransparentLoadingScreenService;
}  // namespace Tovak::Framework

namespace Tovak::Native {
class IPermissions;
}  // namespace Tovak::Native

namespace Tovak::Net {
class IApplicationApiEndpoints;
}  // namespace Tovak::Net

namespace Tovak::Video {
class IVideoEngine;
class IVideoSdk;
class VideoEventHandler;
class VideoRenderer;
}  // namespace Tovak::Video

namespace Tovak::Application {

// What the stream stands on; none may be null. BackgroundVideo: the green screen's background clip.
struct StreamServiceDependencies {
    std::shared_ptr<Video::IVideoSdk> VideoSdk;
    std::shared_ptr<Net::IApplicationApiEndpoints> ApplicationApi;
    std::shared_ptr<Framework::IApplicationService> Application;
    std::shared_ptr<Framework::ITransparentLoadingScreenService> LoadingScreen;
    std::shared_ptr<Native::IPermissions> Permissions;
    std::filesystem::path BackgroundVideo;
};

// The broadcaster side of the live video: its own engine set for broadcasting with a green-screen
// background, a stream slot asked of the server for the current room, and the join into the room's channel
// as the host's user (1) with the server's token.
//
// ChannelJoined follows the SDK's join success; a join that does not succeed within 10 s reports
// ChannelJoinError, leaves and gives the slot back. With no token from the server (or no app id) nothing is
// joined and the slot is given back. A stream that runs when the service is disposed is stopped on the
// server too. The camera permission is asked after the microphone's answer. Main thread only.
class StreamService final : public Framework::ADisposableService, public IStreamService {
public:
    static constexpr std::string_view PermissionErrorText = "You need additional permission to start a stream";
    static constexpr std::string_view LiveShowErrorText = "No streaming during Live Show!";
    // The server's refusal while the room's live show runs.
    static constexpr int StreamNotAllowedDueToLiveShow = 27;
    static constexpr std::uint32_t StreamUid = 1;

    explicit StreamService(StreamServiceDependencies dependencies);
    ~StreamService() override;

    void Initialize() override;
    void Dispose() override;

    Core::Event<const std::string&, int>& ChannelBusy() override { return channelBusy_; }
    Core::Event<const std::string&>& ChannelJoinError() override { return channelJoinError_; }
    Core::Event<>& ChannelJoined() override { return channelJoined_; }
    Core::Event<>& ChannelDisconnected() override { return channelDisconnected_; }
    Core::Event<>& PauseDisconnected() override { return pauseDisconnected_; }
    bool IsChromaKey() const override { return isChromaKey_; }
    Core::Event<>& ChromaKeyUpdated() override { return chromaKeyUpdated_; }
    Core::Event<const StreamStats&>& StreamStatsUpdate() override { return streamStatsUpdate_; }

    void SetLocalVideoSurface(Engine::SceneObject& videoSurface) override;
    void SetStreamActive(bool active) override;
    void SetChromaKeyActive(bool active) override;
    void SetStreamSound(bool enabled) override;
    void SetPause(bool paused) override;

    bool IsActiveStream() const { return isActiveStream_; }

private:
    void RequestPermissions();
    bool HasPermissions() const;
    void SetUpEngine(const std::string& appId);
    void TearDownEngine();
    void StartStream();
    void StopStream();
    void GiveSlotBack();
    void JoinFailed(const std::string& reason);
    void OnJoinChannelSuccess();
    void OnPaused();
    void OnResumed();
    std::string GameId() const;
    std::string ChannelId() const;

    StreamServiceDependencies dependencies_;
    Core::Event<const std::string&, int> channelBusy_;
    Core::Event<const std::string&> channelJoinError_;
    Core::Event<> channelJoined_;
    Core::Event<> channelDisconnected_;
    Core::Event<> pauseDisconnected_;
    Core::Event<> chromaKeyUpdated_;
    Core::Event<const StreamStats&> streamStatsUpdate_;
    bool isChromaKey_ = false;

    std::shared_ptr<Video::IVideoEngine> rtcEngine_;
    std::shared_ptr<Video::VideoEventHandler> eventHandler_;
    std::vector<Core::EventConnection> handlerConnections_;
    Engine::Ref<Engine::SceneObject> videoSurfaceObject_;
    Engine::Ref<Video::VideoRenderer> videoSurface_;
    Core::EventConnection textureSizeConnection_;
    std::string lastAgoraAppId_;
    std::string streamGameId_;
    bool isActiveStream_ = false;
    bool isJoining_ = false;
    bool isPausedManually_ = false;
    Rx::SerialDisposable request_;
    Rx::SerialDisposable joinTimeout_;
    Rx::SerialDisposable pauseStopDisposable_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
