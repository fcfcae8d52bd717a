#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::MiniGame {
class MiniGameService;
}  // namespace Tovak::MiniGame

namespace Tovak::Application {

class SlotContainerService;

// Composes the room's slot lobby and mini game from the scene's two service objects. With the server's slot
// configuration enabled the container is bound under its interfaces and is the mini game's container, and the
// mini game's own round-screen controls are hidden; otherwise the lobby's objects are hidden, the controls
// shown, and the mini game runs under the round engine with a spin counter of its own.
struct SlotContainerMonoInstaller {
    SlotContainerService* _slotContainerService = nullptr;
    MiniGame::MiniGameService* _miniGameService = nullptr;
    Engine::SceneObject* _miniGameControlsObject = nullptr;

    void InstallBindings(Di::Container& container) const;
    // Whether the server's slot configuration (kept since log-in) enables the slot feature.
    static bool SlotsEnabled();
};

}  // namespace Tovak::Application
