#pragma once

#include <vector>

#include "framework/contracts/ShowGameModel.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Room {

// The show rooms' list.
class IShowApiService {
public:
    virtual ~IShowApiService() = default;
    // Fetches the list of show games and rebuilds ShowGames when it changed.
    virtual Rx::Observable<Rx::Unit> GetListOfGames() = 0;

    // The rooms, empty until the first successful fetch.
    virtual std::vector<Framework::ShowGameModel> ShowGames() const = 0;
};

}  // namespace Tovak::Room
