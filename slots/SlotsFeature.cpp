#include "slots/SlotsFeature.h"

#include <utility>

#include "platform/di/Container.h"
#include "slots/room/SlotGameMonoInstaller.h"

namespace Tovak::SlotClient {

Application::Feature SlotsFeature(LiveRoomInstall liveRoom) {
    Application::Feature feature;
    feature.name = "slots";
    Application::FeatureScene room;
    room.install = [liveRoom = std::move(liveRoom)](Di::Container& container, Engine::Scene&) {
        if (liveRoom) {
            liveRoom(container, &SlotGameMonoInstaller::BindSlotApi);
        } else {
            SlotGameMonoInstaller::BindSlotApi(container);
        }
        SlotGameMonoInstaller::BindSlotService(container);
    };
    feature.scenes.emplace("Game_Slot", std::move(room));
    return feature;
}

}  // namespace Tovak::SlotClient
