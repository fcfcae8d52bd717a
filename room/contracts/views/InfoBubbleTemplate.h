#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application {

class InfoBubbleView;

namespace InfoBubbleTemplate {

// The bubble under a UI parent, hidden until shown: a 560 x 90 box whose bottom stands 100 units above the
// point it is shown at, and its show clip (a pop, 2 s held, then gone).
InfoBubbleView& Build(Engine::SceneObject& parent);

}  // namespace InfoBubbleTemplate
}  // namespace Tovak::Application
