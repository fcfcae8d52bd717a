/*
 * Imitates a video call without a network: most calls set a flag and write a log line, while a
 * per-frame Tick and work posted to the main thread produce callbacks. An audience join puts a
 * VideoPlayer on a new scene object; its events become the remote user's callbacks and VideoFrame
 * hands out its texture. The sending side is a LocalCamera, made by StartPreview and updated by
 * Tick. Initialize must come before JoinChannel, which is refused without it and after Release.
 * Release cuts off the handler, the posted work, the player and the camera, and the destructor
 * runs it too.
 */
#include "platform/video/LocalVideoSdk.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <system_error>

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Liveness.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/video/VideoPlayer.h"
#include "platform/video/LocalCamera.h"
#include "platform/video/VideoEventHandler.h"

namespace Tovak::Video {

namespace {

// The uid of the one remote user. Callbacks carry it and VideoFrame answers only to it; uids
// handed out by JoinChannel start at 1000, well away from it.
constexpr std::uint32_t HostUid = 1;
constexpr double StatsSeconds = 2;
// The SDK's codes for the refusals the local engine gives.
constexpr int ErrorNotInitialized = -7;
constexpr int ErrorJoinRejected = -17;
constexpr int ErrorInvalidArgument = -2;

const char* NameOf(ClientRole role) { return role == ClientRole::Broadcaster ? "Broadcaster" : "Audience"; }

// The SDK's log: one line per call, the file started afresh when a line would take it past its size.
class LogFile {
public:
    // Sets the path and the limit, which is at least 1024 bytes even for a zero or negative size.
    // A folder that can't be created is not reported, since the error code is dropped.
    void Open(const LogConfig& config) {
        path_ = config.filePath;
        maxBytes_ = static_cast<std::uintmax_t>(std::max(1, config.fileSizeKb)) * 1024;
        std::error_code error;
        if (!path_.parent_path().empty()) {
            std::filesystem::create_directories(path_.parent_path(), error);
        }
    }
    // Opens and closes the file for each line, so earlier lines are not held in a buffer here.
    // Before Open has given a path, lines are dropped.
    void Write(std::string_view level, std::string_view text) {
        if (path_.empty()) {
            return;
        }
        const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm utc{};
        gmtime_r(&now, &utc);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &utc);
        const std::string line = std::string(stamp) + " [" + std::string(level) + "] " + std::string(text) + "\n";
        std::error_code error;
        const auto size = std::filesystem::file_size(path_, error);
        // With a limit of 1024 bytes, a file of 1000 and a line of 40 give 1040, so the file is
        // emptied first and then holds just that line. When the size can't be read, as for a file
        // not there yet, the line is appended, which creates the file.
        const bool restart = !error && size + line.size() > maxBytes_;
        std::ofstream out(path_, restart ? std::ios::trunc : std::ios::app);
        out << line;
    }

private:
    std::filesystem::path path_;
    std::uintmax_t maxBytes_ = 0;
};

// The engine behind IVideoEngine, used on the main thread. The frame loop, the posted work and the
// player's events all hold a plain this, so each must be cut off before the object goes; Release
// does that. The world must outlive the engine, because Release still uses its loop.
class LocalVideoEngine final : public IVideoEngine, public std::enable_shared_from_this<LocalVideoEngine> {
public:
    LocalVideoEngine(Engine::World& world, std::filesystem::path clips, std::filesystem::path camera)
        : world_(world), clips_(std::move(clips)), cameraDevice_(std::move(camera)) {
        tick_ = world_.Loop().AddPhaseHandler(Core::FramePhase::Update, [this] { Tick(); });
    }
    ~LocalVideoEngine() override { Release(); }

    int Initialize(const EngineContext& context) override {
        if (context.logConfig) {
            // Opened before the first Log call, or the Initialize line itself would be lost.
            log_.Open(*context.logConfig);
        }
        initialized_ = true;
        profile_ = context.channelProfile;
        Log("Initialize: app id " + std::string(context.appId.empty() ? "none" : "given") +
            ", extensions " + (context.autoRegisterExtensions ? "on" : "off"));
        return 0;
    }
    void InitEventHandler(std::shared_ptr<VideoEventHandler> handler) override { handler_ = std::move(handler); }
    void RemoveEventHandler() override { handler_.reset(); }
    // Runs its body once, whether called by the user or by the destructor. Killing alive_ drops
    // work already posted, and resetting the handler first means that nothing done by the later
    // steps can reach it. The phase handler must be removed, as it would otherwise call Tick on a
    // destroyed engine.
    void Release() override {
        if (released_) {
            return;
        }
        released_ = true;
        alive_.Kill();
        handler_.reset();
        StopHost();
        camera_.reset();
        world_.Loop().RemovePhaseHandler(Core::FramePhase::Update, tick_);
        Log("Release");
    }

    int SetChannelProfile(ChannelProfile profile) override {
        profile_ = profile;
        return Logged("SetChannelProfile");
    }
    // The role is only stored here: the posted part of JoinChannel and Stats read it at the moment
    // they run.
    int SetClientRole(ClientRole role, std::optional<AudienceLatencyLevel>) override {
        role_ = role;
        return Logged(std::string("SetClientRole: ") + NameOf(role));
    }
    int SetAudioProfile(AudioProfile) override { return Logged("SetAudioProfile"); }
    int SetRemoteDefaultVideoStreamType(VideoStreamType) override {
        return Logged("SetRemoteDefaultVideoStreamType");
    }
    int SetParameters(const std::string& parameters) override { return Logged("SetParameters: " + parameters); }
    int EnableLocalAudio(bool) override { return Logged("EnableLocalAudio"); }
    int EnableLocalVideo(bool) override { return Logged("EnableLocalVideo"); }
    int EnableVideo() override {
        videoEnabled_ = true;
        return Logged("EnableVideo");
    }
    int DisableVideo() override {
        videoEnabled_ = false;
        return Logged("DisableVideo");
    }
    int EnableAudio() override {
        audioEnabled_ = true;
        ApplySound();
        return Logged("EnableAudio");
    }
    int DisableAudio() override {
        audioEnabled_ = false;
        ApplySound();
        return Logged("DisableAudio");
    }
    int PauseAudio() override {
        audioPaused_ = true;
        ApplySound();
        return Logged("PauseAudio");
    }
    int ResumeAudio() override {
        audioPaused_ = false;
        ApplySound();
        return Logged("ResumeAudio");
    }
    int MuteLocalAudioStream(bool) override { return Logged("MuteLocalAudioStream"); }
    int MuteLocalVideoStream(bool) override { return Logged("MuteLocalVideoStream"); }
    int MuteAllRemoteAudioStreams(bool mute) override {
        remoteAudioMuted_ = mute;
        ApplySound();
        return Logged(std::string("MuteAllRemoteAudioStreams: ") + (mute ? "true" : "false"));
    }
    // Reports a change only, and only once the host has shown its first frame. Muted before that
    // frame, the host gives no Decoding callback; hostDecoding_ is still set, so the later unmute
    // raises Decoding with the reason LocalUnmuted.
    int MuteAllRemoteVideoStreams(bool mute) override {
        if (mute != remoteVideoMuted_) {
            remoteVideoMuted_ = mute;
            if (hostDecoding_) {
                RaiseHostState(mute ? RemoteVideoState::Stopped : RemoteVideoState::Decoding,
                               mute ? RemoteVideoStateReason::LocalMuted : RemoteVideoStateReason::LocalUnmuted);
            }
        }
        return Logged(std::string("MuteAllRemoteVideoStreams: ") + (mute ? "true" : "false"));
    }
    int SetRemoteUserPriority(std::uint32_t uid, UserPriority) override {
        return Logged("SetRemoteUserPriority: " + std::to_string(uid));
    }

    ConnectionState GetConnectionState() const override { return state_; }

    // Checks the call and sets Connecting at once; Connected and the callback follow in the posted
    // work. A uid of 0 asks for one from nextUid_: 1000 for the first such join, 1001 for the
    // next.
    int JoinChannel(const std::optional<std::string>& token, const std::string& channelId, const std::string&,
                    std::uint32_t uid) override {
        if (!initialized_ || released_) {
            return ErrorNotInitialized;
        }
        if (channelId.empty()) {
            return ErrorInvalidArgument;
        }
        if (state_ != ConnectionState::Disconnected && state_ != ConnectionState::Failed) {
            return ErrorJoinRejected;
        }
        state_ = ConnectionState::Connecting;
        connection_ = RtcConnection{channelId, uid != 0 ? uid : nextUid_++};
        // The token is a secret: only whether one was given is written.
        Log("JoinChannel: channel " + channelId + ", uid " + std::to_string(connection_.localUid) + ", " +
            (token && !token->empty() ? "with a token" : "without a token"));
        // The number ties the posted work to this very join. Join (1), leave (2) and join again
        // (3) within one frame: the first work finds joins_ at 3 and stops, although the state is
        // Connecting again, so only the second join completes.
        const std::uint64_t join = ++joins_;
        Post([this, join] {
            if (join != joins_ || state_ != ConnectionState::Connecting) {
                return;
            }
            state_ = ConnectionState::Connected;
            joinedAt_ = world_.Loop().UnscaledTime();
            statsAt_ = joinedAt_ + StatsSeconds;
            if (const auto handler = handler_) {
                handler->JoinChannelSuccess.RaiseSafe(connection_, 0);
            }
            if (role_ == ClientRole::Audience) {
                StartHost();
            }
        });
        return 0;
    }

    // Without a channel it returns 0 and raises nothing, so a second call gives no second
    // callback.
    int LeaveChannel() override {
        if (state_ == ConnectionState::Disconnected) {
            return 0;
        }
        Log("LeaveChannel: channel " + connection_.channelId);
        // Makes a join that is still waiting in the posted work out of date.
        ++joins_;
        StopHost();
        state_ = ConnectionState::Disconnected;
        // The connection and the statistics are captured now, not when the callback runs: by the
        // next frame a new join may have replaced connection_ and the clock has moved on.
        Raise([connection = connection_, stats = Stats()](VideoEventHandler& handler) {
            handler.LeaveChannel.RaiseSafe(connection, stats);
        });
        return 0;
    }

    int SetVideoEncoderConfiguration(const VideoEncoderConfiguration& configuration) override {
        return Logged("SetVideoEncoderConfiguration: " + std::to_string(configuration.width) + "x" +
                      std::to_string(configuration.height) + " at " + std::to_string(configuration.frameRate) +
                      " fps, " + std::to_string(configuration.bitrateKbps) + " kbps");
    }
    int EnableVirtualBackground(bool enabled, const VirtualBackgroundSource& background, const SegmentationProperty&,
                                VideoSourceType) override {
        return Logged(std::string("EnableVirtualBackground: ") + (enabled ? "on, " : "off, ") +
                      background.videoFile.filename().string());
    }
    // The camera is opened by the first call and kept until Release; later calls only log. The
    // logged description is that of the moment: a camera that opens but gives no picture turns
    // into the test card later.
    int StartPreview() override {
        if (!camera_) {
            camera_ = std::make_unique<LocalCamera>(cameraDevice_, world_.Loop().UnscaledTime());
        }
        return Logged("StartPreview: " + camera_->Describe());
    }

    // Covers the codes this engine returns or raises, -110 being the one OnHostEvent sends for a
    // clip that fails; other codes give "Unknown error".
    std::string GetErrorDescription(int code) const override {
        static const std::map<int, std::string> descriptions{
            {0, "No error"},
            {-2, "An invalid parameter is used"},
            {-7, "The SDK is not initialized before calling this method"},
            {-17, "The request to join the channel is rejected"},
            {-110, "Fails to open the media file"},
        };
        const auto found = descriptions.find(code);
        return found != descriptions.end() ? found->second : "Unknown error";
    }

    // The preview answers only to uid 0 and needs StartPreview first. The host's picture needs uid
    // 1, the joined channel's name, EnableVideo and no video mute; if one of them fails, the
    // result is null. Muting thus hides the picture while the player itself is left alone.
    std::shared_ptr<Engine::Texture> VideoFrame(std::uint32_t uid, const std::string& channelId,
                                                VideoSourceType source) const override {
        if (source == VideoSourceType::PrimaryCamera) {
            return uid == 0 && camera_ ? camera_->Picture() : nullptr;
        }
        const Engine::VideoPlayer* host = host_.Get();
        if (uid != HostUid || host == nullptr || channelId != connection_.channelId || remoteVideoMuted_ ||
            !videoEnabled_) {
            return nullptr;
        }
        return host->Texture();
    }

private:
    // Writes the line and gives 0, the code for no error, so a setter can log and report success
    // in one statement.
    int Logged(const std::string& text) {
        Log(text);
        return 0;
    }
    void Log(const std::string& text) { log_.Write("info", text); }

    // Work for the next frame, dropped once the engine is released.
    void Post(std::function<void()> work) { Core::PostToMainThread(alive_.Token(), std::move(work)); }
    // A callback for the next frame, to the handler of that moment.
    void Raise(std::function<void(VideoEventHandler&)> callback) {
        Post([this, callback = std::move(callback)] {
            // The copy of the shared pointer keeps the handler alive during the callback, even if
            // the callback removes it from the engine.
            if (const auto handler = handler_) {
                callback(*handler);
            }
        });
    }
    // Captures a copy of the connection, so the callback names the channel in which the change
    // took place even if another join comes before it runs.
    void RaiseHostState(RemoteVideoState state, RemoteVideoStateReason reason) {
        Raise([connection = connection_, state, reason](VideoEventHandler& handler) {
            handler.RemoteVideoStateChanged.RaiseSafe(connection, HostUid, state, reason, 0);
        });
    }

    // Picks the channel's own clip if there is one: "news" gives news.mp4 when that is a regular
    // file, else Host.mp4. A name such as "a/b" goes straight to Host.mp4. The error code keeps a
    // failed lookup from throwing.
    std::filesystem::path HostClip(const std::string& channelId) const {
        const auto own = clips_ / (channelId + ".mp4");
        std::error_code error;
        // A channel's name is taken as a clip's name only when it stays one plain file name.
        const bool plain = channelId.find_first_of("/\\") == std::string::npos && channelId != "." &&
                           channelId != "..";
        return plain && std::filesystem::is_regular_file(own, error) ? own : clips_ / "Host.mp4";
    }

    // The order matters: events are connected before OpenMedia, so that none raised while opening
    // is missed, and ApplySound comes first as well, because mutes set before the player existed
    // have not reached it yet.
    void StartHost() {
        auto& object = world_.ActiveScene().CreateObject("Local video host");
        auto& player = object.AddComponent<Engine::VideoPlayer>();
        host_ = &player;
        player.SetLoop(true);
        hostConnection_ = player.Events().Connect(
            [this](Engine::VideoPlayerEventType type, Engine::VideoPlayerErrorCode code) { OnHostEvent(type, code); });
        ApplySound();
        const auto clip = HostClip(connection_.channelId);
        Log("Host clip: " + clip.filename().string());
        player.OpenMedia(clip, true);
    }

    // Turns the player's events into the remote user's callbacks: ready gives UserJoined and
    // Starting, the first frame gives Decoding, and an error gives Failed followed by Error. These
    // go to the handler directly, not through Raise.
    void OnHostEvent(Engine::VideoPlayerEventType type, Engine::VideoPlayerErrorCode code) {
        switch (type) {
            case Engine::VideoPlayerEventType::ReadyToPlay:
                if (const auto handler = handler_) {
                    handler->UserJoined.RaiseSafe(connection_, HostUid, 0);
                    handler->RemoteVideoStateChanged.RaiseSafe(connection_, HostUid, RemoteVideoState::Starting,
                                                               RemoteVideoStateReason::Internal, 0);
                }
                break;
            case Engine::VideoPlayerEventType::FirstFrameReady:
                // Set even while muted, so that MuteAllRemoteVideoStreams knows there is a running
                // picture to report on.
                hostDecoding_ = true;
                if (!remoteVideoMuted_) {
                    if (const auto handler = handler_) {
                        handler->RemoteVideoStateChanged.RaiseSafe(connection_, HostUid, RemoteVideoState::Decoding,
                                                                   RemoteVideoStateReason::Internal, 0);
                    }
                }
                break;
            case Engine::VideoPlayerEventType::Error:
                if (const auto handler = handler_) {
                    handler->RemoteVideoStateChanged.RaiseSafe(connection_, HostUid, RemoteVideoState::Failed,
                                                               RemoteVideoStateReason::Internal, 0);
                    handler->Error.RaiseSafe(-110, "The host's clip could not be played (" +
                                                       std::string(Engine::ToString(code)) + ")");
                }
                break;
            default:
                break;
        }
    }

    // Disconnects first, so that nothing the player raises while it is destroyed reaches
    // OnHostEvent. Works without a host too, as when a broadcaster leaves.
    void StopHost() {
        hostConnection_.Disconnect();
        hostDecoding_ = false;
        if (auto* host = host_.Get()) {
            host->Object().Destroy();
        }
        host_.Reset();
    }

    // Combines the three sound switches into one mute, so resuming does not undo a separate mute:
    // with remoteAudioMuted_ set, ResumeAudio leaves the host silent. Without a host it does
    // nothing, and StartHost calls it again.
    void ApplySound() {
        if (auto* host = host_.Get()) {
            host->SetMuted(remoteAudioMuted_ || audioPaused_ || !audioEnabled_);
        }
    }

    // The rates are fixed figures chosen by role; only the byte counts grow with time. One kbit/s
    // is 125 bytes a second, so a broadcaster has sent 1210 * 125 * 10 = 1512500 bytes after 10 s.
    // The time is held at 0 or more, because a negative value can't be converted to an unsigned
    // count.
    RtcStats Stats() const {
        RtcStats stats;
        const double seconds = std::max(0.0, world_.Loop().UnscaledTime() - joinedAt_);
        const bool broadcasting = role_ == ClientRole::Broadcaster;
        stats.txVideoKBitRate = broadcasting ? 1150 : 0;
        stats.txKBitRate = broadcasting ? 1210 : 4;
        stats.rxVideoKBitRate = broadcasting ? 0 : 600;
        stats.rxKBitRate = broadcasting ? 4 : 660;
        stats.txBytes = static_cast<std::uint64_t>(seconds * stats.txKBitRate * 125);
        stats.rxBytes = static_cast<std::uint64_t>(seconds * stats.rxKBitRate * 125);
        stats.lastmileDelay = 12;
        stats.cpuTotalUsage = 8.5;
        return stats;
    }

    // The camera is updated with or without a channel, so a preview runs before a join; statistics
    // need a connected one.
    void Tick() {
        const double now = world_.Loop().UnscaledTime();
        if (camera_) {
            camera_->Update(now);
        }
        if (state_ == ConnectionState::Connected && now >= statsAt_) {
            // Counted from now, not from the old due time, so a stall gives one report and no
            // burst: due at 10 and run at 17, the next is due at 19.
            statsAt_ = now + StatsSeconds;
            if (const auto handler = handler_) {
                handler->RtcStatsReported.RaiseSafe(connection_, Stats());
            }
        }
    }

    Engine::World& world_;
    std::filesystem::path clips_;
    std::filesystem::path cameraDevice_;
    std::unique_ptr<LocalCamera> camera_;
    LogFile log_;
    std::shared_ptr<VideoEventHandler> handler_;
    Core::EventHandlerId tick_ = 0;
    bool initialized_ = false;
    bool released_ = false;
    ChannelProfile profile_ = ChannelProfile::LiveBroadcasting;
    ClientRole role_ = ClientRole::Audience;
    ConnectionState state_ = ConnectionState::Disconnected;
    RtcConnection connection_;
    std::uint32_t nextUid_ = 1000;
    // Raised by each accepted join and each leave; posted work compares it with the number it was
    // given.
    std::uint64_t joins_ = 0;
    double joinedAt_ = 0;
    double statsAt_ = 0;
    // Video starts off and sound starts on, so VideoFrame gives no host picture until EnableVideo
    // is called.
    bool videoEnabled_ = false;
    bool audioEnabled_ = true;
    bool audioPaused_ = false;
    bool remoteAudioMuted_ = false;
    bool remoteVideoMuted_ = false;
    // True from the host's first frame until StopHost.
    bool hostDecoding_ = false;
    Engine::Ref<Engine::VideoPlayer> host_;
    Core::EventConnection hostConnection_;
    Core::Liveness alive_;
};

}  // namespace

LocalVideoSdk::LocalVideoSdk(Engine::World& world, std::filesystem::path clips, std::filesystem::path camera)
    : world_(world), clips_(std::move(clips)), camera_(std::move(camera)) {}

// Each call makes a separate engine with its own state and camera. Dropping the last reference
// releases it.
std::shared_ptr<IVideoEngine> LocalVideoSdk::CreateEngine() {
    return std::make_shared<LocalVideoEngine>(world_, clips_, camera_);
}

}  // namespace Tovak::Video
