#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/video/IVideoEngine.h"
#include "platform/video/VideoEventHandler.h"

namespace Tovak::Video::Testing {

// An engine that records every call as a line ("Initialize(app-1, LiveBroadcasting, GameStreaming, no log)",
// "SetClientRole(Audience, UltraLowLatency)", "JoinChannel(token-1, room-1, player-1, 7)" with "none" for
// no token, "MuteAllRemoteVideoStreams(true)", "SetParameters({"rtc.enable_proxy":false})", "LeaveChannel",
// "Release") and answers as the test scripts it: the connection state, the codes of joins and leaves, the
// pictures. It raises nothing by itself: the test raises the callbacks through the helpers below, which
// reach the handler only while one is given (as the real engine's never come after RemoveEventHandler or
// Release).
class FakeVideoEngine final : public IVideoEngine {
public:
    int Initialize(const EngineContext& context) override;
    void InitEventHandler(std::shared_ptr<VideoEventHandler> handler) override;
    void RemoveEventHandler() override;
    void Release() override;

    int SetChannelProfile(ChannelProfile profile) override;
    int SetClientRole(ClientRole role, std::optional<AudienceLatencyLevel> latency) override;
    int SetAudioProfile(AudioProfile profile) override;
    int SetRemoteDefaultVideoStreamType(VideoStreamType type) override;
    int SetParameters(const std::string& parameters) override;
    int EnableLocalAudio(bool enabled) override;
    int EnableLocalVideo(bool enabled) override;
    int EnableVideo() override;
    int DisableVideo() override;
    int EnableAudio() override;
    int DisableAudio() override;
    int PauseAudio() override;
    int ResumeAudio() override;
    int MuteLocalAudioStream(bool mute) override;
    int MuteLocalVideoStream(bool mute) override;
    int MuteAllRemoteAudioStreams(bool mute) override;
    int MuteAllRemoteVideoStreams(bool mute) override;
    int SetRemoteUserPriority(std::uint32_t uid, UserPriority priority) override;
    ConnectionState GetConnectionState() const override { return connectionState; }
    int JoinChannel(const std::optional<std::string>& token, const std::string& channelId, const std::string& info,
                    std::uint32_t uid) override;
    int LeaveChannel() override;
    int SetVideoEncoderConfiguration(const VideoEncoderConfiguration& configuration) override;
    int EnableVirtualBackground(bool enabled, const VirtualBackgroundSource& background,
                                const SegmentationProperty& segmentation, VideoSourceType source) override;
    int StartPreview() override;
    std::string GetErrorDescription(int code) const override { return "Description of " + std::to_string(code); }
    std::shared_ptr<Engine::Texture> VideoFrame(std::uint32_t uid, const std::string& channelId,
                                                VideoSourceType source) const override;

    // The callbacks, to the handler given (nothing without one). A join success also moves the state to
    // Connected and a leave to Disconnected.
    void JoinSucceeds(std::uint32_t uid = 0);
    void UserJoins(std::uint32_t uid);
    void RemoteVideo(std::uint32_t uid, RemoteVideoState state,
                     RemoteVideoStateReason reason = RemoteVideoStateReason::Internal);
    void UserGoesOffline(std::uint32_t uid, UserOfflineReason reason = UserOfflineReason::Quit);
    void Fails(int code, const std::string& message);
    void Leaves();
    void ConnectionIsLost();
    void ConnectionIsInterrupted();
    void ReportsStats(const RtcStats& stats);

    // The lines since the last Take.
    std::vector<std::string> Take();
    // How often a line was recorded (all time).
    int Count(const std::string& line) const;

    std::vector<std::string> calls;
    std::vector<std::string> allCalls;
    ConnectionState connectionState = ConnectionState::Disconnected;
    int joinResult = 0;
    int leaveResult = 0;
    std::optional<EngineContext> context;
    std::optional<std::string> lastToken;
    std::string channelId;
    std::shared_ptr<VideoEventHandler> handler;
    bool released = false;
    // The pictures VideoFrame answers, by (uid, channel, source).
    std::map<std::tuple<std::uint32_t, std::string, VideoSourceType>, std::shared_ptr<Engine::Texture>> frames;

private:
    int Record(std::string line);
};

// Makes fake engines and keeps them for the test.
class FakeVideoSdk final : public IVideoSdk {
public:
    std::shared_ptr<IVideoEngine> CreateEngine() override;

    // The last engine made (null before the first).
    FakeVideoEngine* Engine() const { return engines.empty() ? nullptr : engines.back().get(); }

    std::vector<std::shared_ptr<FakeVideoEngine>> engines;
};

}  // namespace Tovak::Video::Testing
