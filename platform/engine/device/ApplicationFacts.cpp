/*
 * Fills in the facts of a desktop build: platform name and kind are fixed here, while version,
 * build number and package id come from BuildInfo.
 */
#include "platform/engine/device/ApplicationFacts.h"

#include "platform/engine/device/BuildInfo.h"

namespace Tovak::Engine {

ApplicationFacts ApplicationFacts::FromBuild() {
    ApplicationFacts facts;
    facts.platform = "Linux";
    facts.platformKind = PlatformKind::Other;
    facts.version = BuildInfo::Version;
    facts.buildNumber = BuildInfo::BuildNumber;
    facts.packageId = BuildInfo::PackageId;
    return facts;
}

}  // namespace Tovak::Engine
