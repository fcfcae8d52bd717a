#pragma once

#include <functional>
#include <map>
#include <memory>

#include "app/contracts/Features.h"
#include "bingo/GameMonoInstaller.h"
#include "platform/core/Event.h"

namespace Tovak::Engine {
class AssetCatalog;
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

// What the program hands in for the round engine's room scenes.
struct BingoRoomSceneOptions {
    std::map<BingoClient::RoomFeature, BingoClient::SceneRow> features;
    // The round screens built when the room scenes load: the regular room's (5 x 5 cards) and the speed-bingo
    // room's (3 x 3 cards); empty builds nothing.
    std::function<void(Engine::Scene&)> buildRoundScreen;
    std::function<void(Engine::Scene&)> buildSpeedBingoRoundScreen;
    // Makes the round screen's installer for a loaded scene; empty leaves the scene's pop-ups null.
    std::function<std::shared_ptr<Di::IInstaller>(Engine::Scene& scene)> bingoViews;
    // The templates the round screen loads; none without it.
    std::function<void(Engine::AssetCatalog&)> templates;
    std::function<Core::EventConnection(std::function<void(bool)>)> subscribeToApplicationPause;
    // Empty asks the player view model.
    std::function<bool()> isBadBingoDenied;
    // A development build's aimed booster placement (GameMonoInstallerSettings).
    std::function<std::shared_ptr<const IBoosterPlacement>()> developmentBoosterPlacement;
};

// The round engine as a feature of the game: its session services (BingoSessionInstaller), the room scenes
// "Game" (5 x 5 cards) and "Game_SpeedBingo" (3 x 3 cards), each composed by GameMonoInstaller and
// BingoMonoInstaller over the round screen the options build, and the templates the options give.
Application::Feature RoundEngineFeature(const BingoRoomSceneOptions& options);

}  // namespace Tovak::BingoClient
