/*
 * Packs the room's template registration, overlay builder and session installer into one feature
 * value; nothing is built here, since the work sits in callbacks that run when the feature's
 * holder calls them.
 */
#include "room/views/RoomViewsFeature.h"

#include <memory>

#include "room/views/chat/ChatMutePopupView.h"
#include "room/views/gifts/GiftTemplates.h"
#include "room/views/leagues/LeagueOverlayComposition.h"
#include "room/views/leagues/LeagueTemplates.h"

namespace Tovak::Application::Views {

Feature RoomViewsFeature() {
    Feature feature;
    feature.name = "live room views";
    feature.templates = [](Engine::AssetCatalog& catalog) {
        ChatMutePopupView::AddTemplates(catalog);
        GiftTemplates::AddTemplates(catalog);
        LeagueTemplates::AddTemplates(catalog);
    };
    // The overlay scene's builder makes the leagues' parts, its session installer binds them.
    auto parts = std::make_shared<LeagueOverlayParts>();
    // Captures the pointer by value, so the parts outlive this function; a reference to the local
    // would dangle.
    feature.overlayScreens.emplace_back([parts](Engine::Scene& scene, OverlaySceneObjects&) {
        LeagueOverlayComposition::Build(scene, *parts);
    });
    // Must get the same parts object the builder fills, or it would hold a separate, unfilled one.
    feature.sessionInstaller = std::make_shared<LeagueOverlayComposition::LeagueSessionInstaller>(parts);
    return feature;
}

}  // namespace Tovak::Application::Views
