#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Engine {
class Camera;
class Scene;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::MiniGame {
class MiniGameService;
class NextRoundHeading;
}  // namespace Tovak::MiniGame

namespace Tovak::Application {

class CardsPlaceCover;
class SlotContainerService;

// The bingo room's slots between rounds, added to a built round screen:
//
//   "Canvas_MiniGame": drawn by the round camera over the cards and the boosters, under the room's chat band
//     (59) and the card purchase panel (60): "GRP_CardsPlace" in the cards' place, holding the slot lobby
//     with its three icons (Goldvale, Sunqueen, the mini game), the root of a loaded solo game and the mini
//     game's panel over a backdrop that shows while one of them is open; "GRP_SlotControls" over the buddy's
//     row, just above the boosters row, the lobby's and the mini game's
//     round-screen controls; "GRP_LobbyBubbles", the icons' level hints over the row; "TMP_NextRoundInfo",
//     the next round's heading over the panels that print none of their own (NextRoundHeading);
//   "MiniGameWorld": the mini game's two reels in the world, level with the reels' window of its panel;
//   "SlotsServices": the CardsPlaceCover over the panels, and the heading's NextRoundHeading, which reads
//     the round through the mini game's container and shows while the cover wants it.
//
// The room's MiniGame row (BindMiniGame) finds the two services in the loading scene and composes them with
// SlotContainerMonoInstaller.
namespace MiniGameRoomComposition {

// The cards' place on the 1080 x 1920 reference, under the room's chat band: its backdrop down over the
// cards' bingo buttons to the follow toggle's row (the round's bottom row, with its bingos-left disc, stays
// clear under it), the next round's heading at its top (NextRoundInfoLine),
// then the panels' top and their scale (the mini game's face is 1000 x 980 layout units).
inline constexpr float BackdropTop = 770;
inline constexpr float BackdropHeight = 700;
inline constexpr float NextRoundInfoLine = 795;
inline constexpr float CardsPlaceTop = 818;
inline constexpr float CardsPlaceScale = 0.56f;
// The canvas's sorting order: over the room's chat band (59) and the card purchase panel (60), whose place
// between rounds the lobby, the mini game and their controls take as they take the cards'.
inline constexpr int CanvasOrder = 61;
// The controls' row, from the top: over the backdrop's foot, in the purchase panel's band between its cost
// and its multiplier meter, and clear above the round's bingos-left disc, the follow toggle and the boosters.
inline constexpr float ControlsTop = 1365;

void Add(Engine::Scene& scene, Engine::Camera& roundCamera);

// Parts of the added scene; null where they were not added.
SlotContainerService* FindContainer(Engine::Scene& scene);
MiniGame::MiniGameService* FindMiniGame(Engine::Scene& scene);
MiniGame::NextRoundHeading* FindNextRoundHeading(Engine::Scene& scene);
CardsPlaceCover* FindCover(Engine::Scene& scene);

// The room scene's MiniGame row: the slot container and the mini game of the loading scene, composed by
// SlotContainerMonoInstaller; false, binding nothing, when the scene has no mini game.
bool BindMiniGame(Di::Container& container);

}  // namespace MiniGameRoomComposition
}  // namespace Tovak::Application
