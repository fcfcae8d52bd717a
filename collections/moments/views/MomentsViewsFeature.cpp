/*
 * Fills the asset catalogue with the moments' templates, each under its address with a function
 * that builds it. The pop-ups and the lobby button come first, then the albums' art, then the card
 * and set pictures. One list of albums feeds both the album pop-up and the art entries, so their
 * ids agree. Nothing is registered when the feature is made, only when its `templates` function is
 * called with a catalogue.
 */
#include "collections/moments/views/MomentsViewsFeature.h"

#include <string>
#include <utility>
#include <vector>

#include "collections/contracts/popups/CollectionsPopUpAddresses.h"
#include "collections/contracts/views/CollectionsViewAddresses.h"
#include "collections/moments/views/MomentsViewTemplates.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace Tovak::Application::Views {

Feature MomentsViewsFeature() {
    Feature feature;
    feature.name = "moments views";
    feature.templates = [](Engine::AssetCatalog& catalog) {
        catalog.Add<Engine::SceneTemplate>(std::string(CollectionsPopUpAddresses::MomentsPackRewardPopUp),
                                           [] { return MomentsViewTemplates::BuildPackRewardPopUp(); });
        catalog.Add<Engine::SceneTemplate>(std::string(CollectionsPopUpAddresses::MomentsIntroPopUp),
                                           [] { return MomentsViewTemplates::BuildIntroPopUp(); });
        catalog.Add<Engine::SceneTemplate>(std::string(CollectionsViewAddresses::MomentsLobbyButton),
                                           [] { return MomentsViewTemplates::BuildLobbyButton(); });
        catalog.Add<Engine::SceneTemplate>(
            std::string(CollectionsPopUpAddresses::MomentsSetCompletedRewardPopUp),
            [] { return MomentsViewTemplates::BuildSetCompletePopUp(); });
        catalog.Add<Engine::SceneTemplate>(
            std::string(CollectionsPopUpAddresses::MomentsAlbumCompletedRewardPopUp),
            [] { return MomentsViewTemplates::BuildAlbumCompletePopUp(); });
        // The art of the local back end's albums: the active one's and the two past ones'.
        const std::vector<std::pair<std::string, std::string>> pastSets = {{"set-stage", "On Stage"},
                                                                           {"set-crowd", "The Crowd"}};
        // The set ids must match those in the picture loop below. Both past albums share one list,
        // whose two sets are also in the first album, so four sets of pictures cover all three
        // albums.
        const std::vector<MomentsViewTemplates::AlbumArt> albums = {
            {"album-summer",
             "Summer Stars",
             {{"set-stage", "On Stage"},
              {"set-crowd", "The Crowd"},
              {"set-hosts", "Our Hosts"},
              {"set-summer", "Summer Nights"}}},
            {"album-spring", "Spring Fever", pastSets},
            {"album-winter", "Winter Lights", pastSets}};
        // The list is captured by value: `albums` is a local of this function, and a builder that
        // runs later needs its own copy.
        catalog.Add<Engine::SceneTemplate>(
            std::string(CollectionsPopUpAddresses::MomentsAlbumPopUp),
            [albums] { return MomentsViewTemplates::BuildAlbumPopUp(albums); });
        MomentsViewTemplates::AddAlbumArt(catalog, albums);
        // The local back end's sets but the one whose pictures no catalogue holds.
        for (const char* set : {"set-stage", "set-crowd", "set-hosts", "set-summer"}) {
            // Nine cards for each set, so "set-stage" gives the card ids "set-stage-1" to
            // "set-stage-9" besides the set's own picture.
            MomentsViewTemplates::AddPictures(catalog, set, 9);
        }
    };
    return feature;
}

}  // namespace Tovak::Application::Views
