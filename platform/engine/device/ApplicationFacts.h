#pragma once

#include <string>

#include "platform/engine/device/PlatformKind.h"

namespace Tovak::Engine {

// What the app knows about itself: where it runs and which build it is. Tests and other platforms set them.
struct ApplicationFacts {
    // The run-time platform's name, as sent to the server ("Android" on Android phones).
    std::string platform;
    PlatformKind platformKind = PlatformKind::Other;
    // The installed app's version, dot-separated, at least major.minor.patch.
    std::string version;
    std::string buildNumber;
    // The app's package id in the stores.
    std::string packageId;

    // This build on this machine: platform "Linux", kind Other, and the version, build number and package
    // id the build was configured with (VANDREL_APP_VERSION, VANDREL_BUILD_NUMBER, VANDREL_PACKAGE_ID).
    static ApplicationFacts FromBuild();

    bool operator==(const ApplicationFacts&) const = default;
};

}  // namespace Tovak::Engine
