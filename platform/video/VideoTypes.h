#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Tovak::Video {

enum class ChannelProfile { Communication, LiveBroadcasting };
enum class AudioScenario { Default, GameStreaming };
enum class AreaCode { Global };
enum class ClientRole { Broadcaster, Audience };
enum class AudienceLatencyLevel { LowLatency, UltraLowLatency };
enum class AudioProfile { Default, SpeechStandard };
enum class VideoStreamType { High, Low };
enum class UserPriority { High, Normal };
enum class VideoCodec { H264, H265 };
enum class VideoSourceType { PrimaryCamera, Remote };
enum class LogLevel { Info, Warning, Error };

enum class ConnectionState { Disconnected = 1, Connecting = 2, Connected = 3, Reconnecting = 4, Failed = 5 };

enum class RemoteVideoState { Stopped = 0, Starting = 1, Decoding = 2, Frozen = 3, Failed = 4 };

enum class RemoteVideoStateReason {
    Internal,
    NetworkCongestion,
    NetworkRecovery,
    LocalMuted,
    LocalUnmuted,
    RemoteMuted,
    RemoteUnmuted,
    RemoteOffline,
};

enum class UserOfflineReason { Quit, Dropped, BecomeAudience };

std::string_view ToString(ConnectionState state);
std::string_view ToString(RemoteVideoState state);
std::string_view ToString(RemoteVideoStateReason reason);
std::string_view ToString(UserOfflineReason reason);

// The SDK's log file: where, how large at most, from which level.
struct LogConfig {
    std::filesystem::path filePath;
    int fileSizeKb = 0;
    LogLevel level = LogLevel::Info;
};

// What an engine is initialised with.
struct EngineContext {
    std::string appId;
    std::uint64_t context = 0;
    ChannelProfile channelProfile = ChannelProfile::LiveBroadcasting;
    AudioScenario audioScenario = AudioScenario::Default;
    AreaCode areaCode = AreaCode::Global;
    std::optional<LogConfig> logConfig;
    bool autoRegisterExtensions = false;
};

struct VideoEncoderConfiguration {
    VideoCodec codec = VideoCodec::H264;
    int width = 0;
    int height = 0;
    int frameRate = 0;
    int bitrateKbps = 0;
};

// The broadcaster's virtual background: a video file behind the segmented picture.
struct VirtualBackgroundSource {
    std::filesystem::path videoFile;
};

struct SegmentationProperty {
    bool greenScreen = false;
    float greenCapacity = 0;
};

// The channel a callback is about: its name and this client's uid in it.
struct RtcConnection {
    std::string channelId;
    std::uint32_t localUid = 0;

    bool operator==(const RtcConnection&) const = default;
};

// A call's statistics, reported every two seconds while in a channel.
struct RtcStats {
    std::uint64_t txBytes = 0;
    std::uint64_t rxBytes = 0;
    std::uint16_t txKBitRate = 0;
    std::uint16_t rxKBitRate = 0;
    std::uint16_t txVideoKBitRate = 0;
    std::uint16_t rxVideoKBitRate = 0;
    std::uint16_t txPacketLossRate = 0;
    std::uint16_t rxPacketLossRate = 0;
    std::uint16_t lastmileDelay = 0;
    double cpuTotalUsage = 0;
};

}  // namespace Tovak::Video
