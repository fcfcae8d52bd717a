#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient::SlotControlTemplates {

// The row of controls under the machine, centred on its root (world units, 10.1 wide, 3 tall): the bet
// stepper on the left ("BetPerLine": a total-bet panel between a decrease and an increase button), the spin
// button in the middle ("SpinButton": the green spin disc with its experience badge above, and the red stop
// disc in its place while the reels run), and the max-bet button on the right ("MaxBet"), all sprite buttons.
std::shared_ptr<Engine::SceneTemplate> Controls();

}  // namespace Tovak::SlotClient::SlotControlTemplates
