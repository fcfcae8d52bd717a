#include "collections/CollectionsFeature.h"

#include <memory>

#include "collections/CollectionsSessionInstaller.h"

namespace Tovak::Application {

Feature CollectionsFeature() {
    Feature feature;
    feature.name = "collections";
    feature.sessionInstaller = std::make_shared<CollectionsSessionInstaller>();
    return feature;
}

}  // namespace Tovak::Application
