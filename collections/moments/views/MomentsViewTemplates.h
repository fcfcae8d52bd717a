#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tovak::Engine {
class AssetCatalog;
class SceneTemplate;
}  // namespace Tovak::Engine

// The moments' templates, built in code on the collections' look.
namespace Tovak::Application::Views::MomentsViewTemplates {

// An album whose art the program draws: its id, name and sets.
struct AlbumArt {
    std::string id;
    std::string name;
    // The sets' ids and names.
    std::vector<std::pair<std::string, std::string>> sets;
};

// A card: its frames per rarity, picture area, name banner, stars, copy badge and new marker.
std::shared_ptr<Engine::SceneTemplate> BuildCard();
// The pack reward pop-up, with layouts for one to seven cards.
std::shared_ptr<Engine::SceneTemplate> BuildPackRewardPopUp();
// A set's tile in the album grid.
std::shared_ptr<Engine::SceneTemplate> BuildSetButton();
// A set's pop-up with its card grid and the zoom over it.
std::shared_ptr<Engine::SceneTemplate> BuildSetPopUp();
// The tutorial's three pages.
std::shared_ptr<Engine::SceneTemplate> BuildTutorialPopUp();
// The album pop-up, holding the templates of the pop-ups it opens (the past albums' with these albums'
// logos).
std::shared_ptr<Engine::SceneTemplate> BuildAlbumPopUp(const std::vector<AlbumArt>& albums);
// The card history: a paged list of every card obtained, with its card, name, trigger and date.
std::shared_ptr<Engine::SceneTemplate> BuildHistoryPopUp();
// The past albums: one cell per album of the past, each opening that album and showing its logo among
// these albums' (its name when it has none there).
std::shared_ptr<Engine::SceneTemplate> BuildAlbumHistoryPopUp(const std::vector<AlbumArt>& albums);
// The moments' parts over the lobby's MOMENTS button: info line, countdown, new badge and logo.
std::shared_ptr<Engine::SceneTemplate> BuildLobbyButton();
// The welcome pack's introduction: what moments are, and a button that collects the pack.
std::shared_ptr<Engine::SceneTemplate> BuildIntroPopUp();
// A completed set's reward: the set's logo over a burst, "SET COMPLETE!", the payout and COLLECT.
std::shared_ptr<Engine::SceneTemplate> BuildSetCompletePopUp();
// The whole album's reward: the album's title art, "ALBUM COMPLETE!", the payout and COLLECT.
std::shared_ptr<Engine::SceneTemplate> BuildAlbumCompletePopUp();
// An album's title art: its name on a ribbon of its colour between stars, filling its parent.
std::shared_ptr<Engine::SceneTemplate> BuildAlbumTitle(const std::string& name, unsigned colorSeed);
// An album's set logos (a MomentsSetLogoViewsHolder): one logo per set id with its name, all hidden until
// one is shown.
std::shared_ptr<Engine::SceneTemplate> BuildSetLogos(
    const std::vector<std::pair<std::string, std::string>>& sets);
// The art catalogue (MomentsData at MomentsDataHelper's address) with each album's title art at
// "Moments/Albums/<id>/Title" and its set logos at "Moments/Albums/<id>/SetLogos".
void AddAlbumArt(Engine::AssetCatalog& catalog, const std::vector<AlbumArt>& albums);
// A card's or set's picture drawn by the program, a photo of a show's moment in the colour given: a host on
// the stage in the spotlight with the moment of the card's place in its set (1 to 9) beside them, or, for a
// set (card 0), the host with two others.
std::shared_ptr<Engine::SceneTemplate> BuildPicture(unsigned colorSeed, int card);
// The pictures of the cards `<setId>-1` to `<setId>-<cards>` at "Moments/Cards/<card id>" and of the set at
// "Moments/Sets/<set id>": the local catalogue's, for the local back end's album.
void AddPictures(Engine::AssetCatalog& catalog, const std::string& setId, int cards);

}  // namespace Tovak::Application::Views::MomentsViewTemplates
