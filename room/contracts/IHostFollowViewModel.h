#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// The hosts the player follows.
class IHostFollowViewModel {
public:
    virtual ~IHostFollowViewModel() = default;

    // Fetches the list of followed hosts; completes when it is in.
    virtual Rx::Observable<Rx::Unit> FetchHostFollowsList() = 0;
};

}  // namespace Tovak::Application
