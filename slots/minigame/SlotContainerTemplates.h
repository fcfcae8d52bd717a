#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application {

class SlotContainerService;

namespace SlotContainerTemplates {

// The slot lobby in the cards' place under the UI parent `panel` (its title, the row where the lobby icons
// go, the close button, the root of a loaded game and the unlock hints) and its round-screen controls under
// `controls` (back to cards, to the slots), with the container's fields pointing at them.
SlotContainerService& Build(Engine::SceneObject& panel, Engine::SceneObject& controls);

// The row of the lobby's icons in a built lobby, where the icons' templates go.
Engine::SceneObject* FindIconRow(SlotContainerService& container);

}  // namespace SlotContainerTemplates
}  // namespace Tovak::Application
