/*
 * Converts a whole buffer of samples in one go through a temporary SDL audio stream, or copies it
 * when the two layouts match.
 */
#include "platform/engine/audio/PcmConversion.h"

#include <SDL.h>

namespace Tovak::Engine::Detail {

bool ConvertPcm(const PcmFormat& from, std::span<const std::uint8_t> samples, const PcmFormat& to,
                std::vector<std::uint8_t>& converted, std::string& error) {
    converted.clear();
    if (from.format == to.format && from.channels == to.channels && from.rate == to.rate) {
        converted.assign(samples.begin(), samples.end());
        return true;
    }
    SDL_AudioStream* stream = SDL_NewAudioStream(from.format, static_cast<Uint8>(from.channels), from.rate,
                                                 to.format, static_cast<Uint8>(to.channels), to.rate);
    if (stream == nullptr) {
        error = SDL_GetError();
        return false;
    }
    const bool put =
        samples.empty() || SDL_AudioStreamPut(stream, samples.data(), static_cast<int>(samples.size())) == 0;
    // Flushing tells the stream that no more input is coming, which releases the samples the
    // resampler holds back; without it the end of the sound could be missing.
    if (!put || SDL_AudioStreamFlush(stream) != 0) {
        error = SDL_GetError();
        SDL_FreeAudioStream(stream);
        return false;
    }
    // Both the available amount and the result of the read are in bytes, so the buffer is sized
    // first and then cut to what was really read.
    converted.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
    const int got = converted.empty()
                        ? 0
                        : SDL_AudioStreamGet(stream, converted.data(), static_cast<int>(converted.size()));
    SDL_FreeAudioStream(stream);
    if (got < 0) {
        error = SDL_GetError();
        converted.clear();
        return false;
    }
    converted.resize(static_cast<std::size_t>(got));
    return true;
}

}  // namespace Tovak::Engine::Detail
