/*
 * Bundles the collections' session installer and art registration into one Feature value that the
 * game can add.
 */
#include "collections/CollectionsFeature.h"

#include <memory>
#include <utility>

#include "collections/CollectionsSessionInstaller.h"

namespace Tovak::Application {

Feature CollectionsFeature(CollectionsArt::BaseArt baseArt) {
    Feature feature;
    feature.name = "collections";
    feature.sessionInstaller = std::make_shared<CollectionsSessionInstaller>();
    feature.templates = [baseArt = std::move(baseArt)](Engine::AssetCatalog& catalog) {
        // The captured base function is copied on each run, so the registration can be repeated.
        CollectionsArt::AddTo(catalog, baseArt);
    };
    return feature;
}

}  // namespace Tovak::Application
