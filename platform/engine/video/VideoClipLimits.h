#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Tovak::Engine {

// What the video clip reader takes, in one place: anything larger, longer or of another kind is refused
// before it is decoded.
struct VideoClipLimits {
    // The largest clip file read.
    static constexpr std::uint64_t MaxFileBytes = 256ULL << 20;
    // The largest picture, in pixels (portrait and landscape full HD both fit).
    static constexpr int MaxWidth = 1920;
    static constexpr int MaxHeight = 1920;
    // The longest clip, in seconds.
    static constexpr double MaxDurationSeconds = 600;
    // Bytes and time the container's probe may read before the streams must be known.
    static constexpr std::int64_t ProbeSizeBytes = 4 << 20;
    static constexpr std::int64_t AnalyzeDurationMicroseconds = 5'000'000;
    // FFmpeg's demuxer, decoder and protocol names that may be used: MP4 (and its QuickTime family) with
    // H.264 pictures and AAC sound, read from local files only.
    static constexpr std::string_view Containers = "mov,mp4,m4a,3gp,3g2,mj2";
    static constexpr std::array<std::string_view, 1> VideoCodecs{"h264"};
    static constexpr std::array<std::string_view, 1> AudioCodecs{"aac"};
    static constexpr std::string_view Codecs = "h264,aac";
    static constexpr std::string_view Protocols = "file";
};

}  // namespace Tovak::Engine
