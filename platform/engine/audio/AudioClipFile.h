#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Tovak::Engine {

class AudioClip;

// Reading clips from files, told apart by their first bytes: WAV (every encoding SDL reads: integer and float
// PCM, ADPCM, A-law and mu-law) and Ogg Vorbis. Decoding needs no sound device, so clips load and know their
// length in headless runs too. Every clip is decoded to 16-bit samples at its own rate and channels.

// The clip in the bytes, named name; null, with a console error naming the clip, for bytes that are neither
// or are damaged.
std::shared_ptr<AudioClip> DecodeAudioClip(std::string name, std::span<const std::uint8_t> bytes);
// The clip in the file, named after the file without its extension; null for a missing file (quietly) or a
// file that cannot be read or decoded (with a console error).
std::shared_ptr<AudioClip> LoadAudioClipFile(const std::filesystem::path& file);
// The clip of a resource name such as "Audio/Sounds/ButtonTap" under the assets folder: the name's ".wav"
// file, else its ".ogg" file; null when there is neither.
std::shared_ptr<AudioClip> LoadAudioClipResource(const std::filesystem::path& assetsFolder,
                                                 std::string_view resourceName);

}  // namespace Tovak::Engine
