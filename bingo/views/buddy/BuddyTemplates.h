#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient::Views::BingoBuddy {

class BingoBuddyCardsPanelView;
class BingoBuddyStatePanelView;
class BingoBuddySwitchPanelView;

// The buddy's state panel on the object (world units): the three moods' faces, the speech bubble, the
// start-time panel and the information button.
BingoBuddyStatePanelView& BuildBingoBuddyStatePanel(Engine::SceneObject& object);
// The buddy's switch with the end-time panel.
BingoBuddySwitchPanelView& BuildBingoBuddySwitchPanel(Engine::SceneObject& object);
// The buddy's cards panel: four mini cards and, while pressed, the enlarged cards over a fitted background.
BingoBuddyCardsPanelView& BuildBingoBuddyCardsPanel(Engine::SceneObject& object);
// The pop-up that explains the buddy.
std::shared_ptr<Engine::SceneTemplate> BuildBingoBuddyInfoPopUp();

}  // namespace Tovak::BingoClient::Views::BingoBuddy
