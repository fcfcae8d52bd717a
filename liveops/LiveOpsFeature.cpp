/*
 * Builds a new feature value on each call, named "live-ops" and carrying its own freshly made
 * session installer.
 */
#include "liveops/LiveOpsFeature.h"

#include <memory>

#include "liveops/LiveOpsSessionInstaller.h"

namespace Tovak::Application {

Feature LiveOpsFeature() {
    Feature feature;
    feature.name = "live-ops";
    feature.sessionInstaller = std::make_shared<LiveOpsSessionInstaller>();
    return feature;
}

}  // namespace Tovak::Application
