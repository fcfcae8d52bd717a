#pragma once

#include <string>
#include <vector>

#include "room/contracts/IChatViewModel.h"

namespace Tovak::Application {

// Keeps each message sent, in order.
class FakeChatViewModel final : public IChatViewModel {
public:
    void SendMessage(const std::string& text) override { sent.push_back(text); }

    std::vector<std::string> sent;
};

}  // namespace Tovak::Application
