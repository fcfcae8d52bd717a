#pragma once

namespace Tovak::Engine {
class Scene;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class CollectionTopHudView;

// The top bar's collection bar (CollectionTopHudView) on its own canvas over the top bar: a plum frame
// under the bar's buttons with the collection's header art on a tab, a first row of 5 places and a second
// of 7 under it (its frame shown for collections of more than 5 animals), and the flying animal over
// everything. The bar scales in at "state" 1, pulses at 2 and scales away at 0.
namespace CollectionTopHudTemplate {

CollectionTopHudView& Build(Engine::Scene& scene);
CollectionTopHudView& Build(Engine::SceneObject& canvas);

}  // namespace CollectionTopHudTemplate

}  // namespace Tovak::Application::Views
