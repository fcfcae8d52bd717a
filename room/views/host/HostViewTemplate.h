#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class HostView;

// The host's information overlay over the whole screen: the flashing frame round its edge, the break notice
// and the host's own message panel sliding down from above the top, and the break-end countdown rising from
// below the bottom.
class HostViewTemplate {
public:
    static constexpr float PanelWidth = 960;
    static constexpr float PanelHeight = 150;
    static constexpr float CountdownWidth = 760;
    static constexpr float CountdownHeight = 140;

    // Fills `object` (a rect transform) with the overlay's parts and wires them into the view.
    static void Build(Engine::SceneObject& object, HostView& view);
};

}  // namespace Tovak::Application::Views
