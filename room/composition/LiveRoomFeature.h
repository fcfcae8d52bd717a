#pragma once

#include "app/contracts/Features.h"

namespace Tovak::Application {

// The live room as a feature of the game: its session-wide show services (RoomSessionInstaller) and its
// pop-ups' opener (RoomPopUpService). Its parts of the room scenes (RoomSceneRows) are handed to the round
// engine's scenes by the program, its views are added to their round screen by RoomScreenComposition, and
// its views' own record is RoomViewsFeature (room/views).
Feature LiveRoomFeature();

}  // namespace Tovak::Application
