/*
 * Fills in the feature's record: the templates go in as a function pointer, not called here, and
 * each call makes a new installer.
 */
#include "liveops/views/LiveOpsViewsFeature.h"

#include <memory>

#include "liveops/views/LiveOpsTemplates.h"
#include "liveops/views/LiveOpsViewsInstaller.h"

namespace Tovak::Application::Views {

Feature LiveOpsViewsFeature() {
    Feature feature;
    feature.name = "live-ops views";
    feature.templates = &LiveOpsTemplates::Add;
    feature.sessionInstaller = std::make_shared<LiveOpsViewsInstaller>();
    return feature;
}

}  // namespace Tovak::Application::Views
