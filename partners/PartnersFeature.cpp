/*
 * Assembles the feature value, giving it a name and a newly made session installer on each call.
 */
#include "partners/PartnersFeature.h"

#include <memory>

#include "partners/PartnersSessionInstaller.h"

namespace Tovak::Application {

Feature PartnersFeature() {
    Feature feature;
    feature.name = "partners";
    feature.sessionInstaller = std::make_shared<PartnersSessionInstaller>();
    return feature;
}

}  // namespace Tovak::Application
