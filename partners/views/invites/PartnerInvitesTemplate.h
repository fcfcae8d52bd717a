#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::PartnerInvitesTemplate {

// The invites pop-up: the requests' and the suggestions' lists with their rows, the empty notice and the
// friends button.
std::shared_ptr<Engine::SceneTemplate> Build();

}  // namespace Tovak::Application::Views::PartnerInvitesTemplate
