#pragma once

#include <string>
#include <vector>

#include "framework/contracts/ShowGameModel.h"

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// The show's server calls.
class IShowApiService {
public:
    virtual ~IShowApiService() = default;

    virtual Rx::Observable<Rx::Unit> FetchTalkingPointsConfig(const std::string& roomId) = 0;
    // Fetches the list of show games and rebuilds ShowGames when it changed.
    virtual Rx::Observable<Rx::Unit> GetListOfGames() = 0;
    // The rooms, empty until the first successful fetch.
    virtual std::vector<Framework::ShowGameModel> ShowGames() const = 0;
};

}  // namespace Tovak::Application
