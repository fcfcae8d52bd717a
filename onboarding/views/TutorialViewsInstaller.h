#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The tutorial scene's views in its context, over the scene BuildTutorialScene made: the card as the round's
// card panel, a round that never starts for the reused round-screen views (a bound round stays), and the
// scene's own bingo pop-ups (the name prompt opens through them).
void BindTutorialViews(Di::Container& container, Engine::Scene& scene);

}  // namespace Tovak::Application::Views
