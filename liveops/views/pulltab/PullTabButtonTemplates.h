#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Views::PullTabButtonTemplates {

// The icon column's place for the button (EventIconAddresses::LobbyPullTabButtonHolder): a
// PullTabPartyAddressableButtonView as tall as the button, which loads the button by its address.
std::shared_ptr<Engine::SceneTemplate> BuildHolder();
// The button (EventIconAddresses::LobbyPullTabButton): a tear-strip ticket on a pink disc, the token balance
// on its pill, the countdown under it and the token-limit tooltip at its left, hidden.
std::shared_ptr<Engine::SceneTemplate> BuildButton();
// The top bar's smaller holder and button (EventIconAddresses::TopBarPullTabButtonHolder and
// TopBarPullTabButton): the same parts, as wide as the bar's icons holder.
std::shared_ptr<Engine::SceneTemplate> BuildTopBarHolder();
std::shared_ptr<Engine::SceneTemplate> BuildTopBarButton();

}  // namespace Tovak::Views::PullTabButtonTemplates
