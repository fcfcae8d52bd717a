#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The tutorial scene's views in its context, over the scene BuildTutorialScene made: a round that never
// starts for the reused round-screen views (a bound round stays). The round's own views (the card as the
// round's card panel, the scene's bingo pop-ups) are bound by the round's kit (TutorialRoundKit::bindViews).
void BindTutorialViews(Di::Container& container, Engine::Scene& scene);

}  // namespace Tovak::Application::Views
