#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/contracts/IAudioService.h"

namespace Tovak::Framework {

// Plays nothing and records every command as a line of text, for tests to read:
//   "PlaySound(ButtonTap, 0, 1)", "PlaySound(clip Click, 0.5, 1)", "PlaySingleVoice()", "PlayBallNumber(7)",
//   "PlayVoiceSequence(VOGet, VOReady)", "LockMusicAndVoice(true)".
// PlaySoundAsObservable gives soundStream, or a stream that ends at once when it is unset.
class FakeAudioService : public IAudioService {
public:
    void SetBroadcastActive(bool active) override;
    void EnableVoice(bool enable) override;
    void EnableMusic(bool enable) override;
    void EnableSound(bool enable) override;
    void PlaySound(AudioItem item) override;
    void PlaySound(AudioItem item, float delay) override;
    void PlaySound(AudioItem item, float delay, float volume) override;
    void PlaySound(std::shared_ptr<Engine::AudioClip> clip, float delay, float volume) override;
    Rx::Observable<Rx::Unit> PlaySoundAsObservable(std::shared_ptr<Engine::AudioClip> clip, float delay,
                                                   float volume, float pitch, bool loop) override;
    void PlayBackgroundMusic(AudioItem item) override;
    void StopBackgroundMusic() override;
    void PlayVoice(AudioItem item) override;
    void PlaySingleVoice(std::optional<AudioItem> item) override;
    void PlayVoiceSequence(std::vector<AudioItem> items) override;
    void PlayBallNumber(int ballNumber) override;
    void LockSounds(bool enable) override;
    void LockMusicAndVoice(bool locked) override;

    std::vector<std::string> calls;
    std::optional<Rx::Observable<Rx::Unit>> soundStream;
};

}  // namespace Tovak::Framework
