#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/video/VideoTypes.h"

namespace Tovak::Engine {
class Texture;
}  // namespace Tovak::Engine

namespace Tovak::Video {

class VideoEventHandler;

// One engine of the real-time video SDK: the settings, calls and callbacks the room's viewer and
// broadcaster use. Calls return at once; what they cause arrives through the event handler, on the main
// thread, a frame later at the earliest. Return codes follow the SDK: 0 for done, negative for refused.
// The token given to a join is never logged. Main thread only.
class IVideoEngine {
public:
    virtual ~IVideoEngine() = default;

    virtual int Initialize(const EngineContext& context) = 0;
    // The handler that receives the callbacks (replacing one given before); RemoveEventHandler drops it.
    virtual void InitEventHandler(std::shared_ptr<VideoEventHandler> handler) = 0;
    virtual void RemoveEventHandler() = 0;
    // Leaves any channel and frees the engine; no callback follows. Does not wait for the SDK to finish.
    virtual void Release() = 0;

    virtual int SetChannelProfile(ChannelProfile profile) = 0;
    virtual int SetClientRole(ClientRole role, std::optional<AudienceLatencyLevel> latency = {}) = 0;
    virtual int SetAudioProfile(AudioProfile profile) = 0;
    virtual int SetRemoteDefaultVideoStreamType(VideoStreamType type) = 0;
    // The SDK's private parameters, as a JSON text ({"rtc.enable_proxy":true}).
    virtual int SetParameters(const std::string& parameters) = 0;

    virtual int EnableLocalAudio(bool enabled) = 0;
    virtual int EnableLocalVideo(bool enabled) = 0;
    virtual int EnableVideo() = 0;
    virtual int DisableVideo() = 0;
    virtual int EnableAudio() = 0;
    virtual int DisableAudio() = 0;
    virtual int PauseAudio() = 0;
    virtual int ResumeAudio() = 0;
    virtual int MuteLocalAudioStream(bool mute) = 0;
    virtual int MuteLocalVideoStream(bool mute) = 0;
    virtual int MuteAllRemoteAudioStreams(bool mute) = 0;
    virtual int MuteAllRemoteVideoStreams(bool mute) = 0;
    virtual int SetRemoteUserPriority(std::uint32_t uid, UserPriority priority) = 0;

    virtual ConnectionState GetConnectionState() const = 0;
    // No token joins a channel of an app without tokens; uid 0 lets the SDK pick one.
    virtual int JoinChannel(const std::optional<std::string>& token, const std::string& channelId,
                            const std::string& info, std::uint32_t uid) = 0;
    virtual int LeaveChannel() = 0;

    virtual int SetVideoEncoderConfiguration(const VideoEncoderConfiguration& configuration) = 0;
    virtual int EnableVirtualBackground(bool enabled, const VirtualBackgroundSource& background,
                                        const SegmentationProperty& segmentation, VideoSourceType source) = 0;
    virtual int StartPreview() = 0;

    // The SDK's description of an error code.
    virtual std::string GetErrorDescription(int code) const = 0;

    // The latest picture of a user in a channel (uid 0 with PrimaryCamera: the local camera), or null; what
    // a VideoRenderer shows.
    virtual std::shared_ptr<Engine::Texture> VideoFrame(std::uint32_t uid, const std::string& channelId,
                                                        VideoSourceType source) const = 0;
};

// Makes engines.
class IVideoSdk {
public:
    virtual ~IVideoSdk() = default;

    virtual std::shared_ptr<IVideoEngine> CreateEngine() = 0;
};

}  // namespace Tovak::Video
