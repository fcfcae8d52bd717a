#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/device/NetworkReachability.h"

namespace Tovak::Engine {

// What the device tells about itself. Tests and other platforms set them; ReadFromMachine reads this machine.
struct DeviceFacts {
    std::string deviceModel;
    std::string operatingSystem;
    // Megabytes.
    int systemMemorySize = 0;
    // Language and region ("en-US"); empty for the invariant culture.
    std::string cultureName;
    float dpi = 0;
    // Fixed when set; otherwise read from the machine at every ask.
    std::optional<NetworkReachability> internetReachability;
    bool notificationsEnabled = true;

    // The desktop's facts: the model from the firmware's vendor and product names (the processor's
    // architecture when it names none), "Linux <kernel release>" and the distribution's name, the physical
    // memory, the culture of LC_ALL or else LANG, 96 dpi until the window tells better, notifications on,
    // and the reachability of the network interfaces.
    static DeviceFacts ReadFromMachine();

    bool operator==(const DeviceFacts&) const = default;
};

// The culture name of a POSIX locale ("en_US.UTF-8" is "en-US", "fr" is "fr"): a language of two or three
// letters and an optional region of two letters or three digits; the codeset and modifier are dropped.
// "C", "POSIX" and an empty locale are the invariant culture (empty). None for a locale of another form.
std::optional<std::string> CultureNameFromLocale(std::string_view locale);

}  // namespace Tovak::Engine
