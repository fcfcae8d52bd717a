/*
 * Gives code under test audio settings and events driven by hand. Fields and events are not
 * linked: changing `voiceEnabled` raises nothing, so a test sets the field first and raises the
 * event after, letting handlers that query the setting see the new value.
 */
#pragma once

#include <optional>

#include "framework/contracts/IAudioViewModel.h"

namespace Tovak::Framework {

// The three states as plain fields that a test sets, and events that it raises itself.
class FakeAudioViewModel : public IAudioViewModel {
public:
    bool IsVoiceEnabled() const override { return voiceEnabled; }
    bool IsMusicEnabled() const override { return musicEnabled; }
    bool IsSoundEnabled() const override { return soundEnabled; }

    // Returned by reference, so subscribers attach to the very event the test raises.
    Core::Event<std::optional<AudioItem>>& SingleVoiceTriggered() override { return singleVoiceTriggered; }
    Core::Event<bool>& OnSoundSettingsChanged() override { return soundSettingsChanged; }
    Core::Event<bool>& VoiceSettingsChanged() override { return voiceSettingsChanged; }
    Core::Event<>& VoiceStopped() override { return voiceStopped; }

    bool voiceEnabled = true;
    bool musicEnabled = true;
    bool soundEnabled = true;
    Core::Event<std::optional<AudioItem>> singleVoiceTriggered;
    Core::Event<bool> soundSettingsChanged;
    Core::Event<bool> voiceSettingsChanged;
    Core::Event<> voiceStopped;
};

}  // namespace Tovak::Framework
