#pragma once

#include <memory>

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Engine {
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application {

class GenericPopUpService;

// The app-wide generic pop-ups: a canvas over every scene carrying the generic pop-up service, its ten views
// built and its pop-ups made under the canvas itself.
std::shared_ptr<Engine::SceneTemplate> BuildGenericPopUpsTemplate();

// A copy of that canvas under the parent, its service given what it needs from the container. The service
// shows only its own templates, never a pop-up loaded from an asset, so it goes without the transparent
// loading screen (which itself stands on the generic pop-ups). The parent's object owns the service.
std::shared_ptr<GenericPopUpService> MakeGenericPopUps(Engine::SceneObject& parent, Di::Container& container);

}  // namespace Tovak::Application
