#pragma once

#include <memory>
#include <string>

namespace Tovak::Engine {
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class APopUpView;
}  // namespace Tovak::Framework

namespace Tovak::Views::EventRewardPopUpFrame {

inline constexpr float Width = 920;

// The frame of the events' reward pop-ups (the golden ball's milestone and finished pop-ups, the pull-tab
// party's big reward): a dimmed backdrop, a gold-rimmed panel of the height with the title on a band across
// its top edge and a COLLECT button at its bottom (the view's confirm button), and the opening animation.
// Returns the panel, for the pop-up's own content.
Engine::SceneObject& Build(Engine::SceneObject& root, Framework::APopUpView& view, const std::string& title,
                           float height);

}  // namespace Tovak::Views::EventRewardPopUpFrame
