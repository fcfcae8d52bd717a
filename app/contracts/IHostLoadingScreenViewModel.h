#pragma once

#include <string>

#include "framework/contracts/ILoadingScreenViewModel.h"

namespace Tovak::Application {

// What the host loading-screen view follows.
class IHostLoadingScreenViewModel : public Framework::ILoadingScreenViewModel {
public:
    virtual std::string LiveHost() const = 0;
};

}  // namespace Tovak::Application
