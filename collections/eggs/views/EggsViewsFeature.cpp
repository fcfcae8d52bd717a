/*
 * Binds eleven scene addresses to the functions that build their templates, and hands that list
 * out as a feature. Nothing is built or registered while the feature is made: the work sits in a
 * callback that fills whichever catalog it is given. Panels, badges and icons go under view
 * addresses, pop-ups under pop-up addresses, and each entry is a small function that calls one
 * builder.
 */
#include "collections/eggs/views/EggsViewsFeature.h"

#include <string>

#include "collections/contracts/popups/CollectionsPopUpAddresses.h"
#include "collections/contracts/views/CollectionsViewAddresses.h"
#include "collections/eggs/views/EggBadgeTemplates.h"
#include "collections/eggs/views/EggsFullIncubatorTemplate.h"
#include "collections/eggs/views/EggsIncubatorTemplate.h"
#include "collections/eggs/views/EggsOpeningTemplate.h"
#include "collections/eggs/views/WildEggTemplates.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace Tovak::Application::Views {

Feature EggsViewsFeature() {
    Feature feature;
    feature.name = "eggs views";
    // The callback and its inner functions capture nothing, so they hold no state of this function
    // and stay valid after it returns.
    feature.templates = [](Engine::AssetCatalog& catalog) {
        catalog.Add<Engine::SceneTemplate>(std::string(CollectionsViewAddresses::EggIncubatorPanel),
                                           [] { return EggsIncubatorTemplate::Build(); });
        catalog.Add<Engine::SceneTemplate>(std::string(CollectionsPopUpAddresses::EggIncubatorIntroPopUp),
                                           [] { return EggsIncubatorTemplate::BuildIntroPopUp(); });
        // The full-incubator pop-up and the force-open pop-up share one builder; only the flag
        // tells them apart, true here and false for the next address. A change in that builder
        // therefore reaches both.
        catalog.Add<Engine::SceneTemplate>(std::string(CollectionsPopUpAddresses::EggsFullIncubatorPopUp),
                                           [] { return EggsFullIncubatorTemplate::Build(true); });
        catalog.Add<Engine::SceneTemplate>(std::string(CollectionsPopUpAddresses::EggsForceOpenEggPopUp),
                                           [] { return EggsFullIncubatorTemplate::Build(false); });
        catalog.Add<Engine::SceneTemplate>(std::string(CollectionsPopUpAddresses::EggOpeningPopUp),
                                           [] { return EggsOpeningTemplate::Build(); });
        catalog.Add<Engine::SceneTemplate>(std::string(CollectionsPopUpAddresses::WildEggReceivingPopUp),
                                           [] { return WildEggTemplates::BuildReceivingPopUp(); });
        catalog.Add<Engine::SceneTemplate>(std::string(CollectionsPopUpAddresses::WildEggConfirmationPopUp),
                                           [] { return WildEggTemplates::BuildConfirmationPopUp(); });
        // The type given to Add is the scene template for every entry, so a new view needs its own
        // address and a builder that returns a shared scene template.
        catalog.Add<Engine::SceneTemplate>(std::string(CollectionsViewAddresses::WildEggPanel),
                                           [] { return WildEggTemplates::BuildPanelTemplate(); });
        catalog.Add<Engine::SceneTemplate>(std::string(CollectionsViewAddresses::EggsNotificationBadge),
                                           [] { return EggBadgeTemplates::BuildNotificationBadge(); });
        catalog.Add<Engine::SceneTemplate>(std::string(CollectionsViewAddresses::EggsLobbyIcon),
                                           [] { return EggBadgeTemplates::BuildLobbyIcon(); });
        catalog.Add<Engine::SceneTemplate>(std::string(CollectionsViewAddresses::EggsTokenTarget),
                                           [] { return EggBadgeTemplates::BuildTokenTarget(); });
    };
    return feature;
}

}  // namespace Tovak::Application::Views
