/*
 * Gives the container do-nothing room services wherever an interface is still unbound when the
 * call is made.
 */
#include "room/contracts/RoomNulls.h"

#include "platform/di/BindUnlessBound.h"
#include "room/contracts/NullRoomServices.h"
#include "room/contracts/popups/NullRoomPopUps.h"

namespace Tovak::Application {

void BindRoomNulls(Di::Container& container) {
    Di::BindUnlessBound<NullShowApiService, IShowApiService>(container);
    Di::BindUnlessBound<NullShowViewModel, IShowService>(container);
    // Checked separately from IShowService, so a binding for one interface does not count for the
    // other.
    Di::BindUnlessBound<NullShowViewModel, IShowViewModel>(container);
    Di::BindUnlessBound<NullLeaderboardService, ILeaderboardService>(container);
    Di::BindUnlessBound<NullRoomPopUps, IRoomPopUps>(container);
}

}  // namespace Tovak::Application
