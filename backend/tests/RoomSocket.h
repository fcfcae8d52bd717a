#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/LocalBackend.h"
#include "net/WebSocketConnection.h"
#include "platform/core/TestDriver.h"

namespace Tovak::Backend::Testing {

// The player's room socket to the back end, open once constructed, with every text frame it has heard.
struct RoomSocket {
    RoomSocket(Core::TestDriver& driver, const LocalBackend& backend) {
        Net::WebSocketHandlers handlers;
        handlers.onOpen = [this] { open = true; };
        handlers.onMessage = [this](const std::string& text) { frames.push_back(text); };
        connection = std::make_unique<Net::WebSocketConnection>(backend.SocketUrl(), handlers,
                                                                Net::WebSocketOptions{});
        EXPECT_TRUE(driver.PumpIoUntil([&] { return open; }));
        // The server may hear the upgrade's end after the client does: frames sent before it counts the
        // socket open reach no one.
        EXPECT_TRUE(driver.PumpIoUntil([&] { return backend.OpenSockets() > 0; }));
    }

    bool open = false;
    std::vector<std::string> frames;
    std::unique_ptr<Net::WebSocketConnection> connection;
};

}  // namespace Tovak::Backend::Testing
