#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

class HandService;

// The pointing hand drawn by the program, a gold finger over a white palm with a dark rim: as sprites in the
// world ("SpriteHand") and as images on a canvas ("ImageHand"), each with its PointingHandView.
std::shared_ptr<Engine::SceneTemplate> BuildSpriteHandTemplate();
std::shared_ptr<Engine::SceneTemplate> BuildImageHandTemplate();

// Gives the service both templates, which it keeps.
void SetHandTemplates(HandService& service);

}  // namespace Tovak::Framework
