#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tovak::Engine {

class AudioClip;

// A clip the reader refuses or cannot decode; the message names the clip and the limit or the damage.
class VideoClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a video clip with FFmpeg within VideoClipLimits: its pictures one by one, converted on request to
// 8-bit RGBA rows from the top down (libswscale), and its sound track whole as 16-bit samples (libswresample)
// at the track's rate, mono or stereo. The container, the codecs, the file's size, the picture's size and
// the clip's length are checked when it opens, and the pictures' sizes and times again as they are decoded.
// Every failure throws VideoClipError; nothing else escapes. Not thread-safe: one reader, one thread.
//
//   VideoClipReader reader = VideoClipReader::OpenFile(path);
//   while (reader.DecodeNext()) { if (reader.NextTime() <= now) reader.TakeNext(); ... }
//   reader.ConvertCurrent(rgba);
class VideoClipReader {
public:
    // A local file, opened through FFmpeg's "file" protocol alone.
    static VideoClipReader OpenFile(const std::filesystem::path& file);
    // Bytes in memory (never copied: they must outlive the reader), under a name for the messages.
    static VideoClipReader OpenMemory(std::string name, std::span<const std::uint8_t> bytes);

    VideoClipReader(VideoClipReader&&) noexcept;
    VideoClipReader& operator=(VideoClipReader&&) noexcept;
    ~VideoClipReader();

    const std::string& Name() const;
    int Width() const;
    int Height() const;
    // In seconds, from the container (or the video track when the container does not say).
    double Duration() const;
    bool HasAudio() const;

    // The sound track decoded whole; null without one. Reads the clip a second time, from its start.
    std::shared_ptr<AudioClip> DecodeAudio();

    // Decodes the picture after the current one, if none waits yet; false at the clip's end.
    bool DecodeNext();
    // The waiting picture's time in seconds (valid after DecodeNext returned true).
    double NextTime() const;
    // Makes the waiting picture the current one.
    void TakeNext();
    bool HasCurrent() const;
    double CurrentTime() const;
    int CurrentWidth() const;
    int CurrentHeight() const;
    // The current picture as RGBA, CurrentWidth() x CurrentHeight() x 4 bytes, rows from the top down.
    void ConvertCurrent(std::vector<std::uint8_t>& rgba);
    // Goes back to the last key picture at or before the time; the pictures before the time still follow.
    void Seek(double seconds);

private:
    struct State;
    explicit VideoClipReader(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

}  // namespace Tovak::Engine
