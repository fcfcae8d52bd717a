#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::HostApplication {

class HostShowGameService;

// The host scene's live-show games: "Canvas_ShowGames" with the canvas root the trivia and every winners
// view go under and the close button the host closes the winners with, "ShowGamesWorld", the world root the
// wheel turns under, and "ShowGames", the host's show-game service with the trivia and wheel settings.
namespace HostShowGames {

void Add(Engine::Scene& scene);
// The scene's service; null when the scene has none.
HostShowGameService* Find(Engine::Scene& scene);
// Binds the current world's host show-game service, as the scene's one instance, under its interfaces; the
// rewards, which the host never fetches, stay on their null object. Nothing without a service.
void Bind(Di::Container& container);

}  // namespace HostShowGames

}  // namespace Tovak::HostApplication
