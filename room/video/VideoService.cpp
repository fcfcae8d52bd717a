/*
 * Drives the video SDK's engine as a viewer that receives and sends nothing. Initialize creates
 * the engine and connects its callbacks, and has to come first: without an engine, joining,
 * leaving and applying a mute do nothing. JoinChannel starts a loop of attempts in which one slot,
 * joinChannelDisposable_, holds either the time-out or the pause before the next attempt, and the
 * join callback ends it. The host's callbacks then attach, show and hide the picture, while
 * isStreamMuted_ and the voice setting decide what is heard.
 */
#include "room/video/VideoService.h"

#include <limits>
#include <vector>

#include "framework/Config.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IAudioViewModel.h"
#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/Observable.h"
#include "platform/video/IVideoEngine.h"
#include "platform/video/VideoEventHandler.h"
#include "platform/video/VideoRenderer.h"

namespace Tovak::Application {

namespace {

using Framework::Config;
using Framework::Log;

constexpr const char* ProxyOff = R"({"rtc.enable_proxy":false})";
constexpr const char* ProxyOn = R"({"rtc.enable_proxy":true})";
// Attempts are retried without a practical end.
constexpr long long MaxAttempts = std::numeric_limits<std::int32_t>::max();

}  // namespace

VideoService::VideoService(std::shared_ptr<Video::IVideoSdk> sdk,
                           std::shared_ptr<Framework::IAudioService> audioService,
                           std::shared_ptr<Framework::IAudioViewModel> audioViewModel)
    : sdk_(std::move(sdk)),
      audioService_(std::move(audioService)),
      audioViewModel_(std::move(audioViewModel)) {}

VideoService::~VideoService() = default;

void VideoService::Initialize() {
    ADisposableService::Initialize();
    // An id that is not set and one that is empty are treated alike: both fall back to the
    // built-in id, and StartAttempt then joins without a token.
    const std::string appId =
        Config::AgoraAppId.value_or("").empty() ? Config::DefaultAgoraAppId : *Config::AgoraAppId;
    usesDefaultAppId_ = Config::AgoraAppId.value_or("").empty();
    appId_ = appId;

    rtcEngine_ = sdk_->CreateEngine();
    Video::EngineContext context;
    context.appId = appId;
    context.context = 0;
    context.channelProfile = Video::ChannelProfile::LiveBroadcasting;
    context.audioScenario = Video::AudioScenario::GameStreaming;
    context.areaCode = Video::AreaCode::Global;
    context.autoRegisterExtensions = true;
    rtcEngine_->Initialize(context);
    // Registered before any join, so the callbacks of the first attempt are not missed.
    eventHandler_ = std::make_shared<Video::VideoEventHandler>();
    rtcEngine_->InitEventHandler(eventHandler_);
    rtcEngine_->SetClientRole(Video::ClientRole::Audience, Video::AudienceLatencyLevel::UltraLowLatency);
    rtcEngine_->SetAudioProfile(Video::AudioProfile::SpeechStandard);
    rtcEngine_->SetRemoteDefaultVideoStreamType(Video::VideoStreamType::Low);

    auto connections = std::make_shared<std::vector<Core::EventConnection>>();
    connections->push_back(eventHandler_->JoinChannelSuccess.Connect(
        [this](const Video::RtcConnection&, int) { OnJoinChannelSuccess(); }));
    connections->push_back(
        eventHandler_->UserJoined.Connect([this](const Video::RtcConnection& connection, std::uint32_t uid,
                                                 int) { OnUserJoined(connection.channelId, uid); }));
    // The state travels as a number and is turned back into the SDK's enum in the handler, because
    // this class has a RemoteVideoState of its own.
    connections->push_back(eventHandler_->RemoteVideoStateChanged.Connect(
        [this](const Video::RtcConnection&, std::uint32_t uid, Video::RemoteVideoState state,
               Video::RemoteVideoStateReason reason, int) {
            OnRemoteVideoStateChanged(uid, static_cast<int>(state), std::string(Video::ToString(reason)));
        }));
    connections->push_back(eventHandler_->UserOffline.Connect(
        [](const Video::RtcConnection&, std::uint32_t uid, Video::UserOfflineReason reason) {
            if (uid == Config::AgoraHostUid) {
                Log::Info("[VideoService] OnUserOffline: uid=" + std::to_string(uid) +
                          ", reason=" + std::string(Video::ToString(reason)));
            }
        }));
    connections->push_back(eventHandler_->Error.Connect(
        [this](int code, const std::string& message) { OnError(code, message); }));
    connections->push_back(eventHandler_->LeaveChannel.Connect(
        [this](const Video::RtcConnection&, const Video::RtcStats&) { OnLeaveChannel(); }));

    // Local capture is switched off and muted, so the viewer sends no sound or picture. Remote
    // sound starts muted, and the join callback sets it from the current flags.
    rtcEngine_->EnableLocalAudio(false);
    rtcEngine_->EnableLocalVideo(false);
    rtcEngine_->EnableVideo();
    rtcEngine_->MuteLocalAudioStream(true);
    rtcEngine_->MuteLocalVideoStream(true);
    rtcEngine_->MuteAllRemoteAudioStreams(true);

    connections->push_back(
        audioViewModel_->VoiceSettingsChanged().Connect([this](bool) { ApplyRemoteAudio(); }));
    // A voice line silences the host directly without touching isStreamMuted_. When it stops,
    // ApplyRemoteAudio works the state out again, so a break or a switched-off voice keeps the
    // host silent.
    connections->push_back(audioViewModel_->SingleVoiceTriggered().Connect([this](const auto&) {
        if (rtcEngine_) {
            rtcEngine_->MuteAllRemoteAudioStreams(true);
        }
    }));
    connections->push_back(audioViewModel_->VoiceStopped().Connect([this] { ApplyRemoteAudio(); }));

    // Callbacks are cut off first, then the two timer slots are emptied, so neither a callback nor
    // a timer from here reaches the service later.
    DisposeWithService->Add(Rx::Disposable::Create([this, connections] {
        connections->clear();
        eventHandler_.reset();
        joinChannelDisposable_.Set({});
        leaveChannelDisposable_.Set({});
    }));
}

void VideoService::Dispose() {
    if (rtcEngine_) {
        // Leaving comes before the renderer is let go and the engine released, because it still
        // calls the engine. A left callback that arrives during the call can still switch the
        // renderer off.
        LeaveChannel();
        textureSizeConnection_.Disconnect();
        videoSurface_.Reset();
        rtcEngine_->DisableVideo();
        rtcEngine_->Release();
        // The empty pointer is what makes later calls, such as a delayed mute step, return early,
        // and a second Dispose skip the engine.
        rtcEngine_.reset();
    }
    ADisposableService::Dispose();
    channelJoinedSubject_.OnCompleted();
    channelLeftSubject_.OnCompleted();
    remoteVideoStateChanged_.OnCompleted();
    errorSubject_.OnCompleted();
}

void VideoService::JoinChannel(const std::string& channelId, const std::string& token, std::uint32_t uid) {
    if (!rtcEngine_) {
        return;
    }
    if (appId_.empty()) {
        Log::Warn("[VideoService] No video app id from the server and none built in: the channel " +
                  channelId + " is not joined");
        return;
    }
    const Video::ConnectionState state = rtcEngine_->GetConnectionState();
    // A join while connected or connecting is ignored, even for another channel; LeaveChannel has
    // to come first.
    if (state == Video::ConnectionState::Connecting || state == Video::ConnectionState::Connected ||
        state == Video::ConnectionState::Reconnecting) {
        return;
    }
    // A call that gets here during the pause between attempts cancels that pause and starts over,
    // with the new channel, the count at 0 and the proxy off.
    joinChannelDisposable_.Set({});
    isCloudProxyEnabled_ = false;
    rtcEngine_->SetParameters(ProxyOff);
    // Kept because each retry joins again with these same values.
    join_ = Join{channelId, token, uid};
    attempts_ = 0;
    joining_ = true;
    StartAttempt();
}

void VideoService::StartAttempt() {
    ++attempts_;
    // With the built-in id the caller's token and uid are left out: the join gets no token and uid
    // 0.
    if (usesDefaultAppId_) {
        rtcEngine_->JoinChannel(std::nullopt, join_.channelId, Config::PlayerId(), 0);
    } else {
        rtcEngine_->JoinChannel(join_.token, join_.channelId, Config::PlayerId(), join_.uid);
    }
    // The result of the join call is not read, so a join refused at once is also picked up by this
    // time-out.
    joinChannelDisposable_.Set(
        Rx::Observable<>::Timer(Config::AgoraJoinChannelTimeout).Subscribe([this](std::int64_t) {
            OnAttemptTimedOut();
        }));
}

void VideoService::OnAttemptTimedOut() {
    Log::Error("TimeoutException: VideoService.JoinChannel");
    // Only the first time-out of a JoinChannel call gets in here. With a 10 s time-out and a 5 s
    // pause, attempt 1 goes direct and fails at 10 s, attempt 2 goes through the proxy at 15 s,
    // and attempt 3 follows at 30 s with the proxy still on.
    if (!isCloudProxyEnabled_) {
        InternalLeave();
        isCloudProxyEnabled_ = true;
        rtcEngine_->SetParameters(ProxyOn);
    }
    Log::Error("[VideoService] JoinChannel failed: The operation has timed out.");
    if (attempts_ >= MaxAttempts) {
        joining_ = false;
        joinChannelDisposable_.Set({});
        return;
    }
    // This takes the same slot as the time-out, so leaving or a late join success also cancels the
    // retry.
    joinChannelDisposable_.Set(
        Rx::Observable<>::Timer(Config::AgoraJoinChannelRetryDelay).Subscribe([this](std::int64_t) {
            StartAttempt();
        }));
}

void VideoService::InternalLeave() {
    const int left = rtcEngine_->LeaveChannel();
    // A negative result means the SDK refused the call, so no callback is awaited. The flag is
    // read after the call: if the left callback already came during it, there is nothing to wait
    // for either.
    if (left < 0 || !isChannelActive_) {
        leaveChannelDisposable_.Set({});
        return;
    }
    // Done on the left callback, or after 2 s without one.
    leaveChannelDisposable_.Set(Rx::Observable<Rx::Unit>(channelLeftSubject_)
                                    .Take(1)
                                    .Timeout(Config::AgoraLeaveChannelTimeout)
                                    .Subscribe([](const Rx::Unit&) {}, [](std::exception_ptr) {}));
}

void VideoService::LeaveChannel() {
    if (!rtcEngine_) {
        return;
    }
    // A join in progress ends with the leave: it would otherwise join again after the show.
    joining_ = false;
    joinChannelDisposable_.Set({});
    // Tested after the retry is cancelled: between attempts the engine can be disconnected while a
    // timer is still due to join again.
    const Video::ConnectionState state = rtcEngine_->GetConnectionState();
    if (state == Video::ConnectionState::Disconnected || state == Video::ConnectionState::Failed) {
        return;
    }
    // Goes to the engine without changing isStreamMuted_, so the next join success restores the
    // video state that flag asks for.
    rtcEngine_->MuteAllRemoteVideoStreams(true);
    InternalLeave();
}

// Muting takes effect after 1 s, unmuting at once. Mute at 0 s and unmute at 0.5 s: the step at 1
// s finds the flag false and leaves the stream on. The flag itself changes at once, so a voice
// setting changed within that second already mutes the sound.
void VideoService::MuteStream(bool mute) {
    if (mute == isStreamMuted_) {
        return;
    }
    isStreamMuted_ = mute;
    if (!mute) {
        ApplyMute();
        return;
    }
    // The step reads the flag when it runs: the last call wins.
    DisposeWithService->Add(
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(1)).Subscribe([this](std::int64_t) {
            ApplyMute();
        }));
}

void VideoService::ApplyMute() {
    if (!rtcEngine_) {
        return;
    }
    rtcEngine_->MuteAllRemoteVideoStreams(isStreamMuted_);
    ApplyRemoteAudio();
}

void VideoService::ApplyRemoteAudio() {
    if (!rtcEngine_) {
        return;
    }
    // The host is heard only if the stream is not muted and the voice is on. Callers change their
    // own input and call this, so neither one overrides the other.
    rtcEngine_->MuteAllRemoteAudioStreams(isStreamMuted_ || !audioViewModel_->IsVoiceEnabled());
}

void VideoService::SetRemoteVideoSurface(Engine::SceneObject& videoSurface) {
    videoSurfaceObject_ = &videoSurface;
    // Hidden until the host's video is decoding, so no empty surface shows before the first
    // picture.
    videoSurface.SetActive(false);
}

void VideoService::SetState(Application::RemoteVideoState state) {
    // Stored before the signal, which carries no value: observers have to read RemoteVideoState()
    // and must find the new one.
    remoteVideoState_ = state;
    remoteVideoStateChanged_.OnNext(Rx::Unit());
}

// Shared by a stopped or failed stream and by leaving the channel. The renderer and the surface
// are tested separately, since the surface can be set before a renderer is attached to it.
void VideoService::StopRemoteVideo() {
    Log::Warn("[VideoService] StopRemoteVideo");
    SetState(Application::RemoteVideoState::Stopped);
    if (auto* renderer = videoSurface_.Get()) {
        renderer->SetEnable(false);
    }
    if (auto* surface = videoSurfaceObject_.Get()) {
        surface->SetActive(false);
    }
    audioService_->SetBroadcastActive(false);
}

void VideoService::OnJoinChannelSuccess() {
    isChannelActive_ = true;
    // A success can also come during the pause after a time-out; emptying the slot then stops the
    // next attempt.
    if (joining_) {
        joining_ = false;
        joinChannelDisposable_.Set({});
    }
    // Both are applied again on each join, because Initialize left the sound muted and
    // LeaveChannel the video.
    ApplyRemoteAudio();
    rtcEngine_->MuteAllRemoteVideoStreams(isStreamMuted_);
    channelJoinedSubject_.OnNext(Rx::Unit());
}

void VideoService::OnUserJoined(const std::string& channelId, std::uint32_t uid) {
    if (uid != Config::AgoraHostUid) {
        return;
    }
    Engine::SceneObject* surface = videoSurfaceObject_.Get();
    if (surface == nullptr) {
        Log::Warn("[VideoService] OnUserJoined: no video surface yet, the host is not shown");
        return;
    }
    // The renderer is attached and its size event connected once. When the host joins again, only
    // the user and channel are bound anew below.
    if (!videoSurface_) {
        auto& renderer = Video::VideoRenderer::AttachTo(*surface, rtcEngine_);
        videoSurface_ = &renderer;
        textureSizeConnection_ = renderer.TextureSizeModified().Connect(
            [this](int width, int height) { OnTextureSizeModified(width, height); });
    }
    rtcEngine_->SetRemoteUserPriority(uid, Video::UserPriority::High);
    videoSurface_->SetForUser(uid, channelId, Video::VideoSourceType::Remote);
}

void VideoService::OnRemoteVideoStateChanged(std::uint32_t uid, int state, const std::string& reason) {
    if (uid != Config::AgoraHostUid) {
        return;
    }
    switch (static_cast<Video::RemoteVideoState>(state)) {
        case Video::RemoteVideoState::Stopped:
        case Video::RemoteVideoState::Failed:
            StopRemoteVideo();
            Framework::Log::Info("[VideoService] RemoteVideoStopped: reason:=" + reason);
            break;
        case Video::RemoteVideoState::Starting:
            break;
        case Video::RemoteVideoState::Decoding: {
            Engine::SceneObject* surface = videoSurfaceObject_.Get();
            // Returning here leaves the state and the broadcast flag as they were, so Playing is
            // not reported for a picture that cannot be seen.
            if (surface == nullptr) {
                Log::Warn(
                    "[VideoService] OnRemoteVideoStateChanged: no video surface yet, the host is not shown");
                return;
            }
            surface->SetActive(true);
            if (auto* renderer = videoSurface_.Get()) {
                renderer->SetEnable(true);
            }
            Log::Info("[VideoService] OnRemoteVideoStateChanged: state=Playing");
            SetState(Application::RemoteVideoState::Playing);
            audioService_->SetBroadcastActive(true);
            break;
        }
        // Only the reported state changes: the surface stays visible and the broadcast stays
        // active until the video decodes again or stops.
        case Video::RemoteVideoState::Frozen:
            Log::Info("[VideoService] OnRemoteVideoStateChanged: state=Frozen");
            SetState(Application::RemoteVideoState::Frozen);
            break;
    }
}

void VideoService::OnError(int code, const std::string& message) {
    // The description needs the engine; without one it is left empty and the error is still logged
    // and passed on.
    const std::string description = rtcEngine_ ? rtcEngine_->GetErrorDescription(code) : std::string();
    Log::Error(" [VideoService] Agora Error " + std::to_string(code) + ", " + description + ": " + message);
    // Errors are only published. They do not end or restart a join, which follows the time-out and
    // the join callback.
    errorSubject_.OnNext(AgoraErrorException(code, message));
}

void VideoService::OnLeaveChannel() {
    Log::Info("[VideoService] OnLeaveChannel");
    // Hides the host at once, without waiting for a remote video state. The flag is cleared before
    // the signal, so whoever reacts to it finds the channel inactive.
    StopRemoteVideo();
    isChannelActive_ = false;
    channelLeftSubject_.OnNext(Rx::Unit());
}

void VideoService::OnTextureSizeModified(int width, int height) {
    auto* renderer = videoSurface_.Get();
    // Sizes of zero or less are refused, which also keeps the division below from dividing by
    // zero.
    if (renderer == nullptr || width <= 0 || height <= 0) {
        return;
    }
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&renderer->GetTransform())) {
        // The height stays and the width follows the video's shape: at height 900, a 640 by 360
        // video gives 900 * 640 / 360 = 1600, and a 360 by 640 one gives 506.25. A transform that
        // is not a RectTransform is left alone.
        const float rectHeight = rect->Rect().height;
        rect->SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal,
                                        rectHeight * static_cast<float>(width) / static_cast<float>(height));
    }
}

}  // namespace Tovak::Application
