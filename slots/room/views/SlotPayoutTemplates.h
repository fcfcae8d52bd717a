#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient::SlotPayoutTemplates {

// The win box in the cabinet's band above the reels (5.6 x 1.3 world units, centred on its root): "WIN" and
// the running amount of the spin's win (a PayoutView with its rolling text only).
std::shared_ptr<Engine::SceneTemplate> WinPanel();

}  // namespace Tovak::SlotClient::SlotPayoutTemplates
