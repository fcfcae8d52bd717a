// The loopback websocket server's sends to one connection or a set, over real client connections.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/WebSocketConnection.h"
#include "net/testing/LoopbackWebSocketServer.h"
#include "platform/core/TestDriver.h"

namespace Tovak::Net {
namespace {

using Testing::LoopbackWebSocketServer;

// A client connection with every text frame it has heard.
struct Client {
    Client(Core::TestDriver& driver, LoopbackWebSocketServer& server, const std::string& query) {
        WebSocketHandlers handlers;
        handlers.onOpen = [this] { open = true; };
        handlers.onMessage = [this](const std::string& text) { heard.push_back(text); };
        handlers.onClose = [this](const WebSocketCloseEvent&) { open = false; };
        const std::size_t before = server.OpenCount();
        connection =
            std::make_unique<WebSocketConnection>(server.BaseUrl() + query, handlers, WebSocketOptions{});
        EXPECT_TRUE(driver.PumpIoUntil([&] { return open; }));
        // The server counts it once its side of the upgrade has finished too.
        EXPECT_TRUE(driver.PumpIoUntil([&] { return server.OpenCount() > before; }));
    }

    bool open = false;
    std::vector<std::string> heard;
    std::unique_ptr<WebSocketConnection> connection;
};

// Each connection is numbered in the order it opened, with its upgrade's target; a send to a number or a set
// reaches those alone, in order with the sends to all, and a number whose connection has ended reaches no
// one.
TEST(LoopbackWebSocketServer, SendsReachTheConnectionsOfTheNumbersInOrderWithTheSendsToAll) {
    Core::TestDriver driver;
    LoopbackWebSocketServer server;
    Client first(driver, server, "?game_id=1");
    Client second(driver, server, "?game_id=2");
    Client third(driver, server, "?game_id=3");
    const std::vector<LoopbackWebSocketServer::Connection> connections = server.OpenConnections();
    ASSERT_EQ(connections.size(), 3u);
    for (std::size_t i = 0; i < connections.size(); ++i) {
        EXPECT_EQ(connections[i].id, i + 1);
        EXPECT_EQ(connections[i].target, "/?game_id=" + std::to_string(i + 1));
    }

    server.SendTo(2, "to the second");
    server.SendTo({1, 3}, "to the first and third");
    server.Send("to all");
    ASSERT_TRUE(driver.PumpIoUntil([&] { return first.heard.size() == 2; }));
    first.connection->Close(1000);
    ASSERT_TRUE(driver.PumpIoUntil([&] { return server.OpenCount() == 2; }));
    server.SendTo({1, 3}, "after the first ended");
    server.SendTo(7, "to no one");
    server.Send("fence");
    ASSERT_TRUE(driver.PumpIoUntil([&] {
        return !second.heard.empty() && second.heard.back() == "fence" && !third.heard.empty() &&
               third.heard.back() == "fence";
    }));

    EXPECT_EQ(first.heard, (std::vector<std::string>{"to the first and third", "to all"}));
    EXPECT_EQ(second.heard, (std::vector<std::string>{"to the second", "to all", "fence"}));
    EXPECT_EQ(third.heard, (std::vector<std::string>{"to the first and third", "to all",
                                                     "after the first ended", "fence"}));
}

}  // namespace
}  // namespace Tovak::Net
