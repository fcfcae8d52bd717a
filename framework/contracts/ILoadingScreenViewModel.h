#pragma once

#include "platform/core/Event.h"

namespace Tovak::Framework {

// What a loading-screen view follows: true when the screen must show, false when it must hide.
class ILoadingScreenViewModel {
public:
    virtual ~ILoadingScreenViewModel() = default;
    virtual Core::Event<bool>& LoadingScreenSetActive() = 0;
};

}  // namespace Tovak::Framework
