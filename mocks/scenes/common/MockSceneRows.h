#pragma once

#include <memory>

#include "platform/di/Container.h"

namespace Tovak::Core {
class Random;
}  // namespace Tovak::Core

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

// What the test scenes bind alike: the mock lobby (L), the mock game (G), the show-game scene (S) and the
// flying-token scene (F) take their shared rows from here.
namespace Tovak::Mock::MockSceneRows {

// A contract's null object, where a later mock is to stand.
template <class Null, class... Contracts>
void BindNull(Di::Container& container) {
    container.Bind<Contracts...>().template To<Null>().AsSingle();
}

// The overlay's objects inside a test scene (flying tokens, the hand service, the feature pop-ups' canvas),
// built with the scene.
void BuildOverlayObjects(Engine::Scene& scene);
// The scene's flying tokens with their pool of 12 and their volleys, over the objects BuildOverlayObjects
// made; the scene's token service serves as the flying tokens unless the scene binds its own.
void BindFlyingTokens(Di::Container& container, Engine::Scene& scene, bool asService = true);
// Flying tokens that fly nowhere (MockFlyingTokenService, a volley done at once), with the pool and volleys
// that the scene's own token components need.
void BindMockFlyingTokens(Di::Container& container, Engine::Scene& scene);
// The flying tokens, the real pop-ups' gatekeeper over those objects and the built features' pop-up
// openers over it (L).
void BindOverlayObjects(Di::Container& container, Engine::Scene& scene);
// The same without the flying tokens (BindFlyingTokens), for a scene that binds its own.
void BindOverlayPopUps(Di::Container& container, Engine::Scene& scene);
// The player's own services, which keep their records in mock mode's folder, for a scene that needs a real
// player record.
void BindPlayer(Di::Container& container);
// The show API as the lobby and the game run it; the navigator never enters the lobby here, so it asks the
// server nothing and its games stay empty.
void BindShowApi(Di::Container& container);

// The guided round, feature unlocks and prompts of a scene that runs none (LGSF), with the finished
// tutorial unless the scene has none (F).
void BindOnboarding(Di::Container& container, bool withTutorial);
// The room's chat on the scene's random source (GS).
void BindChat(Di::Container& container, std::shared_ptr<Core::Random> random);

// The rows of these mocks that the show-game scene binds, in its order: the chat, the image loader, the
// tutorial, guide, unlocks and prompts.
void BindShowGameSceneRows(Di::Container& container, std::shared_ptr<Core::Random> random);
// The rows of these mocks that the flying-token scene binds: the rewards, the profile, the guide, unlocks
// and prompts (no tutorial), the CRM and chain offers, the platform store that never answers, the
// leaderboard, the rewarded videos and the image loader.
void BindFlyingTokenSceneRows(Di::Container& container);

}  // namespace Tovak::Mock::MockSceneRows
