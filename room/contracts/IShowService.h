#pragma once

#include "room/contracts/IShowViewModel.h"

namespace Tovak::Application {

// The show with the lobby's periodic recount of the displayed player counts.
class IShowService : public IShowViewModel {
public:
    ~IShowService() override = default;

    virtual void UpdateOnlineCounter() = 0;
};

}  // namespace Tovak::Application
