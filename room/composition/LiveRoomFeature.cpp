#include "room/composition/LiveRoomFeature.h"

#include <memory>

#include "room/composition/RoomSessionInstaller.h"

namespace Tovak::Application {

Feature LiveRoomFeature() {
    Feature feature;
    feature.name = "live room";
    feature.sessionInstaller = std::make_shared<RoomSessionInstaller>();
    return feature;
}

}  // namespace Tovak::Application
