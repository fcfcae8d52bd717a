#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/contracts/AudioItem.h"
#include "platform/rx/Observable.h"

namespace Tovak::Engine {
class AudioClip;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// The client's one place of sound: effects, music, voice lines and ball call-outs, with the player's three
// switches and the locks that interruptions put on. Delays are in seconds, volumes 0 to 1.
class IAudioService {
public:
    virtual ~IAudioService() = default;

    // While set, ball call-outs and voice sequences are skipped.
    virtual void SetBroadcastActive(bool active) = 0;
    // Each switches its channel, applies its level and stores the switches.
    virtual void EnableVoice(bool enable) = 0;
    virtual void EnableMusic(bool enable) = 0;
    virtual void EnableSound(bool enable) = 0;

    virtual void PlaySound(AudioItem item) = 0;
    virtual void PlaySound(AudioItem item, float delay) = 0;
    virtual void PlaySound(AudioItem item, float delay, float volume) = 0;
    virtual void PlaySound(std::shared_ptr<Engine::AudioClip> clip, float delay, float volume) = 0;
    // Plays the clip from the call on, whatever the sound lock. The stream gives one value when it has
    // ended (never for a looping clip); ending or cancelling the subscription gives its source back, so
    // callers always subscribe and stop a looping sound by cancelling.
    virtual Rx::Observable<Rx::Unit> PlaySoundAsObservable(std::shared_ptr<Engine::AudioClip> clip,
                                                           float delay, float volume, float pitch,
                                                           bool loop) = 0;

    // Loops the music; the same music already playing is left alone.
    virtual void PlayBackgroundMusic(AudioItem item) = 0;
    virtual void StopBackgroundMusic() = 0;
    virtual void PlayVoice(AudioItem item) = 0;
    // Plays one line on the single voice channel; none stops it.
    virtual void PlaySingleVoice(std::optional<AudioItem> item) = 0;
    // Plays the lines one after another.
    virtual void PlayVoiceSequence(std::vector<AudioItem> items) = 0;
    // Calls a ball out ("B7"), at most one a second, keeping only the latest waiting ball.
    virtual void PlayBallNumber(int ballNumber) = 0;

    // While set, sound effects by PlaySound are skipped.
    virtual void LockSounds(bool enable) = 0;
    // Switches music and voice off for an interruption and back to what they were after it.
    virtual void LockMusicAndVoice(bool locked) = 0;
};

}  // namespace Tovak::Framework
