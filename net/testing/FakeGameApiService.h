#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/IGameApiService.h"

namespace Tovak::Net::Testing {

// A room's game whose state a test sets through the public fields and whose events the test raises. Each
// JoinGame is recorded and answers with the stream the test queued (one value at once without one);
// CloseSocketAsync is counted and yields at once.
class FakeGameApiService final : public IGameApiService {
public:
    bool IsLiveShow() const override { return isLiveShow; }
    const std::string& AgoraToken() const override { return agoraToken; }
    std::uint32_t AgoraUserId() const override { return agoraUserId; }
    Core::Event<const WebSocketErrorEvent&>& SocketErrorReceived() override { return socketErrorReceived; }
    Core::Event<const WebSocketCloseEvent&>& SocketClosed() override { return socketClosed; }
    Core::Event<const std::shared_ptr<Api::GameRestartNotification>&>& GameRestartChanged() override {
        return gameRestartChanged;
    }
    bool IsSocketAlive() const override { return isSocketAlive; }
    Rx::Observable<Rx::Unit> JoinGame(const std::string& gameId) override {
        joinedGameIds.push_back(gameId);
        if (joinReplies.empty()) {
            return Rx::Observable<>::ReturnUnit();
        }
        auto reply = joinReplies.front();
        joinReplies.erase(joinReplies.begin());
        return reply;
    }
    Rx::Observable<Rx::Unit> CloseSocketAsync() override {
        ++closeCount;
        return Rx::Observable<>::ReturnUnit();
    }

    bool isLiveShow = false;
    std::string agoraToken;
    std::uint32_t agoraUserId = 0;
    bool isSocketAlive = false;
    Core::Event<const WebSocketErrorEvent&> socketErrorReceived;
    Core::Event<const WebSocketCloseEvent&> socketClosed;
    Core::Event<const std::shared_ptr<Api::GameRestartNotification>&> gameRestartChanged;
    std::vector<std::string> joinedGameIds;
    // Per JoinGame call, in order.
    std::vector<Rx::Observable<Rx::Unit>> joinReplies;
    int closeCount = 0;
};

}  // namespace Tovak::Net::Testing
