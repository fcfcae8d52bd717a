#pragma once

#include <string>

namespace Tovak::Engine {
class RectTransform;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class PickerScrollList;
}  // namespace Tovak::Framework

// The placing helpers the lobby's templates share beside Framework::ViewKit's.
namespace Tovak::Application::Views::LobbyLayout {

// A child filling its parent.
Engine::RectTransform& Stretch(Engine::SceneObject& parent, std::string name);

// A full-width carousel band under `parent`, its top edge `top` units below the parent's top: a picker
// scroll list whose items, `spacing` apart, go under the band's centred "Content" child, and a clear image
// that takes the drags beginning between the items.
Framework::PickerScrollList& PickerBand(Engine::SceneObject& parent, std::string name, float top, float height,
                                        float spacing);

}  // namespace Tovak::Application::Views::LobbyLayout
