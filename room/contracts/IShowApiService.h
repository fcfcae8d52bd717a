#pragma once

#include <vector>

#include "framework/contracts/ShowGameModel.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Room {

// The list of show rooms, as the lobby and the room services read it. Main thread only.
class IShowApiService {
public:
    virtual ~IShowApiService() = default;

    // Asks for the list of show games; yields once after ShowGames was rebuilt (when it changed).
    virtual Rx::Observable<Rx::Unit> GetListOfGames() = 0;
    // One model per listed game; empty until the first successful GetListOfGames.
    virtual const std::vector<Framework::ShowGameModel>& ShowGames() const = 0;
};

}  // namespace Tovak::Room
