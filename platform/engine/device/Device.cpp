/*
 * Answers questions about the device from the stored facts, the world's current screen size and a
 * unique id obtained at the first ask. Screen values are not cached, so the shape follows the
 * world's size.
 */
#include "platform/engine/device/Device.h"

#include <utility>

#include "platform/core/Console.h"
#include "platform/engine/device/DeviceIdFile.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Engine {

Device::Device(const World& world, std::filesystem::path uniqueIdFile, DeviceFacts facts)
    : world_(world), uniqueIdFile_(std::move(uniqueIdFile)), facts_(std::move(facts)) {}

const std::string& Device::DeviceUniqueIdentifier() const {
    // An id set beforehand skips both the file and the making of a new one. The returned reference
    // points into this cache, so a later SetDeviceUniqueIdentifier changes what it shows.
    if (!uniqueId_) {
        if (uniqueIdFile_.empty()) {
            Core::Console::Warning(
                "The device id has no file to be kept in; this run's id will not be the next run's");
            uniqueId_ = NewDeviceId();
        } else {
            uniqueId_ = LoadOrCreateDeviceId(uniqueIdFile_);
        }
    }
    return *uniqueId_;
}

int Device::ScreenWidth() const {
    return world_.ScreenWidth();
}

int Device::ScreenHeight() const {
    return world_.ScreenHeight();
}

Engine::AspectRatio Device::AspectRatio() const {
    // Throws std::invalid_argument while the world's width or height is not positive.
    return DetectAspectRatio(world_.ScreenWidth(), world_.ScreenHeight());
}

NetworkReachability Device::InternetReachability() const {
    return facts_.internetReachability ? *facts_.internetReachability
                                       : DesktopReachability(ReadInterfaceAddresses());
}

}  // namespace Tovak::Engine
