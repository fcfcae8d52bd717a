#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Views::GoldenBallButtonTemplates {

// The lobby column's place for the button (EventIconAddresses::LobbyGoldenBallButtonHolder): a
// GoldenBallAddressableButtonView as tall as the button, which loads the button by its address.
std::shared_ptr<Engine::SceneTemplate> BuildHolder();
// The button (EventIconAddresses::LobbyGoldenBallButton): a golden ball on a purple disc, the token balance
// on its pill and the countdown under it.
std::shared_ptr<Engine::SceneTemplate> BuildButton();

}  // namespace Tovak::Views::GoldenBallButtonTemplates
