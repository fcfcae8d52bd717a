#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class HostFollowView;

// The follow toggle of the room screen: a button that reads "FOLLOW" and, while on, "FOLLOWING" in green,
// with a heart that pops on a follow, a faded one on an unfollow and a lock on a refused flip.
class HostFollowViewTemplate {
public:
    static constexpr float Width = 400;
    static constexpr float Height = 96;

    // Adds the view to `object` (a rect transform of Width x Height) and builds its parts under it.
    static HostFollowView& Build(Engine::SceneObject& object);
};

}  // namespace Tovak::Application::Views
