#pragma once

#include "lobby/contracts/views/TopHudLayout.h"

namespace Tovak::Engine {
class Scene;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class GiftPopupView;

// The gifts' part of a room scene: the markers where gifts play over the room, on the room's canvas; the open
// and thumbs-up buttons side by side at the right edge, in the band between the round's information and the
// cards, right of the chat, on the buttons' canvas (the chat's, among the round screen's sprites, so that a
// show game drawn in the world lies over them); the gift pop-up on a canvas of its own over the round screen.
namespace RoomGiftComposition {

inline constexpr const char* MarkersName = "GRP_Gifts";
inline constexpr const char* OpenButtonName = "GRP_OpenGifts";
inline constexpr const char* ThumbsUpName = "GRP_ThumbsUp";
inline constexpr const char* PopUpCanvasName = "Canvas_GiftPopup";
// Over the round screen (0) and its pop-ups.
inline constexpr int PopUpCanvasOrder = 5;
// The buttons' row: its right edge and its top, from the canvas's upper right corner.
inline constexpr float ButtonsRight = 30;
inline constexpr float ButtonsTop = TopHudHeight + 370;
inline constexpr float ButtonsGap = 24;

GiftPopupView& Build(Engine::Scene& scene, Engine::SceneObject& roomCanvas,
                     Engine::SceneObject& buttonsCanvas);
// The pop-up Build placed; null when none was.
GiftPopupView* FindPopUp(Engine::Scene& scene);

}  // namespace RoomGiftComposition

}  // namespace Tovak::Application::Views
