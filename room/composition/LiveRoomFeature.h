#pragma once

#include "app/contracts/Features.h"

namespace Tovak::Application {

// The live room as a feature of the game: its session-wide show services (RoomSessionInstaller). Its parts
// of the room scenes (RoomSceneRows) are handed to the round engine's scenes by the program, and its views
// are added to their round screen by RoomScreenComposition (room/views).
Feature LiveRoomFeature();

}  // namespace Tovak::Application
