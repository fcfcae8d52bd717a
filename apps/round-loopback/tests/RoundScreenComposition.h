#pragma once

#include <memory>

#include "platform/di/IInstaller.h"

namespace Tovak::Engine {
class AssetCatalog;
class Camera;
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {
class CardsView;
}  // namespace Tovak::BingoClient

namespace Tovak::RoundLoopback::Testing {

// The round screen in the room scene, as far as the loopback round needs it while the game scene does not
// place the views yet: the frame, its camera, the ball strip, the information row and the cards panel. Built
// when the scene loads, found again by name by the installer below.
void BuildRoundScreenInto(Engine::Scene& scene);
// The cards panel and the camera of the loaded room scene; null before it is built.
BingoClient::CardsView* FindCardsView(Engine::Scene& scene);
Engine::Camera* FindRoundCamera(Engine::Scene& scene);

// The round screen's part of the room scene's composition: the round screen's installer over the cards
// panel built above.
std::shared_ptr<Di::IInstaller> MakeRoundScreenInstaller(Engine::Scene& scene);

}  // namespace Tovak::RoundLoopback::Testing
