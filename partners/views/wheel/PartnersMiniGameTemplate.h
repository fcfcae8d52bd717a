#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::PartnersMiniGameTemplate {

// The number of wedges of the partners wheel.
inline constexpr int Wedges = 12;

// The wheel screen of one partnership over the hub: the pair's summary, the wheel with its bet and spin
// buttons, and the milestone track beside it.
std::shared_ptr<Engine::SceneTemplate> Build();

}  // namespace Tovak::Application::Views::PartnersMiniGameTemplate
