#include "economy/EconomyFeature.h"

#include <memory>

#include "economy/EconomyApplicationInstaller.h"
#include "economy/EconomySessionInstaller.h"

namespace Tovak::Application {

Feature EconomyFeature() {
    Feature feature;
    feature.name = "economy";
    feature.applicationInstaller = std::make_shared<EconomyApplicationInstaller>();
    feature.sessionInstaller = std::make_shared<EconomySessionInstaller>();
    return feature;
}

}  // namespace Tovak::Application
