#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"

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

    // The button's clicks; the stream ends with the button, whichever of it and its listener goes first.
    virtual Rx::Observable<Rx::Unit> Clicked() = 0;
    virtual void SetInteractable(bool interactable) = 0;
    virtual void Open() = 0;
};

}  // namespace Tovak::SlotClient
