#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/device/AspectRatio.h"
#include "platform/engine/device/DeviceFacts.h"
#include "platform/engine/device/NetworkReachability.h"

namespace Tovak::Engine {

class World;

// The device the app runs on: its facts, its screen (the world's screen size with the facts' dpi), and
// its unique id. Every fact can be set, by tests and by the layers that know better (the window sets the
// dpi). Main thread only; it must not outlive the world.
class Device {
public:
    // The unique id is kept in uniqueIdFile (a file of the app's data directory), read or made at the first
    // ask; with no file it is made for this run only, with a warning.
    explicit Device(const World& world, std::filesystem::path uniqueIdFile = {},
                    DeviceFacts facts = DeviceFacts::ReadFromMachine());

    const DeviceFacts& Facts() const { return facts_; }
    void SetFacts(DeviceFacts facts) { facts_ = std::move(facts); }

    const std::string& DeviceModel() const { return facts_.deviceModel; }
    const std::string& DeviceUniqueIdentifier() const;
    void SetDeviceUniqueIdentifier(std::string id) { uniqueId_ = std::move(id); }
    const std::string& OperatingSystem() const { return facts_.operatingSystem; }
    // Megabytes.
    int SystemMemorySize() const { return facts_.systemMemorySize; }
    const std::string& CultureName() const { return facts_.cultureName; }

    // Pixels.
    int ScreenWidth() const;
    int ScreenHeight() const;
    float Dpi() const { return facts_.dpi; }
    void SetDpi(float dpi) { facts_.dpi = dpi; }
    // The class of the screen's shape now.
    Engine::AspectRatio AspectRatio() const;

    NetworkReachability InternetReachability() const;
    void SetInternetReachability(std::optional<NetworkReachability> reachability) {
        facts_.internetReachability = reachability;
    }
    bool AreNotificationsEnabled() const { return facts_.notificationsEnabled; }

private:
    const World& world_;
    std::filesystem::path uniqueIdFile_;
    DeviceFacts facts_;
    mutable std::optional<std::string> uniqueId_;
};

}  // namespace Tovak::Engine
