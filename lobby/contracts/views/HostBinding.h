#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Framework {
class IImageHandle;
}  // namespace Tovak::Framework

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application {

class IHostViewModel;

// What a view showing one host holds: the host, its subscription to the host's updates, at most one
// reference to the host's picture and the picture's load in progress. Everything ends with the binding.
class HostBinding {
public:
    HostBinding() = default;
    HostBinding(const HostBinding&) = delete;
    HostBinding& operator=(const HostBinding&) = delete;
    ~HostBinding() { Clear(); }

    const std::shared_ptr<IHostViewModel>& Host() const { return host_; }
    // False for the host already bound. Otherwise ends the old subscription and gives the old picture back,
    // then follows the new host (none: nothing), running onUpdated at each of its updates.
    bool Bind(std::shared_ptr<IHostViewModel> host, std::function<void()> onUpdated);
    // Loads the host's large picture, giving the one held before back; done gets the picture, or none when
    // it did not load. False, with nothing run, when the host has no picture to load.
    bool LoadPicture(std::function<void(std::shared_ptr<Engine::Sprite>)> done);
    // The host's name, "Host" without one.
    std::string DisplayName() const;
    void StopFollowing() { updated_ = Core::EventConnection(); }
    void Clear();

private:
    void ReleasePicture();

    std::shared_ptr<IHostViewModel> host_;
    Core::EventConnection updated_;
    std::shared_ptr<Framework::IImageHandle> picture_;
    Rx::SerialDisposable load_;
};

}  // namespace Tovak::Application
