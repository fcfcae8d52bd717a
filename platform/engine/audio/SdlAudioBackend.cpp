/*
 * Turns each frame's list of voices into SDL_mixer calls: Mirror compares a listed voice with the
 * Channel record kept under its id, and starts, adjusts or halts playback where they differ. A
 * start takes one of two paths, the music hook fed by a StreamFeed, or a mixer channel playing a
 * chunk over samples converted whole. Those conversions are shared through a cache that Mirror
 * prunes as its last step. Open reads back the device's layout, from which conversions and byte
 * offsets are computed, and the destructor halts the voices before it closes the device.
 */
#include "platform/engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Console.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/MixerLibrary.h"
#include "platform/engine/audio/PcmConversion.h"
#include "platform/engine/audio/SilentAudioBackend.h"
#include "platform/engine/audio/StreamFeed.h"

namespace Tovak::Engine {

namespace {

// Set only once Open has fully succeeded and cleared by the destructor, so a failed Open can be
// tried again.
bool isOpen = false;

// A clip in the device's layout, played at rate frames of the clip per second (its frequency times the
// pitch).
struct Converted {
    // Weak, so that the cache does not keep a clip alive.
    std::weak_ptr<const AudioClip> clip;
    // Compared by address, together with the weak pointer's expiry, because a new clip may be
    // allocated where a freed one was.
    const AudioClip* key = nullptr;
    int rate = 0;
    // A playing chunk points into these bytes, so they must not change or move while a voice holds
    // the entry.
    std::vector<std::uint8_t> bytes;
};

// What was last done for one voice. A record with no channel and no feed stays in the map, so that
// a voice that could not start, or was past its end, is not started again each frame.
struct Channel {
    int channel = -1;
    Mix_Chunk* chunk = nullptr;
    std::shared_ptr<Converted> samples;
    // The voice's counters as they stood at the last start; Mirror takes a difference as a jump or
    // a wrap.
    std::uint64_t jumps = 0;
    std::uint64_t loops = 0;
    bool loop = false;
    // The chunk loops on the device by itself (it started at the clip's start).
    bool loopsOnDevice = false;
    int volume = -1;
    bool seen = false;
    // Played through the stream feed on the mixer's music hook, not on a channel.
    bool streamed = false;
};

// The clip's rate at the pitch, rounded to hundredths of the pitch so that a pitch glide restarts the voice
// only when it is heard.
int RateFor(const AudioClip& clip, float pitch) {
    // A 44100 Hz clip gives 44100 at pitch 1.004 (rounded to 1.00) and 44541 at 1.006 (rounded to
    // 1.01). The floor of 0.01 keeps a tiny pitch from rounding to a rate of nothing.
    const double rounded = std::round(static_cast<double>(pitch) * 100) / 100;
    return std::max(1, static_cast<int>(std::lround(clip.Frequency() * std::max(rounded, 0.01))));
}

int VolumeFor(float gain) {
    return std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

// The streamed voice's samples kept this far ahead of the device.
constexpr double FeedAheadSeconds = 0.5;

// Runs on the device's thread with the raw pointer given to HookMusic, so the feed must outlive
// the hook.
void SDLCALL TakeFromFeed(void* feed, Uint8* stream, int length) {
    static_cast<StreamFeed*>(feed)->Take(std::span<std::uint8_t>(stream, static_cast<std::size_t>(length)));
}

// The clip's samples whole: its data, or a streamed clip read to its end.
std::vector<std::int16_t> WholeSamples(const AudioClip& clip) {
    if (!clip.IsStreamed()) {
        return clip.Data();
    }
    // Sized for the stated frames, then cut to the frames that Read really gave.
    std::vector<std::int16_t> samples(clip.Samples() * static_cast<std::size_t>(clip.Channels()));
    samples.resize(clip.Read(0, samples) * static_cast<std::size_t>(clip.Channels()));
    return samples;
}

}  // namespace

struct SdlAudioBackend::State {
    const MixerLibrary::Functions* mixer = nullptr;
    int frequency = 0;
    std::uint16_t format = 0;
    int channels = 0;
    int frameBytes = 0;
    std::string driver;
    std::vector<std::shared_ptr<Converted>> converted;
    std::unordered_map<std::uint64_t, Channel> playing;
    // Used as a stack: the allocated channels that no voice holds.
    std::vector<int> freeChannels;
    int allocated = 0;
    // The one streamed voice the music hook plays, at the device's rate; others streamed meanwhile, and one
    // that needs resampling (another rate or a pitch), play whole on channels.
    std::unique_ptr<StreamFeed> feed;

    // A failed conversion is cached too, so later starts that find the entry neither convert nor
    // log again.
    std::shared_ptr<Converted> SamplesFor(const std::shared_ptr<const AudioClip>& clip, int rate) {
        for (const auto& entry : converted) {
            if (entry->key == clip.get() && entry->rate == rate && !entry->clip.expired()) {
                return entry;
            }
        }
        auto entry = std::make_shared<Converted>();
        entry->clip = clip;
        entry->key = clip.get();
        entry->rate = rate;
        const std::vector<std::int16_t> whole = WholeSamples(*clip);
        const auto* data = reinterpret_cast<const std::uint8_t*>(whole.data());
        std::string error;
        // Pitch comes from stating the rate instead of the clip's own frequency: a 44100 Hz clip
        // at pitch 2 is passed as 88200 Hz, so a 44100 Hz device gets half as many frames and
        // plays them in half the time.
        if (!Detail::ConvertPcm(Detail::PcmFormat{AUDIO_S16SYS, clip->Channels(), rate},
                                std::span<const std::uint8_t>(data, whole.size() * sizeof(std::int16_t)),
                                Detail::PcmFormat{format, channels, frequency}, entry->bytes, error)) {
            Core::Console::Error("The audio clip \"" + clip->Name() + "\" cannot be played: " + error);
        }
        converted.push_back(entry);
        return entry;
    }

    int TakeChannel() {
        if (freeChannels.empty()) {
            // Grows from 0 to 16, 32, 64 and so on. The new numbers are pushed from the highest
            // down, so the lowest is taken first.
            const int more = std::max(16, allocated);
            mixer->AllocateChannels(allocated + more);
            for (int channel = allocated + more - 1; channel >= allocated; --channel) {
                freeChannels.push_back(channel);
            }
            allocated += more;
        }
        const int channel = freeChannels.back();
        freeChannels.pop_back();
        return channel;
    }

    // The order matters: the mixer stops reading before the chunk is freed, and the chunk goes
    // before the samples it points into. Each step is skipped when there is nothing to release, so
    // a new or already halted record may be passed.
    void Halt(Channel& entry) {
        if (entry.streamed) {
            // The hook is taken off under the device's lock: the feed is no longer read once it returns.
            mixer->HookMusic(nullptr, nullptr);
            feed.reset();
            entry.streamed = false;
        }
        if (entry.channel >= 0) {
            mixer->HaltChannel(entry.channel);
            freeChannels.push_back(entry.channel);
            entry.channel = -1;
        }
        if (entry.chunk != nullptr) {
            // Made over the converted samples: this frees the chunk, not the samples.
            mixer->FreeChunk(entry.chunk);
            entry.chunk = nullptr;
        }
        entry.samples.reset();
    }

    void TopUp(Channel& entry, const AudioClip& clip) {
        std::string error;
        // Half a second at 44100 Hz with 4-byte frames is 22050 frames, or 88200 bytes. Frames are
        // truncated before the multiplication, so the target is a whole number of them.
        if (!feed->TopUp(
                static_cast<std::size_t>(FeedAheadSeconds * frequency) * static_cast<std::size_t>(frameBytes),
                error)) {
            Core::Console::Error("The audio clip \"" + clip.Name() + "\" cannot be played: " + error);
            Halt(entry);
        }
    }

    // A streamed voice on the music hook from its time; it loops there by itself.
    void StartStreamed(const AudioVoice& voice, Channel& entry, std::size_t from) {
        feed = std::make_unique<StreamFeed>(voice.clip, from, voice.loop,
                                            Detail::PcmFormat{format, channels, frequency});
        entry.streamed = true;
        entry.loopsOnDevice = voice.loop;
        entry.volume = VolumeFor(voice.gain);
        feed->SetVolume(entry.volume);
        // Filled before the hook is set, so the first callback finds samples. A failed top-up has
        // halted the entry and reset the feed, hence the check before hooking.
        TopUp(entry, *voice.clip);
        if (entry.streamed) {
            mixer->HookMusic(&TakeFromFeed, feed.get());
        }
    }

    // Plays the voice from its time, or from the clip's start for a loop that wrapped.
    void Start(const AudioVoice& voice, Channel& entry, bool fromStart) {
        // Halting first also frees the music hook if this voice held it, so it can stream again
        // below.
        Halt(entry);
        const int rate = RateFor(*voice.clip, voice.pitch);
        // Recorded before any early return, so a start that plays nothing is not repeated on the
        // next frame.
        entry.jumps = voice.jumps;
        entry.loops = voice.loops;
        entry.loop = voice.loop;
        // The rate includes the pitch, so a 22050 Hz clip at pitch 2 also streams to a 44100 Hz
        // device: its frames pass one for one.
        if (voice.clip->IsStreamed() && feed == nullptr && rate == frequency) {
            const double frame = fromStart ? 0 : voice.time * voice.clip->Frequency();
            StartStreamed(voice, entry, static_cast<std::size_t>(std::max(frame, 0.0)));
            return;
        }
        entry.samples = SamplesFor(voice.clip, rate);
        const std::size_t size = entry.samples->bytes.size();
        // Clip seconds become device frames: 1 second into a 44100 Hz clip at pitch 2 on a 44100
        // Hz device is 44100 * 44100 / 88200 = 22050 frames.
        const double frames = fromStart ? 0 : voice.time * voice.clip->Frequency() * frequency / rate;
        const std::size_t offset = std::min(
            static_cast<std::size_t>(std::max(frames, 0.0)) * static_cast<std::size_t>(frameBytes), size);
        // A chunk that begins part-way would repeat only its tail, so such a loop plays once and
        // Mirror restarts it from the clip's start when it wraps.
        entry.loopsOnDevice = voice.loop && offset == 0;
        if (offset >= size) {
            return;
        }
        // The chunk refers to the shared bytes without copying them; entry.samples keeps them
        // alive.
        entry.chunk =
            mixer->QuickLoad_RAW(entry.samples->bytes.data() + offset, static_cast<Uint32>(size - offset));
        if (entry.chunk == nullptr) {
            Core::Console::Error(std::string("SDL_mixer cannot play a voice: ") + SDL_GetError());
            return;
        }
        entry.channel = TakeChannel();
        entry.volume = VolumeFor(voice.gain);
        // Set before playing, since a reused channel still has its last voice's volume.
        mixer->Volume(entry.channel, entry.volume);
        if (mixer->PlayChannelTimed(entry.channel, entry.chunk, entry.loopsOnDevice ? -1 : 0, -1) < 0) {
            Core::Console::Error(std::string("SDL_mixer cannot play a voice: ") + SDL_GetError());
        }
    }

    // A use count of 1 means that only the cache holds the entry. Conversions at another rate are
    // dropped then, while one at the clip's own rate stays for as long as the clip does, ready for
    // the next play.
    void Prune() {
        std::erase_if(converted, [](const std::shared_ptr<Converted>& entry) {
            const auto clip = entry->clip.lock();
            return clip == nullptr || (entry.use_count() == 1 && entry->rate != clip->Frequency());
        });
    }
};

SdlAudioBackend::SdlAudioBackend(std::unique_ptr<State> state) : state_(std::move(state)) {}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (isOpen) {
        error = "SDL_mixer is already open";
        return nullptr;
    }
    const MixerLibrary::Functions* mixer = MixerLibrary::Load(error);
    if (mixer == nullptr) {
        return nullptr;
    }
    // SDL counts these calls, so this one is paired with a quit on the failure below and in the
    // destructor.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (mixer->OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->mixer = mixer;
    int channels = 0;
    mixer->QuerySpec(&state->frequency, &state->format, &channels);
    state->channels = channels;
    state->frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(state->format) / 8) * channels;
    const char* driver = SDL_GetCurrentAudioDriver();
    state->driver = driver != nullptr ? driver : "";
    // SDL_mixer opens with channels of its own; dropping them matches the allocated count of 0
    // that TakeChannel grows from.
    mixer->AllocateChannels(0);
    isOpen = true;
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(std::move(state)));
}

std::unique_ptr<IAudioBackend> SdlAudioBackend::OpenOrSilent() {
    std::string error;
    auto backend = Open(error);
    if (backend != nullptr && (backend->Driver() == "dummy" || backend->Driver() == "disk")) {
        error = "the driver \"" + backend->Driver() + "\" reaches no speaker";
        // Closes the device through the destructor; the message above is built first because it
        // needs the driver's name.
        backend.reset();
    }
    if (backend == nullptr) {
        Core::Console::Log("No sound device (" + error + "): audio plays silently");
        return std::make_unique<SilentAudioBackend>();
    }
    Core::Console::Log("Audio plays through SDL_mixer on \"" + backend->Driver() + "\" at " +
                       std::to_string(backend->state_->frequency) + " Hz");
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    for (auto& [voice, entry] : state_->playing) {
        state_->Halt(entry);
    }
    state_->playing.clear();
    state_->converted.clear();
    state_->mixer->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    isOpen = false;
}

void SdlAudioBackend::Mirror(std::span<const AudioVoice> voices) {
    State& state = *state_;
    for (auto& [id, entry] : state.playing) {
        entry.seen = false;
    }
    for (const AudioVoice& voice : voices) {
        // A voice skipped here is not marked as seen, so if it was playing, the last pass halts
        // it.
        if (voice.clip == nullptr || voice.pitch <= 0) {
            continue;
        }
        auto [found, isNew] = state.playing.try_emplace(voice.id);
        Channel& entry = found->second;
        entry.seen = true;
        // The rate now playing, or 0 when the record has neither feed nor samples, which turns off
        // the pitch comparison below.
        const int rate = entry.streamed             ? state.frequency
                         : entry.samples != nullptr ? entry.samples->rate
                                                    : 0;
        if (isNew || voice.jumps != entry.jumps || voice.loop != entry.loop ||
            (rate != 0 && RateFor(*voice.clip, voice.pitch) != rate)) {
            state.Start(voice, entry, false);
        } else if (voice.loops != entry.loops && !entry.loopsOnDevice) {
            // A loop starts over at offset 0 and from then on repeats on the device, so it comes
            // here for its first wrap only.
            state.Start(voice, entry, voice.loop);
        } else if (entry.streamed) {
            // Each call refills the feed, so the half second ahead is what covers the time between
            // two calls.
            entry.volume = VolumeFor(voice.gain);
            state.feed->SetVolume(entry.volume);
            state.TopUp(entry, *voice.clip);
        } else if (entry.channel >= 0 && VolumeFor(voice.gain) != entry.volume) {
            entry.volume = VolumeFor(voice.gain);
            state.mixer->Volume(entry.channel, entry.volume);
        }
    }
    for (auto it = state.playing.begin(); it != state.playing.end();) {
        if (it->second.seen) {
            ++it;
        } else {
            // The record has no destructor that releases its channel, chunk or feed, so it is
            // halted before it is erased.
            state.Halt(it->second);
            it = state.playing.erase(it);
        }
    }
    // Last, so that samples released by the halts above can go in the same call.
    state.Prune();
}

const std::string& SdlAudioBackend::Driver() const {
    return state_->driver;
}

std::size_t SdlAudioBackend::ChannelsInUse() const {
    return static_cast<std::size_t>(
        std::count_if(state_->playing.begin(), state_->playing.end(),
                      [](const auto& entry) { return entry.second.channel >= 0 || entry.second.streamed; }));
}

bool SdlAudioBackend::IsStreaming() const {
    return state_->feed != nullptr;
}

}  // namespace Tovak::Engine
