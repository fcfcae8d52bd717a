#pragma once

#include "net/ChatGameConfig.h"

namespace Tovak::Application {

// The room chat as other services reach it: the panel shown or hidden, the room's chat settings applied.
class IChatService {
public:
    virtual ~IChatService() = default;

    virtual void ShowChatPanel() = 0;
    virtual void HideChatPanel() = 0;
    // Accepted only for the current room's game; raises the view model's GameConfigChanged.
    virtual void SetGameConfig(const Net::ChatGameConfig& config) = 0;
};

}  // namespace Tovak::Application
