#include "liveops/views/LiveOpsViewsFeature.h"

#include "liveops/views/LiveOpsTemplates.h"

namespace Tovak::Application::Views {

Feature LiveOpsViewsFeature() {
    Feature feature;
    feature.name = "live-ops views";
    feature.templates = &LiveOpsTemplates::Add;
    return feature;
}

}  // namespace Tovak::Application::Views
