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
// The top bar's smaller holder and button (EventIconAddresses::TopBarGoldenBallButtonHolder and
// TopBarGoldenBallButton): the same parts, as wide as the bar's icons holder.
std::shared_ptr<Engine::SceneTemplate> BuildTopBarHolder();
std::shared_ptr<Engine::SceneTemplate> BuildTopBarButton();

}  // namespace Tovak::Views::GoldenBallButtonTemplates
