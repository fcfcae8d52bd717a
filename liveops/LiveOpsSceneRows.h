#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Application {

// Live-ops' parts of a room scene's composition, one row each, as the program hands them to the room scenes.
namespace LiveOpsSceneRows {

// The room's completed events handed to the session's event service (EventGameService), made with the scene.
void BindEventGame(Di::Container& container);

}  // namespace LiveOpsSceneRows

}  // namespace Tovak::Application
