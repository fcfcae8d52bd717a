/*
 * Describes the eggs to the app as a named feature, with a new session installer per call.
 */
#include "collections/eggs/EggsFeature.h"

#include <memory>

#include "collections/eggs/EggsSessionInstaller.h"

namespace Tovak::Application {

Feature EggsFeature() {
    Feature feature;
    feature.name = "eggs";
    feature.sessionInstaller = std::make_shared<EggsSessionInstaller>();
    return feature;
}

}  // namespace Tovak::Application
