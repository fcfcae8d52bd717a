#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Views::PullTabPartyPopUpTemplate {

// The pull-tab party's pop-up at 1080x1920: the header, the balance and cards left, the reveal screen's three
// card views (3, 4 and 5 rows) and the shop's buy buttons, amounts and card pictures, and the rules panel.
std::shared_ptr<Engine::SceneTemplate> Build();

}  // namespace Tovak::Views::PullTabPartyPopUpTemplate
