#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/WebSocketConnection.h"
#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class GameRestartNotification;
}  // namespace Tovak::Api

namespace Tovak::Net {

// A room's game as the game scene's controller and the host application drive it: joining, the socket's
// errors and closes (the only signs that the connection is gone; recovering means joining again), and what
// the join reply told about the room's video channel and live show.
class IGameApiService {
public:
    virtual ~IGameApiService() = default;

    virtual bool IsLiveShow() const = 0;
    virtual const std::string& AgoraToken() const = 0;
    virtual std::uint32_t AgoraUserId() const = 0;
    // Every socket error, those of a join attempt included.
    virtual Core::Event<const WebSocketErrorEvent&>& SocketErrorReceived() = 0;
    // Every socket close, unless the room is closed.
    virtual Core::Event<const WebSocketCloseEvent&>& SocketClosed() = 0;
    virtual Core::Event<const std::shared_ptr<Api::GameRestartNotification>&>& GameRestartChanged() = 0;
    // The socket is connecting or open.
    virtual bool IsSocketAlive() const = 0;
    // Opens the room's socket, calls the REST join and applies its reply. Yields one value once the reply is
    // applied, then completes; fails when the join fails for good.
    virtual Rx::Observable<Rx::Unit> JoinGame(const std::string& gameId) = 0;
    // Closes the socket; yields one value once it is closed, then completes.
    virtual Rx::Observable<Rx::Unit> CloseSocketAsync() = 0;
};

}  // namespace Tovak::Net
