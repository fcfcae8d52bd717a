/*
 * Fills in the feature record: the session installer is created at once, while the pop-up service
 * is bound only when the callback is run with a container.
 */
#include "room/composition/LiveRoomFeature.h"

#include <memory>

#include "platform/di/Container.h"
#include "room/composition/RoomSessionInstaller.h"
#include "room/popups/RoomPopUpService.h"

namespace Tovak::Application {

Feature LiveRoomFeature() {
    Feature feature;
    feature.name = "live room";
    feature.sessionInstaller = std::make_shared<RoomSessionInstaller>();
    feature.popUps = [](Di::Container& container) {
        container.BindInterfacesTo<RoomPopUpService>().AsSingle();
    };
    return feature;
}

}  // namespace Tovak::Application
