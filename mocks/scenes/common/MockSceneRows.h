#pragma once

#include "platform/di/Container.h"

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

// What the mock lobby and the mock game bind alike.
namespace Tovak::Mock::MockSceneRows {

// A contract's null object, where a later mock is to stand.
template <class Null, class... Contracts>
void BindNull(Di::Container& container) {
    container.Bind<Contracts...>().template To<Null>().AsSingle();
}

// The overlay's objects inside a test scene (flying tokens, the hand service, the feature pop-ups' canvas),
// built with the scene.
void BuildOverlayObjects(Engine::Scene& scene);
// The scene's flying tokens with their pool of 12 and their volleys, and the feature pop-ups, over the
// objects BuildOverlayObjects made.
void BindOverlayObjects(Di::Container& container, Engine::Scene& scene);
// Until the player mocks: the player's own services, which keep their records in mock mode's folder.
void BindPlayer(Di::Container& container);
// The show API as the lobby and the game run it; the navigator never enters the lobby here, so it asks the
// server nothing and its games stay empty.
void BindShowApi(Di::Container& container);

}  // namespace Tovak::Mock::MockSceneRows
