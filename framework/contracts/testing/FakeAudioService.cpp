/*
 * Turns audio commands into text lines in `calls`, in call order, with no playback. A line is the
 * member name and its arguments, formatted with fmt or joined by hand. The short PlaySound forms
 * go through the longest one, so a call adds a single line and the defaults show up in it.
 * Enabling or locking is recorded but does not suppress later commands.
 */
#include "framework/contracts/testing/FakeAudioService.h"

#include <fmt/format.h>

#include "platform/engine/audio/AudioClip.h"

namespace Tovak::Framework {

namespace {

// Null is allowed and becomes "no clip"; the name is read only when there is a clip.
std::string ClipText(const std::shared_ptr<Engine::AudioClip>& clip) {
    return clip != nullptr ? "clip " + clip->Name() : "no clip";
}

}  // namespace

void FakeAudioService::SetBroadcastActive(bool active) {
    calls.push_back(fmt::format("SetBroadcastActive({})", active));
}

void FakeAudioService::EnableVoice(bool enable) {
    calls.push_back(fmt::format("EnableVoice({})", enable));
}

void FakeAudioService::EnableMusic(bool enable) {
    calls.push_back(fmt::format("EnableMusic({})", enable));
}

void FakeAudioService::EnableSound(bool enable) {
    calls.push_back(fmt::format("EnableSound({})", enable));
}

// Delay 0 and volume 1 are filled in, so the line equals that of the full call with those values.
void FakeAudioService::PlaySound(AudioItem item) {
    PlaySound(item, 0, 1);
}

void FakeAudioService::PlaySound(AudioItem item, float delay) {
    PlaySound(item, delay, 1);
}

void FakeAudioService::PlaySound(AudioItem item, float delay, float volume) {
    calls.push_back(fmt::format("PlaySound({}, {}, {})", ToString(item), delay, volume));
}

void FakeAudioService::PlaySound(std::shared_ptr<Engine::AudioClip> clip, float delay, float volume) {
    calls.push_back(fmt::format("PlaySound({}, {}, {})", ClipText(clip), delay, volume));
}

Rx::Observable<Rx::Unit> FakeAudioService::PlaySoundAsObservable(std::shared_ptr<Engine::AudioClip> clip,
                                                                 float delay, float volume, float pitch,
                                                                 bool loop) {
    // Recording comes first, at call time, so the line exists even if the caller does not
    // subscribe.
    calls.push_back(
        fmt::format("PlaySoundAsObservable({}, {}, {}, {}, {})", ClipText(clip), delay, volume, pitch, loop));
    return soundStream.value_or(Rx::Observable<>::ReturnUnit());
}

void FakeAudioService::PlayBackgroundMusic(AudioItem item) {
    calls.push_back(fmt::format("PlayBackgroundMusic({})", ToString(item)));
}

void FakeAudioService::StopBackgroundMusic() {
    calls.emplace_back("StopBackgroundMusic()");
}

void FakeAudioService::PlayVoice(AudioItem item) {
    calls.push_back(fmt::format("PlayVoice({})", ToString(item)));
}

void FakeAudioService::PlaySingleVoice(std::optional<AudioItem> item) {
    // No item gives empty brackets, which keeps a request for nothing distinct from no request.
    calls.push_back(fmt::format("PlaySingleVoice({})", item ? ToString(*item) : ""));
}

void FakeAudioService::PlayVoiceSequence(std::vector<AudioItem> items) {
    std::string names;
    for (AudioItem item : items) {
        // The separator depends on the text so far: for A and B, `names` goes from "" to "A" to
        // "A, B". An empty list gives "PlayVoiceSequence()".
        names += (names.empty() ? "" : ", ") + std::string(ToString(item));
    }
    calls.push_back("PlayVoiceSequence(" + names + ")");
}

void FakeAudioService::PlayBallNumber(int ballNumber) {
    calls.push_back(fmt::format("PlayBallNumber({})", ballNumber));
}

void FakeAudioService::LockSounds(bool enable) {
    calls.push_back(fmt::format("LockSounds({})", enable));
}

void FakeAudioService::LockMusicAndVoice(bool locked) {
    calls.push_back(fmt::format("LockMusicAndVoice({})", locked));
}

}  // namespace Tovak::Framework
