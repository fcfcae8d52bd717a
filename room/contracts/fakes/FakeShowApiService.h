#pragma once

#include <exception>
#include <string>
#include <vector>

#include "room/contracts/IShowApiService.h"

namespace Tovak::Room {

// Records the calls and answers at once: the null object bound until the feature lands.
class FakeShowApiService final : public IShowApiService {
public:
    Rx::Observable<Rx::Unit> GetListOfGames() override {
        calls.emplace_back("GetListOfGames");
        return Answer(getListOfGamesFailure);
    }
    std::vector<Framework::ShowGameModel> ShowGames() const override { return showGames; }

    // Set, the stream fails with it.
    std::exception_ptr getListOfGamesFailure;
    std::vector<Framework::ShowGameModel> showGames;
    // The members called, by name, in order.
    std::vector<std::string> calls;

private:
    // A failure when one is set, else one value and completion at once.
    static Rx::Observable<Rx::Unit> Answer(const std::exception_ptr& failure) {
        return failure ? Rx::Observable<>::Throw(failure) : Rx::Observable<>::ReturnUnit();
    }
};

}  // namespace Tovak::Room
