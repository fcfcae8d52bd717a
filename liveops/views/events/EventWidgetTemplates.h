#pragma once

#include <memory>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class AnimatorController;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class EventIconProgressBar;
class EventProgressBar;
class PendingBadgeView;
class EventItemCollectionIconView;

// The small widgets the event views share, each built under its parent at a place and size (centred on the
// parent's top middle: `at.x` across, the top edge `at.y` down).
namespace EventWidgetTemplates {

// The sliders' track: a shade that darkens what lies under it.
inline constexpr Engine::Color SliderTrack{0, 0, 0, 0.45f};

// A slim slider with "3 / 10" over it, for an icon, its track in `track` (a see-through shade by default).
EventIconProgressBar& BuildIconProgressBar(Engine::SceneObject& parent, Engine::Vector2 at,
                                           Engine::Vector2 size, Engine::Color track = SliderTrack);
// A wide slider with its label and a reward box at its right end, which opens when the bar ends full.
EventProgressBar& BuildProgressBar(Engine::SceneObject& parent, Engine::Vector2 at, Engine::Vector2 size);
// A round red badge with its count, pulsing on "update"; hidden until it has a count to show.
PendingBadgeView& BuildPendingBadge(Engine::SceneObject& parent, Engine::Vector2 at, float diameter);
// A container's root stretched over its parent, its children stacked from the top `spacing` apart at their
// own scale.
void StackFromTop(Engine::SceneObject& root, float spacing);
// Two states by the int "state": 1 shows the child at `path`, 0 hides it.
std::shared_ptr<Engine::AnimatorController> ShownController(const std::string& name, const std::string& path);
// The running item-collection event's item on a square image (a card cell's corner, a counter's picture).
EventItemCollectionIconView& BuildItemCollectionIcon(Engine::SceneObject& parent, Engine::Vector2 at,
                                                     float side);

}  // namespace EventWidgetTemplates
}  // namespace Tovak::Application::Views
