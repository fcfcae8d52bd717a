#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/audio/PcmConversion.h"

namespace Tovak::Engine {

class AudioClip;

// A streamed clip on its way to a sound device: the main thread reads the clip's next pieces and converts
// them to the device's layout ahead of the playback (TopUp), and the device's thread takes the bytes as it
// plays (Take). From the clip's start, the bytes taken are those the whole clip converted at once gives
// (from a later frame, the same where the layouts differ only in sample type and channels; a resampler
// starts afresh there); a looping feed goes on from the clip's start at its end, the same bytes again.
// Everything but Take and SetVolume runs on the main thread.
class StreamFeed {
public:
    // Frames read from the clip at a time.
    static constexpr std::size_t PieceFrames = 4096;

    // The clip from the frame on, to a device at the clip's frequency.
    StreamFeed(std::shared_ptr<const AudioClip> clip, std::size_t from, bool loop,
               const Detail::PcmFormat& device);
    StreamFeed(const StreamFeed&) = delete;
    StreamFeed& operator=(const StreamFeed&) = delete;

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

    // Reads and converts pieces until at least the bytes wait or the clip has ended. False, with the reason,
    // when the samples cannot be converted.
    bool TopUp(std::size_t bytes, std::string& error);
    // The bytes that wait.
    std::size_t Waiting() const;
    // The clip is read to its end and every byte taken (never for a loop).
    bool Ended() const;

    // The device's thread: the next whole sample frames into the buffer, at the volume (0 to 128) over what
    // it holds; the bytes given (the rest of the buffer is left as it is).
    std::size_t Take(std::span<std::uint8_t> into);
    // Any thread: the volume Take mixes at, 0 to 128.
    void SetVolume(int volume);

private:
    std::shared_ptr<const AudioClip> clip_;
    bool loop_;
    Detail::PcmFormat device_;
    std::size_t next_;
    bool read_ = false;
    std::vector<std::int16_t> piece_;
    std::vector<std::uint8_t> out_;

    mutable std::mutex mutex_;
    std::deque<std::uint8_t> waiting_;
    std::vector<std::uint8_t> taking_;
    int volume_ = 128;
};

}  // namespace Tovak::Engine
