#pragma once

#include <string>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// The show's server calls.
class IShowApiService {
public:
    virtual ~IShowApiService() = default;

    virtual Rx::Observable<Rx::Unit> FetchTalkingPointsConfig(const std::string& roomId) = 0;
};

}  // namespace Tovak::Application
