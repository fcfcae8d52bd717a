#pragma once

#include "room/views/video/RoomVideoTemplate.h"

namespace Tovak::Engine {
class Camera;
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class HostFollowView;
class ShowGameService;

// The live room's parts of a built round screen:
//
//   "Canvas_RoomVideo": the room's video layer (the background animation, the host's video and the break
//     clip; RoomVideoTemplate) on the round camera, behind everything the round screen draws;
//   "Canvas_Chat": the follow toggle at the bottom left, the room's chat (RoomChatComposition: the panel at
//     the left edge over the host's video, its sender panel and HUD badge) and the gifts' open and thumbs-up
//     buttons at the right edge of the band between the round's information and the cards, drawn by the round
//     camera over the cards and under the card purchase panel and the world's show games; the chat's swipe
//     detector is a root of the scene;
//   "Canvas_Room": over the round screen and under its pop-ups, the gifts' markers over the room
//     (RoomGiftComposition);
//   "Canvas_ShowGames": the show games' canvas root, over the top bar's icon column and the round screen's
//     pop-ups, under the side menu and the application's pop-ups;
//   "Canvas_GiftPopup": the gift pop-up, over the round screen and its pop-ups;
//   "ShowGames": the show-game service with the trivia and wheel settings, and "ShowGamesWorld", the world
//     root the wheel turns under (ShowGameMonoInstaller binds the service).
//
// The views find their services in the scene's context when it starts.
namespace RoomScreenComposition {

// Adds the parts to the scene, behind and over the round screen that `roundCamera` draws.
void Add(Engine::Scene& scene, Engine::Camera& roundCamera);

// Parts of the scene added above; null where they were not added.
RoomVideoViews FindVideoViews(Engine::Scene& scene);
HostFollowView* FindHostFollowView(Engine::Scene& scene);
ShowGameService* FindShowGameService(Engine::Scene& scene);

}  // namespace RoomScreenComposition

}  // namespace Tovak::Application::Views
