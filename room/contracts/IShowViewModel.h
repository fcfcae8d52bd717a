#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"
#include "room/contracts/IHostViewModel.h"
#include "room/contracts/ShowRoomViewModel.h"

namespace Tovak::Api {
enum GameType : int;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The displayed player count per room, by game id.
using OnlineCounterMap = std::map<std::string, std::int32_t>;

// The show as the screens see it: the rooms, the hosts, who is live, the displayed player counts, the
// closing hint and the move to the main room.
class IShowViewModel {
public:
    virtual ~IShowViewModel() = default;

    // The rooms' ids or texts, the hosts in show or the live hosts changed in the last update.
    virtual Core::Event<>& ShowUpdated() = 0;
    // The number of rooms with a displayed count changed.
    virtual Core::Event<>& RoomCountChanged() = 0;
    // Show and hide the hint that the room closes after the current round.
    virtual Core::Event<>& RoomCloseSoon() = 0;
    virtual Core::Event<>& HintRoomCloseHide() = 0;

    // The first room marked immortal, the first kept for new players, and the first with the game id.
    virtual std::optional<ShowRoomViewModel> MainGame() const = 0;
    virtual std::optional<ShowRoomViewModel> NewbieGame() const = 0;
    virtual std::optional<ShowRoomViewModel> GetRoom(const std::string& roomId) const = 0;
    virtual const std::vector<ShowRoomViewModel>& Rooms() const = 0;
    // The hosts of the show in configuration order; none before the first update.
    virtual std::optional<std::vector<std::shared_ptr<IHostViewModel>>> Hosts() const = 0;
    // None until the first count; subscribers hear every recount, also an unchanged one.
    virtual Rx::ReadOnlyReactiveProperty<std::optional<OnlineCounterMap>> OnlineCounter() const = 0;
    // Raises RoomCloseSoon when active, HintRoomCloseHide when not.
    virtual void SetHintRoomCloseActive(bool active) = 0;
    // The host's model, or none; never creates one.
    virtual std::shared_ptr<IHostViewModel> GetHostById(const std::string& hostId) const = 0;
    // The room's game type, the regular one for an unknown room.
    virtual Api::GameType GetGameTypeById(const std::string& gameId) const = 0;
    // Moves the player to the main room: the waiting indicator goes on and the closing hint hides at the
    // call; the rest runs on subscription, and a final failure sends the player to the lobby.
    virtual Rx::Observable<Rx::Unit> JoinMainRoom() = 0;
};

}  // namespace Tovak::Application
