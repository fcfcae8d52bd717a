/*
 * Builds the feature record named "social", giving it a new session installer on each call.
 */
#include "social/SocialFeature.h"

#include <memory>

#include "social/SocialSessionInstaller.h"

namespace Tovak::Application {

Feature SocialFeature() {
    Feature feature;
    feature.name = "social";
    feature.sessionInstaller = std::make_shared<SocialSessionInstaller>();
    return feature;
}

}  // namespace Tovak::Application
