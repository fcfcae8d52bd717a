/*
 * Plugs the collections' screens into the game by two routes. Pop-ups, icons and the start show
 * are registered in the asset catalog as builders under their addresses, while the top bar is
 * built straight into the overlay scene and handed on through the overlay's objects. Separately,
 * the animal figures are added to the art data that those views draw on.
 */
#include "collections/views/CollectionsViewsFeature.h"

#include <string>
#include <utility>

#include "app/overlay/OverlaySceneObjects.h"
#include "collections/contracts/CollectionSpriteCollectionsData.h"
#include "collections/contracts/popups/CollectionsPopUpAddresses.h"
#include "collections/contracts/views/CollectionsViewAddresses.h"
#include "collections/views/CollectionFigureTemplates.h"
#include "collections/views/CollectionStartAnimationTemplate.h"
#include "collections/views/CollectionTopHudTemplate.h"
#include "collections/views/CollectionTopHudView.h"
#include "collections/views/CollectionsAlbumTemplate.h"
#include "collections/views/CollectionsIconTemplates.h"
#include "collections/views/CollectionsPopUpTemplates.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace Tovak::Application::Views {

Feature CollectionsViewsFeature() {
    Feature feature;
    feature.name = "collections views";
    feature.templates = [](Engine::AssetCatalog& catalog) {
        // Each entry pairs an address with a function that builds the template, so an address
        // without an entry here has no template from this feature.
        catalog.Add<Engine::SceneTemplate>(std::string(CollectionsPopUpAddresses::CollectionsPopUp),
                                           [] { return CollectionsAlbumTemplate::Build(); });
        catalog.Add<Engine::SceneTemplate>(std::string(CollectionsPopUpAddresses::CollectionsRewardPopUp),
                                           [] { return CollectionsPopUpTemplates::BuildRewardPopUp(); });
        catalog.Add<Engine::SceneTemplate>(std::string(CollectionsPopUpAddresses::CollectionImageLookupPopUp),
                                           [] { return CollectionsPopUpTemplates::BuildImageLookupPopUp(); });
        catalog.Add<Engine::SceneTemplate>(std::string(CollectionsViewAddresses::BarIcon),
                                           [] { return CollectionsIconTemplates::BuildBarIcon(); });
        catalog.Add<Engine::SceneTemplate>(std::string(CollectionsViewAddresses::BottomBarIcon),
                                           [] { return CollectionsIconTemplates::BuildBottomBarIcon(); });
        catalog.Add<Engine::SceneTemplate>(std::string(CollectionsViewAddresses::StartAnimation),
                                           [] { return CollectionStartAnimationTemplate::Build(); });
    };
    feature.overlayScreens = {[](Engine::Scene& scene, OverlaySceneObjects& objects) {
        // The bar lives with the overlay scene, as the overlay's context that binds it does.
        CollectionTopHudView& bar = CollectionTopHudTemplate::Build(scene);
        // The scene owns the bar, so the deleter does nothing; a normal one would delete the
        // component a second time. The pointer therefore does not keep the bar alive and must not
        // be used after the scene is gone.
        objects.collectionTopHudView = std::shared_ptr<Framework::ICollectionTopHudView>(&bar, [](auto*) {});
    }};
    return feature;
}

std::shared_ptr<CollectionSpriteCollectionsData> WithCollectionFigures(
    std::shared_ptr<CollectionSpriteCollectionsData> base) {
    // Null is accepted and stands for no base art: the figures then go into a fresh, empty set.
    if (base == nullptr) {
        base = std::make_shared<CollectionSpriteCollectionsData>();
    }
    // The figures are added in place, so a caller that keeps its own pointer to the base sees them
    // too, and the returned pointer is that same object.
    CollectionFigureTemplates::AddTo(*base);
    return base;
}

}  // namespace Tovak::Application::Views
