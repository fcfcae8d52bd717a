#pragma once

#include <memory>

#include "platform/core/Event.h"

namespace Tovak::Engine {
class AudioClip;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

// A win fanfare as the engine plays it.
class ISlotFanfareView {
public:
    virtual ~ISlotFanfareView() = default;

    virtual void Show() = 0;
    virtual std::shared_ptr<Engine::AudioClip> SoundClip() const = 0;
    virtual float SoundDelay() const = 0;
    virtual float SoundVolume() const = 0;
    // Raised when its animation has finished.
    virtual Core::Event<>& AnimationFinished() = 0;
};

// The pay table's button and pop-up.
class ISlotPaytable {
public:
    virtual ~ISlotPaytable() = default;

    virtual Core::Event<>& Clicked() = 0;
    virtual void SetInteractable(bool interactable) = 0;
    virtual void Open() = 0;
};

}  // namespace Tovak::SlotClient
