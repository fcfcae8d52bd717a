#pragma once

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

// The host scene's main screen: the info panel with the ball strip, the chat and newcomers lists, and the
// player panel with its confirmation over them, on a canvas below the show games'. The scene's container
// injects them.
namespace Tovak::HostApplication::HostMainScreen {

inline constexpr const char* CanvasName = "Canvas_HostMain";

void Add(Engine::Scene& scene);

}  // namespace Tovak::HostApplication::HostMainScreen
