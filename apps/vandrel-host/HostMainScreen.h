#pragma once

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

// The host scene's main screen: the info panel with the ball strip, the gift view with its column of notable
// gifts, the round's winners list, the chat and newcomers lists, the player panel with its confirmation over
// them, the menu its button opens and recognition mode's screen, on a canvas below the show games'. The
// scene's container injects them.
namespace Tovak::HostApplication::HostMainScreen {

inline constexpr const char* CanvasName = "Canvas_HostMain";

void Add(Engine::Scene& scene);

}  // namespace Tovak::HostApplication::HostMainScreen
