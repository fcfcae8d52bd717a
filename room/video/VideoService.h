#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/ADisposableService.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Subject.h"
#include "room/contracts/IVideoViewModel.h"
#include "room/video/AgoraErrorException.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class IAudioService;
class IAudioViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Video {
class IVideoEngine;
class IVideoSdk;
class VideoEventHandler;
class VideoRenderer;
}  // namespace Tovak::Video

namespace Tovak::Application {

// The viewer side of the room's live video: one engine of the video SDK for the room scene's life, joined
// to the room's channel as audience, showing only the host's (user 1's) video on the surface the room
// screen hands it, muted for video breaks and whenever the player's voice is off or a game voice line
// plays.
//
// A join waits 10 s for the SDK's success; on a time-out the first attempt leaves, switches the cloud proxy
// on and every attempt is tried again 5 s later, until the SDK reports the join. LeaveChannel also ends the
// attempt in progress, so a show that has ended is never joined again. With no app id at all (none from the
// server and no build setting) nothing is joined. SDK callbacks that need the surface are skipped before it
// is set. Main thread only.
class VideoService final : public Framework::ADisposableService, public IVideoViewModel {
public:
    VideoService(std::shared_ptr<Video::IVideoSdk> sdk, std::shared_ptr<Framework::IAudioService> audioService,
                 std::shared_ptr<Framework::IAudioViewModel> audioViewModel);
    ~VideoService() override;

    void Initialize() override;
    void Dispose() override;

    Application::RemoteVideoState RemoteVideoState() const override { return remoteVideoState_; }
    Rx::Observable<Rx::Unit> RemoteVideoStateChanged() override { return remoteVideoStateChanged_; }
    void JoinChannel(const std::string& channelId, const std::string& token, std::uint32_t uid) override;
    void LeaveChannel() override;
    void MuteStream(bool mute) override;
    void SetRemoteVideoSurface(Engine::SceneObject& videoSurface) override;

    // One item per error the SDK reports; not part of IVideoViewModel (nothing acts on them yet). Ends when
    // the service is disposed.
    Rx::Observable<AgoraErrorException> Errors() const { return errorSubject_; }

private:
    struct Join {
        std::string channelId;
        std::string token;
        std::uint32_t uid = 0;
    };

    void StartAttempt();
    void OnAttemptTimedOut();
    // Leaves at once; done at once, or on the left callback within 2 s.
    void InternalLeave();
    void ApplyMute();
    void ApplyRemoteAudio();
    void SetState(Application::RemoteVideoState state);
    void StopRemoteVideo();

    void OnJoinChannelSuccess();
    void OnUserJoined(const std::string& channelId, std::uint32_t uid);
    void OnRemoteVideoStateChanged(std::uint32_t uid, int state, const std::string& reason);
    void OnError(int code, const std::string& message);
    void OnLeaveChannel();
    void OnTextureSizeModified(int width, int height);

    std::shared_ptr<Video::IVideoSdk> sdk_;
    std::shared_ptr<Framework::IAudioService> audioService_;
    std::shared_ptr<Framework::IAudioViewModel> audioViewModel_;
    Application::RemoteVideoState remoteVideoState_ = Application::RemoteVideoState::Stopped;
    std::shared_ptr<Video::IVideoEngine> rtcEngine_;
    std::shared_ptr<Video::VideoEventHandler> eventHandler_;
    Engine::Ref<Engine::SceneObject> videoSurfaceObject_;
    Engine::Ref<Video::VideoRenderer> videoSurface_;
    Core::EventConnection textureSizeConnection_;
    Rx::SerialDisposable joinChannelDisposable_;
    Rx::SerialDisposable leaveChannelDisposable_;
    Rx::Subject<Rx::Unit> channelJoinedSubject_;
    Rx::Subject<Rx::Unit> channelLeftSubject_;
    Rx::Subject<Rx::Unit> remoteVideoStateChanged_;
    Rx::Subject<AgoraErrorException> errorSubject_;
    std::string appId_;
    Join join_;
    long long attempts_ = 0;
    bool joining_ = false;
    bool usesDefaultAppId_ = false;
    bool isCloudProxyEnabled_ = false;
    bool isChannelActive_ = false;
    bool isStreamMuted_ = false;
};

}  // namespace Tovak::Application
