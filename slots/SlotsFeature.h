#pragma once

#include <functional>

#include "app/contracts/Features.h"
#include "bingo/contracts/RoomFeature.h"

namespace Tovak::Engine {
class Camera;
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

// Composes a live room's scene over the room API that the row binds: the room's chat, gifts, video and
// controller, as in a bingo room, with no round engine.
using LiveRoomInstall = std::function<void(Di::Container& container, BingoClient::SceneRow roomApi)>;

// The slot games as a feature of the game: the slot room's scene "Game_Slot", a live room composed by
// `liveRoom` over the slot room's API (SlotApiService), with the room model SlotService over it, and the
// room's game, Orchardmania: its machine and game service (OrchardmaniaScene); and the templates of the solo
// games' packages at their addresses ("Slot_Goldvale", "Slot_Sunqueen").
Application::Feature SlotsFeature(LiveRoomInstall liveRoom);

// The bingo room's slots between rounds: the lobby, the mini game and a loaded solo game in the cards' place
// of a built round screen drawn by `roundCamera` (MiniGameRoomComposition), and the room's MiniGame row that
// composes them (false, binding nothing, in a scene without them).
void AddMiniGame(Engine::Scene& scene, Engine::Camera& roundCamera);
bool BindMiniGame(Di::Container& container);

}  // namespace Tovak::SlotClient
