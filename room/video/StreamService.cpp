/*
 * Takes the host from permissions to a running broadcast and back. Initialize builds the engine;
 * StartStream then asks the server for the slot, and a granted answer starts the SDK's join, which
 * ends in OnJoinChannelSuccess or, after the timeout, in JoinFailed. isActiveStream_ holds from
 * the granted slot until the stream stops or fails, and isJoining_ marks the part of it before the
 * SDK confirms. The pending request, the join timeout and the pause timer each sit in a serial
 * disposable, so setting a new one, or an empty one, cancels the old. Most calls do nothing before
 * Initialize has created the engine.
 */
#include "room/video/StreamService.h"

#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/ITransparentLoadingScreenService.h"
#include "framework/logging/Log.h"
#include "net/IApplicationApiEndpoints.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/native/IPermissions.h"
#include "platform/rx/Observable.h"
#include "platform/video/IVideoEngine.h"
#include "platform/video/VideoEventHandler.h"
#include "platform/video/VideoRenderer.h"
#include "protocol/api/StartStreamResponse.pb.h"

namespace Tovak::Application {

namespace {

using Framework::Config;
using Framework::Log;

// How long the SDK may take to confirm the broadcaster's join.
const Core::TimeSpan JoinTimeout = Core::TimeSpan::FromSeconds(10);
constexpr int LogFileSizeKb = 5120;

// Passed along with the background clip at each switch of the chroma key, off as well as on.
Video::SegmentationProperty GreenScreen() {
    Video::SegmentationProperty segmentation;
    segmentation.greenScreen = true;
    segmentation.greenCapacity = 0.5f;
    return segmentation;
}

}  // namespace

StreamService::StreamService(StreamServiceDependencies dependencies)
    : dependencies_(std::move(dependencies)) {}

// Defined here, where the video types that the header only forward-declares are complete.
StreamService::~StreamService() = default;

// The permission dialogs are only started here and not waited for; the engine is set up meanwhile,
// and StartStream checks the permissions again before it asks for a slot.
void StreamService::Initialize() {
    ADisposableService::Initialize();
    RequestPermissions();
    // An id that is unset and one that is an empty string both lead to the default. The test also
    // ensures that the optional is dereferenced only when it holds a value.
    SetUpEngine(Config::AgoraAppId.value_or("").empty() ? Config::DefaultAgoraAppId : *Config::AgoraAppId);
    // Must follow SetUpEngine, because without an engine the call returns at once. isChromaKey_
    // starts false, so this first call does go through.
    SetChromaKeyActive(true);
    rtcEngine_->SetChannelProfile(Video::ChannelProfile::LiveBroadcasting);
    rtcEngine_->SetClientRole(Video::ClientRole::Broadcaster, std::nullopt);
    Video::VideoEncoderConfiguration encoder;
    encoder.codec = Video::VideoCodec::H265;
    encoder.width = 480;
    encoder.height = 480;
    encoder.frameRate = 30;
    encoder.bitrateKbps = 1200;
    rtcEngine_->SetVideoEncoderConfiguration(encoder);
    DisposeWithService->Add(Rx::Disposable::Create([this] { TearDownEngine(); }));

    Core::FrameLoop& loop = Core::FrameLoop::Main();
    // Shared pointers let the dispose action below own the connections, which would otherwise end
    // with this method.
    auto paused = std::make_shared<Core::EventConnection>(loop.Paused().Connect([this] { OnPaused(); }));
    auto resumed = std::make_shared<Core::EventConnection>(loop.Resumed().Connect([this] { OnResumed(); }));
    DisposeWithService->Add(Rx::Disposable::Create([this, paused, resumed] {
        paused->Disconnect();
        resumed->Disconnect();
        // A pause timer left running would call StopStream on a service that is already disposed.
        pauseStopDisposable_.Set({});
    }));
}

// Unlike StopStream, this raises no event and sends no analytics; it only returns the slot. The
// request and the timer are cancelled before the base disposes, because their callbacks use this
// object and its engine.
void StreamService::Dispose() {
    // A stream the service leaves running would keep the room's slot taken on the server.
    if (isActiveStream_) {
        GiveSlotBack();
        isActiveStream_ = false;
    }
    request_.Set({});
    joinTimeout_.Set({});
    // The permission requests carry this object's token and their callbacks capture this, and a
    // dialog may still be open at this point.
    alive_.Kill();
    ADisposableService::Dispose();
}

bool StreamService::HasPermissions() const {
    return dependencies_.Permissions->HasPermission(Native::Permission::RecordAudio) &&
           dependencies_.Permissions->HasPermission(Native::Permission::Camera);
}

// Asks only for what has not been granted yet. The microphone's answer is ignored, so the camera
// is asked for after a refusal too.
void StreamService::RequestPermissions() {
    Native::IPermissions& permissions = *dependencies_.Permissions;
    // Copied into the microphone's callback, since it has to outlive this method. It checks the
    // camera permission when it runs, which may be long after the request.
    const auto askCamera = [this] {
        if (!dependencies_.Permissions->HasPermission(Native::Permission::Camera)) {
            dependencies_.Permissions->RequestPermission(Native::Permission::Camera, alive_.Token(), {});
        }
    };
    if (!permissions.HasPermission(Native::Permission::RecordAudio)) {
        // The camera is asked once the microphone's dialog has been answered.
        permissions.RequestPermission(Native::Permission::RecordAudio, alive_.Token(),
                                      [askCamera](bool) { askCamera(); });
    } else {
        askCamera();
    }
}

void StreamService::SetUpEngine(const std::string& appId) {
    // Kept for StartStream, which refuses to join when the id is empty.
    lastAgoraAppId_ = appId;
    rtcEngine_ = dependencies_.VideoSdk->CreateEngine();
    Video::EngineContext context;
    context.appId = appId;
    context.context = 0;
    context.channelProfile = Video::ChannelProfile::LiveBroadcasting;
    context.audioScenario = Video::AudioScenario::GameStreaming;
    context.areaCode = Video::AreaCode::Global;
    context.logConfig = Video::LogConfig{Config::AgoraLogFilePath, LogFileSizeKb, Video::LogLevel::Info};
    context.autoRegisterExtensions = true;
    rtcEngine_->Initialize(context);
    // The handler is registered before the connections are made, and nothing joins a channel until
    // StartStream. Of the events connected below, only the join success and the statistics go
    // beyond the log.
    eventHandler_ = std::make_shared<Video::VideoEventHandler>();
    rtcEngine_->InitEventHandler(eventHandler_);
    handlerConnections_.push_back(eventHandler_->JoinChannelSuccess.Connect(
        [this](const Video::RtcConnection& connection, int elapsed) {
            Log::Warn("[StreamService] OnJoinChannelSuccess: localUid=" +
                      std::to_string(connection.localUid) + ", elapsed=" + std::to_string(elapsed));
            OnJoinChannelSuccess();
        }));
    handlerConnections_.push_back(
        eventHandler_->UserJoined.Connect([](const Video::RtcConnection&, std::uint32_t uid, int elapsed) {
            Log::Warn("[StreamService] OnUserJoined: remoteUid=" + std::to_string(uid) +
                      ", elapsed=" + std::to_string(elapsed));
        }));
    handlerConnections_.push_back(eventHandler_->UserOffline.Connect(
        [](const Video::RtcConnection&, std::uint32_t uid, Video::UserOfflineReason reason) {
            Log::Warn("[StreamService] OnUserOffline: remoteUid=" + std::to_string(uid) +
                      ", reason=" + std::string(Video::ToString(reason)));
        }));
    handlerConnections_.push_back(eventHandler_->ConnectionLost.Connect([](const Video::RtcConnection&) {
        Framework::Log::Error("[AGORA] Rtc connection was lost or interrupted.");
    }));
    handlerConnections_.push_back(
        eventHandler_->ConnectionInterrupted.Connect([](const Video::RtcConnection&) {
            Framework::Log::Error("[AGORA] Rtc connection was lost or interrupted.");
        }));
    handlerConnections_.push_back(eventHandler_->RtcStatsReported.Connect(
        [this](const Video::RtcConnection&, const Video::RtcStats& stats) {
            // With no listener the report is not built at all.
            if (streamStatsUpdate_.Empty()) {
                return;
            }
            StreamStats report;
            report.TxBytes = stats.txBytes;
            report.RxBytes = stats.rxBytes;
            report.TxKBitRate = stats.txKBitRate;
            report.RxKBitRate = stats.rxKBitRate;
            report.TxVideoKBitRate = stats.txVideoKBitRate;
            report.RxVideoKBitRate = stats.rxVideoKBitRate;
            report.TxPacketLossRate = stats.txPacketLossRate;
            report.RxPacketLossRate = stats.rxPacketLossRate;
            report.LastmileDelay = stats.lastmileDelay;
            report.CpuTotalUsage = stats.cpuTotalUsage;
            streamStatsUpdate_.RaiseSafe(report);
        }));
}

// The connections go first, so nothing the engine reports while leaving reaches the service. The
// engine is then left before it is released, and the null pointer afterwards turns later calls
// such as SetPause into no-ops. A second call finds nothing to release.
void StreamService::TearDownEngine() {
    handlerConnections_.clear();
    eventHandler_.reset();
    textureSizeConnection_.Disconnect();
    videoSurface_.Reset();
    if (rtcEngine_) {
        rtcEngine_->RemoveEventHandler();
        rtcEngine_->LeaveChannel();
        rtcEngine_->Release();
        rtcEngine_.reset();
    }
}

// Names the slot on the server, while ChannelId names the video channel; the two can differ.
// Outside a room it is empty.
std::string StreamService::GameId() const {
    const auto room = dependencies_.Application->CurrentRoomGame();
    return room ? room->GameId : std::string();
}

// A room with GameId "g1" and no AgoraRoomId gives "g1"; with AgoraRoomId "a9" it gives "a9".
// Outside a room the result is empty.
std::string StreamService::ChannelId() const {
    const auto room = dependencies_.Application->CurrentRoomGame();
    if (!room) {
        return {};
    }
    return room->AgoraRoomId.empty() ? room->GameId : room->AgoraRoomId;
}

// Asking for the state already set neither calls the engine nor raises the event. The flag changes
// before the event, so a listener that reads IsChromaKey gets the new value.
void StreamService::SetChromaKeyActive(bool active) {
    if (isChromaKey_ == active || !rtcEngine_) {
        return;
    }
    rtcEngine_->EnableVirtualBackground(active, Video::VirtualBackgroundSource{dependencies_.BackgroundVideo},
                                        GreenScreen(), Video::VideoSourceType::PrimaryCamera);
    isChromaKey_ = active;
    chromaKeyUpdated_.RaiseSafe();
}

void StreamService::SetLocalVideoSurface(Engine::SceneObject& videoSurface) {
    if (!rtcEngine_) {
        return;
    }
    videoSurfaceObject_ = &videoSurface;
    if (!videoSurface_) {
        auto& renderer = Video::VideoRenderer::AttachTo(videoSurface, rtcEngine_);
        videoSurface_ = &renderer;
        // Keeps the surface's height and fits its width to the picture: at height 300, a 640 by
        // 480 texture gives 300 * 640 / 480 = 400, and the square 480 by 480 gives 300.
        textureSizeConnection_ = renderer.TextureSizeModified().Connect([this](int width, int height) {
            // Read through the reference at each event, because the renderer may be gone by then.
            // The size check also keeps the division below away from a zero height.
            auto* renderer = videoSurface_.Get();
            if (renderer == nullptr || width <= 0 || height <= 0) {
                return;
            }
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(&renderer->GetTransform())) {
                rect->SetSizeWithCurrentAnchors(
                    Engine::RectAxis::Horizontal,
                    rect->Rect().height * static_cast<float>(width) / static_cast<float>(height));
            }
        });
    }
    // In the Agora SDK uid 0 stands for the local user, so this shows the host's own camera.
    videoSurface_->SetForUser(0, ChannelId(), Video::VideoSourceType::PrimaryCamera);
    videoSurface_->SetEnable(true);
    // The SDK's preview needs the video module, so video is enabled before StartPreview.
    rtcEngine_->EnableVideo();
    SetChromaKeyActive(true);
    rtcEngine_->StartPreview();
}

void StreamService::SetStreamActive(bool active) {
    if (active) {
        StartStream();
    } else {
        StopStream();
    }
}

// Ignored while a stream is active. The active flag is set only by the server's answer, so a
// second call before that passes the check and replaces the pending request.
void StreamService::StartStream() {
    if (isActiveStream_ || !rtcEngine_) {
        return;
    }
    auto& cover = *dependencies_.LoadingScreen;
    // The cover goes up before the checks, so each way out has to take it down: missing
    // permissions, a busy slot, a granted slot and a failed request.
    cover.SetLoadingScreenActive(true);
    if (!HasPermissions()) {
        channelJoinError_.RaiseSafe(std::string(PermissionErrorText));
        cover.SetLoadingScreenActive(false);
        return;
    }
    // Captured with the request, so the slot is later given back for the game it was asked for,
    // even if the current room has changed since.
    const std::string gameId = GameId();
    request_.Set(
        dependencies_.ApplicationApi->StartStream(gameId, false)
            .Subscribe(
                [this, gameId](const std::shared_ptr<Api::StartStreamResponse>& response) {
                    auto& cover = *dependencies_.LoadingScreen;
                    // Someone else holds the slot, so there is nothing to give back; listeners get
                    // the holder's id and the place in the queue.
                    if (response->stream_occupied()) {
                        channelBusy_.RaiseSafe(response->host_id(), response->queue_position());
                        cover.SetLoadingScreenActive(false);
                        return;
                    }
                    cover.SetLoadingScreenActive(false);
                    // Set before the token check, because GiveSlotBack sends this id.
                    streamGameId_ = gameId;
                    if (lastAgoraAppId_.empty() || response->agora_token().empty()) {
                        // The channel takes the host's user only with the server's token.
                        Log::Warn(lastAgoraAppId_.empty()
                                      ? "[StreamService] No video app id: the stream does not start"
                                      : "[StreamService] The slot came without a token: the stream "
                                        "does not start");
                        GiveSlotBack();
                        channelJoinError_.RaiseSafe(std::string());
                        return;
                    }
                    // Both flags are set before the join, since OnJoinChannelSuccess drops a
                    // success while isJoining_ is false. From here on StopStream and Dispose know
                    // there is a slot to return.
                    isActiveStream_ = true;
                    isJoining_ = true;
                    rtcEngine_->JoinChannel(response->agora_token(), ChannelId(), "", StreamUid);
                    // Success, a stop or the disposal clears this timer; if none of them comes
                    // first, the join counts as failed.
                    joinTimeout_.Set(Rx::Observable<>::Timer(JoinTimeout).Subscribe([this](std::int64_t) {
                        Log::Error("[StreamService] The video channel was not joined within 10 s");
                        JoinFailed("");
                    }));
                },
                [this](std::exception_ptr error) {
                    dependencies_.LoadingScreen->SetLoadingScreenActive(false);
                    try {
                        // Thrown again so that the catch clauses can sort it by type. No slot was
                        // recorded and isActiveStream_ was not set, so a new start is possible at
                        // once.
                        std::rethrow_exception(error);
                    } catch (const Framework::HttpApiErrorException& apiError) {
                        // The server's error may be missing, which is tested before its code is
                        // read. Code 27 gives the live show text; another code or no server error
                        // gives an empty reason.
                        const auto& server = apiError.ApiServerError();
                        const bool liveShow = server && server->code == StreamNotAllowedDueToLiveShow;
                        channelJoinError_.RaiseSafe(liveShow ? std::string(LiveShowErrorText)
                                                             : std::string());
                        Log::Error(std::string("[StreamService] ") + apiError.what());
                    } catch (const std::exception& other) {
                        channelJoinError_.RaiseSafe(std::string());
                        Log::Error(std::string("[StreamService] ") + other.what());
                    } catch (...) {
                        channelJoinError_.RaiseSafe(std::string());
                        Log::Error("[StreamService] The stream could not start");
                    }
                }));
}

void StreamService::OnJoinChannelSuccess() {
    // Drops a success that comes after a stop or the timeout, and a repeated one, so ChannelJoined
    // and the analytics event go out once per join.
    if (!isJoining_) {
        return;
    }
    isJoining_ = false;
    joinTimeout_.Set({});
    channelJoined_.RaiseSafe();
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::host_stream_start,
                                    Framework::AnalyticsData{{"host_id", Config::PlayerId()}});
}

// The flags are cleared and the slot is returned before the event, so a listener may start the
// stream again from its handler. Leaving also abandons a join the SDK may still be working on.
void StreamService::JoinFailed(const std::string& reason) {
    isJoining_ = false;
    isActiveStream_ = false;
    joinTimeout_.Set({});
    if (rtcEngine_) {
        rtcEngine_->LeaveChannel();
    }
    GiveSlotBack();
    channelJoinError_.RaiseSafe(reason);
}

void StreamService::GiveSlotBack() {
    // The answer is not awaited; the request runs on past the service.
    (void)dependencies_.ApplicationApi->StopStream(streamGameId_)
        .Subscribe([](const auto&) {}, [](std::exception_ptr) {});
}

void StreamService::StopStream() {
    auto& cover = *dependencies_.LoadingScreen;
    cover.SetLoadingScreenActive(true);
    cover.SetLoadingScreenActive(false);
    // Comes before the active check, so that a stop while the server has not answered yet keeps a
    // late answer from starting a join.
    request_.Set({});
    // Without an active stream there is no channel to leave, no slot to return and nothing to
    // report.
    if (!isActiveStream_) {
        return;
    }
    isJoining_ = false;
    joinTimeout_.Set({});
    if (rtcEngine_) {
        rtcEngine_->LeaveChannel();
    }
    GiveSlotBack();
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::host_stream_stop,
                                    Framework::AnalyticsData{{"host_id", Config::PlayerId()}});
    channelDisconnected_.RaiseSafe();
    isActiveStream_ = false;
}

void StreamService::SetStreamSound(bool enabled) {
    if (!rtcEngine_) {
        return;
    }
    if (enabled) {
        rtcEngine_->EnableAudio();
    } else {
        rtcEngine_->DisableAudio();
    }
}

void StreamService::SetPause(bool paused) {
    if (!rtcEngine_) {
        return;
    }
    // Remembered so that OnResumed does not undo a pause the host chose.
    isPausedManually_ = paused;
    if (paused) {
        rtcEngine_->PauseAudio();
    } else {
        rtcEngine_->ResumeAudio();
    }
}

// Silences the stream at once but keeps the channel for the configured wait, so a short trip out
// of the app does not end it. The timer counts unscaled time.
void StreamService::OnPaused() {
    if (!isActiveStream_ || !rtcEngine_) {
        return;
    }
    rtcEngine_->PauseAudio();
    pauseStopDisposable_.Set(
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(Config::AgoraStreamPauseWaitTimer),
                                Core::TimeKind::Unscaled)
            .Subscribe([this](std::int64_t) {
                // Listeners hear ChannelDisconnected first, raised inside StopStream, and then
                // PauseDisconnected, which tells them why.
                StopStream();
                pauseDisconnected_.RaiseSafe();
            }));
}

// Coming back before the wait is over cancels the stop. After SetPause(true), leaving the app and
// returning keeps the audio paused until SetPause(false).
void StreamService::OnResumed() {
    pauseStopDisposable_.Set({});
    if (!isPausedManually_ && rtcEngine_) {
        rtcEngine_->ResumeAudio();
    }
}

}  // namespace Tovak::Application
