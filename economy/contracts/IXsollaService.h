#pragma once

#include <string>

#include "economy/contracts/IXsollaViewModel.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// The web shop as the application shell uses it.
class IXsollaService : public IXsollaViewModel {
public:
    // Asks the vendor for a token of the player and keeps it; one value, then the end, or the request's error.
    virtual Rx::Observable<Rx::Unit> GenerateToken(const std::string& userId, const std::string& countryCode) = 0;
    // Starts loading the web shop's configuration; the caller does not wait.
    virtual void LoadConfig() = 0;
};

}  // namespace Tovak::Application
