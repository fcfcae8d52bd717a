#pragma once

#include <vector>

#include "room/contracts/IShowApiService.h"

namespace Tovak::Room {

// Show rooms a test sets; counts the list requests, each of which yields at once.
class FakeShowApiService final : public IShowApiService {
public:
    Rx::Observable<Rx::Unit> GetListOfGames() override {
        ++listRequests;
        return Rx::Observable<>::ReturnUnit();
    }
    const std::vector<Framework::ShowGameModel>& ShowGames() const override { return showGames; }

    std::vector<Framework::ShowGameModel> showGames;
    int listRequests = 0;
};

}  // namespace Tovak::Room
