#pragma once

#include <string>

namespace Tovak::Application {

// The current room's chat as other subsystems post to it.
class IChatViewModel {
public:
    virtual ~IChatViewModel() = default;

    // Posts the message to the current room's chat.
    virtual void SendMessage(const std::string& text) = 0;
};

}  // namespace Tovak::Application
