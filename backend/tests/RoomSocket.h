#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/LocalBackend.h"
#include "net/WebSocketConnection.h"
#include "platform/core/TestDriver.h"

namespace Tovak::Backend::Testing {

// A room socket to the back end, open once constructed, with every text frame it has heard. Bare, it is
// the player's; a query ("?game_id=room-1&token=host-token-1") names its room and bearer as a client's does.
struct RoomSocket {
    RoomSocket(Core::TestDriver& driver, const LocalBackend& backend, const std::string& query = "") {
        Net::WebSocketHandlers handlers;
        handlers.onOpen = [this] { open = true; };
        handlers.onMessage = [this](const std::string& text) { frames.push_back(text); };
        const std::size_t before = backend.OpenSockets();
        connection = std::make_unique<Net::WebSocketConnection>(backend.SocketUrl() + query, handlers,
                                                                Net::WebSocketOptions{});
        EXPECT_TRUE(driver.PumpIoUntil([&] { return open; }));
        // The server may hear the upgrade's end after the client does: frames sent before it counts the
        // socket open reach no one.
        EXPECT_TRUE(driver.PumpIoUntil([&] { return backend.OpenSockets() > before; }));
    }

    bool open = false;
    std::vector<std::string> frames;
    std::unique_ptr<Net::WebSocketConnection> connection;
};

}  // namespace Tovak::Backend::Testing
