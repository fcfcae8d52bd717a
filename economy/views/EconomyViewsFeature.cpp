/*
 * Packs the economy's pop-up templates and the store's overlay holder into one Feature, as
 * callbacks that do their work only when they are handed a catalog or a scene.
 */
#include "economy/views/EconomyViewsFeature.h"

#include <utility>

#include "economy/views/EconomyTemplates.h"
#include "economy/views/store/StoreTemplates.h"

namespace Tovak::Application::Views {

Feature EconomyViewsFeature(std::function<std::shared_ptr<Framework::GiftCollection>()> gifts) {
    Feature feature;
    feature.name = "economy views";
    feature.templates = [gifts = std::move(gifts)](Engine::AssetCatalog& catalog) {
        // Calling an empty std::function throws, so `gifts` is tested first and null goes to Add
        // in its place.
        EconomyTemplates::Add(catalog, gifts ? gifts() : nullptr);
    };
    feature.overlayScreens.emplace_back(
        [](Engine::Scene& scene, OverlaySceneObjects&) { StoreTemplates::AddStorePopUpHolder(scene); });
    return feature;
}

}  // namespace Tovak::Application::Views
