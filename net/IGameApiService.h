#pragma once

#include <string>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Net {

// Joining a room's game: opens the room's socket, calls the REST join and applies its reply. Yields one
// value once the reply is applied, then completes; fails when the join fails for good.
class IGameApiService {
public:
    virtual ~IGameApiService() = default;

    virtual Rx::Observable<Rx::Unit> JoinGame(const std::string& gameId) = 0;
};

}  // namespace Tovak::Net
