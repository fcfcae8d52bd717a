/*
 * Passes a clip's samples from the main thread to the device's thread through one byte queue:
 * TopUp appends converted pieces at the back, and Take mixes them into the device's buffer from
 * the front. The mutex guards the queue, the volume and Take's scratch buffer, while the read
 * position and the piece buffers belong to the main thread. Reading and converting happen outside
 * the lock, so the device's thread waits for an append at most.
 */
#include "platform/engine/audio/StreamFeed.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/engine/audio/AudioClip.h"

namespace Tovak::Engine {

StreamFeed::StreamFeed(std::shared_ptr<const AudioClip> clip, std::size_t from, bool loop,
                       const Detail::PcmFormat& device)
    : clip_(std::move(clip)), loop_(loop), device_(device), next_(from) {
    piece_.resize(PieceFrames * static_cast<std::size_t>(clip_->Channels()));
}

bool StreamFeed::TopUp(std::size_t bytes, std::string& error) {
    // Labelled with the device's rate, so no piece is resampled.
    const Detail::PcmFormat clipLayout{AUDIO_S16SYS, clip_->Channels(), device_.rate};
    while (Waiting() < bytes && !read_) {
        const std::size_t frames = clip_->Read(next_, piece_);
        next_ += frames;
        if (frames == 0) {
            // The end: a loop goes on from the clip's start.
            next_ = 0;
            // An empty clip ends even when looping, or this loop would never finish.
            read_ = !loop_ || clip_->Samples() == 0;
            continue;
        }
        const auto* samples = reinterpret_cast<const std::uint8_t*>(piece_.data());
        const std::size_t pieceBytes =
            frames * static_cast<std::size_t>(clip_->Channels()) * sizeof(std::int16_t);
        if (!Detail::ConvertPcm(clipLayout, std::span(samples, pieceBytes), device_, out_, error)) {
            return false;
        }
        const std::lock_guard lock(mutex_);
        waiting_.insert(waiting_.end(), out_.begin(), out_.end());
    }
    return true;
}

std::size_t StreamFeed::Waiting() const {
    const std::lock_guard lock(mutex_);
    return waiting_.size();
}

bool StreamFeed::Ended() const {
    return read_ && Waiting() == 0;
}

std::size_t StreamFeed::Take(std::span<std::uint8_t> into) {
    const std::lock_guard lock(mutex_);
    // Whole sample frames only: a device never asks for part of one.
    const auto frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(device_.format) / 8) *
                            static_cast<std::size_t>(device_.channels);
    // With 4-byte frames and 10 bytes waiting, 8 are given and 2 stay.
    const std::size_t given = std::min(into.size(), waiting_.size()) / frameBytes * frameBytes;
    if (given == 0) {
        return 0;
    }
    const auto end = waiting_.begin() + static_cast<std::ptrdiff_t>(given);
    // A deque is not contiguous, and the mixing call needs one run of bytes.
    taking_.assign(waiting_.begin(), end);
    waiting_.erase(waiting_.begin(), end);
    SDL_MixAudioFormat(into.data(), taking_.data(), device_.format, static_cast<Uint32>(given), volume_);
    return given;
}

void StreamFeed::SetVolume(int volume) {
    const std::lock_guard lock(mutex_);
    volume_ = std::clamp(volume, 0, SDL_MIX_MAXVOLUME);
}

}  // namespace Tovak::Engine
