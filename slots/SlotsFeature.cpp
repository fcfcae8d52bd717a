/*
 * Describes the slots as a feature the application can install: templates for the solo games and
 * one scene with its build and install steps. The callbacks are stored here and do their work when
 * the application calls them. The mini-game functions just forward to MiniGameRoomComposition.
 */
#include "slots/SlotsFeature.h"

#include <utility>

#include "platform/di/Container.h"
#include "slots/minigame/MiniGameRoomComposition.h"
#include "slots/orchard/views/OrchardmaniaScene.h"
#include "slots/room/SlotGameMonoInstaller.h"
#include "slots/solo/views/SoloGameTemplates.h"

namespace Tovak::SlotClient {

Application::Feature SlotsFeature(LiveRoomInstall liveRoom) {
    Application::Feature feature;
    feature.name = "slots";
    // The solo games' packages, which the bingo room's slot container loads by their addresses.
    feature.templates = [](Engine::AssetCatalog& catalog) {
        Slots::SoloGameTemplates::AddTemplates(catalog);
    };
    Application::FeatureScene room;
    room.build = &OrchardmaniaScene::Build;
    // The installer is moved into the callback, which owns it after this function has returned.
    room.install = [liveRoom = std::move(liveRoom)](Di::Container& container, Engine::Scene& scene) {
        // An empty std::function tests false, so without a live room the slot API is bound
        // directly; otherwise liveRoom receives that binding as its room API.
        if (liveRoom) {
            liveRoom(container, &SlotGameMonoInstaller::BindSlotApi);
        } else {
            SlotGameMonoInstaller::BindSlotApi(container);
        }
        SlotGameMonoInstaller::BindSlotService(container);
        OrchardmaniaScene::BindGame(container, scene);
    };
    feature.scenes.emplace("Game_Slot", std::move(room));
    return feature;
}

void AddMiniGame(Engine::Scene& scene, Engine::Camera& roundCamera) {
    Application::MiniGameRoomComposition::Add(scene, roundCamera);
}

bool BindMiniGame(Di::Container& container) {
    return Application::MiniGameRoomComposition::BindMiniGame(container);
}

}  // namespace Tovak::SlotClient
