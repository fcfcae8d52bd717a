/*
 * Describes the round engine to the application as a feature with a session installer, templates
 * and two scenes. Nothing is built here: the scenes carry functions that run later, and both come
 * from one helper that differs only in the speed flag.
 */
#include "bingo/RoundEngineFeature.h"

#include <utility>

#include "bingo/BingoMonoInstaller.h"
#include "bingo/BingoSessionInstaller.h"
#include "platform/di/Container.h"

namespace Tovak::BingoClient {

namespace {

// A room scene: the round screen the options build, the room's and the round's compositions over it.
Application::FeatureScene RoomScene(const BingoRoomSceneOptions& options, bool speedBingo) {
    Application::FeatureScene scene;
    scene.build = speedBingo ? options.buildSpeedBingoRoundScreen : options.buildRoundScreen;
    // Captures the options by value, because the installer runs when the scene loads and the
    // caller's options may be gone by then.
    scene.install = [options, speedBingo](Di::Container& container, Engine::Scene& loaded) {
        BingoClient::GameMonoInstallerSettings game;
        game.features = options.features;
        game.subscribeToApplicationPause = options.subscribeToApplicationPause;
        game.developmentBoosterPlacement = options.developmentBoosterPlacement;
        container.Install<BingoClient::GameMonoInstaller>(std::move(game));
        BingoMonoInstallerSettings bingo;
        bingo.isSpeedBingoMode = speedBingo;
        // The views need the loaded scene, so they are made here. An empty function must not be
        // called, as std::function would throw.
        bingo.bingoViews = options.bingoViews ? options.bingoViews(loaded) : nullptr;
        bingo.isBadBingoDenied = options.isBadBingoDenied;
        container.Install<BingoMonoInstaller>(std::move(bingo));
    };
    return scene;
}

}  // namespace

Application::Feature RoundEngineFeature(const BingoRoomSceneOptions& options) {
    Application::Feature feature;
    feature.name = "round engine";
    feature.sessionInstaller = std::make_shared<BingoSessionInstaller>();
    feature.templates = options.templates;
    feature.scenes.emplace("Game", RoomScene(options, false));
    feature.scenes.emplace("Game_SpeedBingo", RoomScene(options, true));
    return feature;
}

}  // namespace Tovak::BingoClient
