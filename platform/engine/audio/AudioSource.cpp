/*
 * Keeps the playback state of one source and moves it on by frame time. OnEnable registers the
 * source with the world's AudioSystem, which calls Advance in its frame step and, once the sources
 * have moved, CollectVoices to list what is audible. Play, Pause, Stop and the like only change
 * playback_ and oneShots_, so the backend learns of them at the next collection. heldFrame links
 * the two sides: Advance leaves a playback alone in the frame that started it.
 */
#include "platform/engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioMixerGroup.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/audio/IAudioBackend.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/scene/World.h"
#include "platform/rx/Observable.h"

namespace Tovak::Engine {

namespace {

// Sums of frame times carry rounding; a clip ends when its time is this close to its length.
constexpr double endTolerance = 1e-9;

// Ids start at 1 and are shared by all sources, so 0 is left to a playback that has never started.
std::uint64_t NextVoice() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip != clip_) {
        Stop();
    }
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isnan(volume) ? volume_ : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    if (std::isnan(pitch)) {
        Core::Console::Warning("An audio source's pitch cannot be NaN");
        return;
    }
    pitch_ = std::max(pitch, 0.0f);
}

void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = std::isnan(blend) ? spatialBlend_ : std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::SetDopplerLevel(float level) {
    dopplerLevel_ = std::isnan(level) ? dopplerLevel_ : std::clamp(level, 0.0f, 5.0f);
}

bool AudioSource::CanPlay(const char* what, const std::shared_ptr<AudioClip>& clip) const {
    const char* refusal = !IsActiveAndEnabled() ? "is not active and enabled"
                          : clip == nullptr     ? "has no clip"
                                                : nullptr;
    if (refusal == nullptr) {
        return true;
    }
    const std::string where =
        IsDestroyed() ? std::string("a destroyed object") : "\"" + Object().Name() + "\"";
    Core::Console::Warning(std::string(what) + ": the audio source on " + where + " " + refusal);
    return false;
}

std::int64_t AudioSource::Frame() const {
    return *system_ != nullptr ? (*system_)->Loop().FrameCount() : -1;
}

void AudioSource::PlayDelayed(double delay) {
    if (!CanPlay("Play", clip_)) {
        return;
    }
    Playback& playback = *playback_;
    // A running playback is rewound but keeps its voice id; a paused one keeps its id and time; a
    // stopped one gets a new id and starts from the time SetTime or Stop left. jumps goes up in
    // all three cases, which tells a backend not to expect the time to follow on.
    if (playback.playing && !playback.paused) {
        playback.time = 0;
    }
    if (!playback.playing) {
        playback.voice = NextVoice();
        playback.loops = 0;
    }
    ++playback.jumps;
    playback.playing = true;
    playback.paused = false;
    playback.delay = std::isnan(delay) ? 0 : std::max(delay, 0.0);
    playback.heldFrame = Frame();
    for (OneShot& oneShot : *oneShots_) {
        oneShot.heldFrame = playback.heldFrame;
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!CanPlay("PlayOneShot", clip)) {
        return;
    }
    oneShots_->push_back(OneShot{std::move(clip), std::isnan(volumeScale) ? 1 : std::max(volumeScale, 0.0f),
                                 0, Frame(), NextVoice()});
}

void AudioSource::Pause() {
    if (playback_->playing || !oneShots_->empty()) {
        playback_->paused = true;
    }
}

void AudioSource::UnPause() {
    if (!playback_->paused) {
        return;
    }
    // The flag is shared by the clip and the one-shots, so both resume here. Both also sit out the
    // current frame, or they would be moved by time that passed while they were paused.
    playback_->paused = false;
    playback_->heldFrame = Frame();
    for (OneShot& oneShot : *oneShots_) {
        oneShot.heldFrame = playback_->heldFrame;
    }
}

void AudioSource::Stop() {
    Playback& playback = *playback_;
    playback.playing = false;
    playback.paused = false;
    playback.delay = 0;
    playback.time = 0;
    oneShots_->clear();
}

void AudioSource::SetTime(double seconds) {
    if (std::isnan(seconds)) {
        Core::Console::Warning("An audio source's time cannot be NaN");
        return;
    }
    // Without a clip the length is 0, so the time becomes 0 whatever is asked for.
    const double length = clip_ != nullptr ? clip_->Length() : 0;
    playback_->time = std::clamp(seconds, 0.0, length);
    ++playback_->jumps;
    playback_->heldFrame = Frame();
}

Rx::Observable<Rx::Unit> AudioSource::FinishedAsObservable() {
    return Rx::Observable<>::FromEvent(*finished_, Token());
}

// Relies on a new source not looping: Finished is raised only when a clip runs to its end, and
// that event is what destroys the object. Stopping or disabling the source first leaves the object
// in the scene.
AudioSource* AudioSource::PlayClipAtPoint(World& world, std::shared_ptr<AudioClip> clip, Vector3 position,
                                          float volume, std::shared_ptr<AudioMixerGroup> group) {
    if (clip == nullptr || world.Scenes().empty()) {
        Core::Console::Error(clip == nullptr ? "PlayClipAtPoint needs a clip"
                                             : "PlayClipAtPoint needs a scene");
        return nullptr;
    }
    SceneObject& object = world.ActiveScene().CreateObject("One shot audio");
    object.Transform().SetPosition(position);
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(std::move(clip));
    source.SetVolume(volume);
    source.SetOutputAudioMixerGroup(std::move(group));
    // The handler goes with the source.
    (void)source.Finished().Add([done = Ref<SceneObject>(object)] {
        if (SceneObject* finished = done.Get()) {
            finished->Destroy();
        }
    });
    source.Play();
    return &source;
}

// Registration has to come before Play, since Frame() reads the frame count through system_ to
// hold the new playback.
void AudioSource::OnEnable() {
    *system_ = &Object().World()->Audio();
    (*system_)->Add(*this);
    if (playOnAwake_ && clip_ != nullptr) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
    // A null system_ makes AudioSystem::Step pass over a source that was disabled during its walk.
    if (*system_ != nullptr) {
        (*system_)->Remove(*this);
        *system_ = nullptr;
    }
}

float AudioSource::Gain() const {
    return volume_ * (group_ != nullptr ? group_->EffectiveGain() : 1.0f);
}

void AudioSource::Advance(double dt, std::int64_t frame) {
    if (playback_->paused) {
        return;
    }
    std::erase_if(*oneShots_, [&](OneShot& oneShot) {
        if (oneShot.heldFrame != frame) {
            oneShot.time += dt * pitch_;
        }
        return oneShot.time >= oneShot.clip->Length() - endTolerance;
    });
    Playback& playback = *playback_;
    if (!playback.playing || playback.heldFrame == frame) {
        return;
    }
    double step = dt;
    // With a delay of 0.01 and a dt of 0.016, the delay takes 0.01 and the remaining 0.006, times
    // the pitch, moves the clip in the same frame. A remainder within endTolerance is snapped to
    // exactly 0, because CollectVoices compares the delay with 0.
    if (playback.delay > 0) {
        const double waited = std::min(playback.delay, step);
        playback.delay = playback.delay - waited > endTolerance ? playback.delay - waited : 0;
        step -= waited;
    }
    playback.time += step * pitch_;
    const double length = clip_->Length();
    if (playback.time < length - endTolerance) {
        return;
    }
    // With a length of 2, a time of 5 counts 2 wraps and goes on at 1. A time of 1.9999999995 is
    // within the tolerance: the floor is 0, so the maximum makes it one wrap, and the time is set
    // to 0. A clip of length 0 ends instead, which keeps the divisions valid.
    if (loop_ && length > 0) {
        playback.loops += static_cast<std::uint64_t>(std::max(1.0, std::floor(playback.time / length)));
        playback.time = std::fmod(playback.time, length);
        if (playback.time >= length - endTolerance) {
            playback.time = 0;
        }
        return;
    }
    // The state is reset before the event, and nothing follows it, so a handler can call Play or
    // Stop on this source without having its changes overwritten.
    playback.playing = false;
    playback.time = 0;
    finished_->RaiseSafe();
}

void AudioSource::CollectVoices(std::vector<AudioVoice>& voices) const {
    if (playback_->paused || pitch_ <= 0) {
        return;
    }
    const float gain = Gain();
    const Playback& playback = *playback_;
    if (playback.playing && playback.delay == 0) {
        voices.push_back(AudioVoice{playback.voice, playback.jumps, playback.loops, clip_, playback.time,
                                    pitch_, gain, loop_});
    }
    for (const OneShot& oneShot : *oneShots_) {
        voices.push_back(AudioVoice{oneShot.voice, 0, 0, oneShot.clip, oneShot.time, pitch_,
                                    gain * oneShot.volumeScale, false});
    }
}

}  // namespace Tovak::Engine
