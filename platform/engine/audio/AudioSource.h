#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/rx/Unit.h"

namespace Tovak::Rx {
template <typename T>
class Observable;
}  // namespace Tovak::Rx

namespace Tovak::Engine {

class AudioClip;
class AudioMixerGroup;
class AudioSystem;
struct AudioVoice;
class World;

// Plays a clip through a mixer group. Its time is kept by the engine on the frame loop's unscaled clock, with
// or without a sound device: each frame's FramePhase::Update (after the components' updates) moves a playing
// source by the frame's unscaled delta time times its pitch, first using up a delay, wraps a looping one and
// ends the others at the clip's length (within a nanosecond), raising Finished. A playback started, resumed
// or moved to a new time during a frame first moves in the next frame.
//
// Only an active and enabled source plays: disabling it (or deactivating its object) stops it, and enabling
// it plays its clip when PlayOnAwake is set (off by default). Copies of a template get its settings, not its
// playback. Main thread only.
class AudioSource final : public Component {
public:
    // Stepped by the audio system, not by the world.
    static constexpr bool runsEachFrame = false;

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // Another clip stops what plays.
    void SetClip(std::shared_ptr<AudioClip> clip);
    // Null routes straight to the output, at full gain.
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { group_ = std::move(group); }
    // 0 to 1 (clamped).
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    // The speed of playback, 1 as recorded; below 0 counts as 0 (standing still), NaN is refused.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
    // Kept for the views that set them; the engine mixes every source in 2D. Clamped to 0..1 and 0..5.
    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    float DopplerLevel() const { return dopplerLevel_; }
    void SetDopplerLevel(float level);

    // Plays the clip: a stopped source from its time (0 unless set), a paused one from where it paused, a
    // playing one again from the start. Refused with a console warning when the source is not active and
    // enabled or has no clip.
    void Play() { PlayDelayed(0); }
    // The same, audible after the delay in seconds (counted like the clip's time; negative counts as 0).
    void PlayDelayed(double delay);
    // Plays a clip over whatever the source plays, with the source's group and pitch and its volume times the
    // scale, to the clip's end; it neither loops nor changes Clip(), Time() or IsPlaying(), and raises
    // nothing. Pause, UnPause and Stop take it along.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    void Pause();
    void UnPause();
    // Ends the playback and the one-shots, without Finished; the time goes back to 0.
    void Stop();

    // From Play (the delay included) to the end or Stop, and not paused.
    bool IsPlaying() const { return playback_->playing && !playback_->paused; }
    bool IsPaused() const { return playback_->paused; }
    // Seconds into the clip.
    double Time() const { return playback_->time; }
    // Moves the playback (or the start of the next Play) to a time, clamped to the clip; SetTime(0) rewinds.
    void SetTime(double seconds);

    // A playback that reached the clip's end (never a looping one, a stop or a disable).
    Core::Event<>& Finished() { return *finished_; }
    // Finished as a stream; a subscription may outlive the source (it then hears nothing more).
    Rx::Observable<Rx::Unit> FinishedAsObservable();

    // Fire and forget: a new object "One shot audio" at the position in the world's active scene plays the
    // clip once and destroys itself at its end. Null, with a console error, without a clip or a scene.
    static AudioSource* PlayClipAtPoint(World& world, std::shared_ptr<AudioClip> clip, Vector3 position,
                                        float volume = 1, std::shared_ptr<AudioMixerGroup> group = {});

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    struct Playback {
        bool playing = false;
        bool paused = false;
        double delay = 0;
        double time = 0;
        // The frame in which the playback started, resumed or moved: not stepped in it.
        std::int64_t heldFrame = -1;
        std::uint64_t voice = 0;
        std::uint64_t jumps = 0;
        std::uint64_t loops = 0;
    };
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1;
        double time = 0;
        std::int64_t heldFrame = -1;
        std::uint64_t voice = 0;
    };

    bool CanPlay(const char* what, const std::shared_ptr<AudioClip>& clip) const;
    std::int64_t Frame() const;
    float Gain() const;
    // One frame of dt seconds; raises Finished when the playback ends.
    void Advance(double dt, std::int64_t frame);
    void CollectVoices(std::vector<AudioVoice>& voices) const;

    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> group_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = false;
    float spatialBlend_ = 0;
    float dopplerLevel_ = 1;

    NotCopied<Playback> playback_;
    NotCopied<std::vector<OneShot>> oneShots_;
    NotCopied<Core::Event<>> finished_;
    NotCopied<AudioSystem*> system_;
};

}  // namespace Tovak::Engine
