#pragma once

#include <functional>
#include <string>

#include "platform/core/Event.h"

namespace Tovak::Framework {

// A registry of named debug actions for development screens.
class ICheatService {
public:
    using CheatAction = std::function<void()>;

    virtual ~ICheatService() = default;

    virtual void RegisterCheat(const std::string& name, CheatAction action) = 0;
    virtual void UnregisterCheat(const CheatAction& action) = 0;
    virtual Core::Event<int>& GiftSent() = 0;
    virtual Core::Event<>& GiftsDispose() = 0;
};

}  // namespace Tovak::Framework
