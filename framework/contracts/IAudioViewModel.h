#pragma once

#include <optional>

#include "framework/contracts/AudioItem.h"
#include "platform/core/Event.h"

namespace Tovak::Framework {

// The audio's effective state for views and services: a channel is enabled while its switch is on and
// the application is not in the background.
class IAudioViewModel {
public:
    virtual ~IAudioViewModel() = default;

    virtual bool IsVoiceEnabled() const = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual bool IsSoundEnabled() const = 0;

    // A single voice line has started.
    virtual Core::Event<std::optional<AudioItem>>& SingleVoiceTriggered() = 0;
    // The effective sound state after a change.
    virtual Core::Event<bool>& OnSoundSettingsChanged() = 0;
    // The effective voice state after a change.
    virtual Core::Event<bool>& VoiceSettingsChanged() = 0;
    // The last playing single voice line has ended.
    virtual Core::Event<>& VoiceStopped() = 0;
};

}  // namespace Tovak::Framework
