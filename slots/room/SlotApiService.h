#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/RoomApiService.h"
#include "slots/room/ISlotApiService.h"

namespace Tovak::Api {
class JoinGameNotificationV2;
}  // namespace Tovak::Api

namespace Tovak::SlotClient {

// A slot room's API on its websocket: joins the room (the socket, the REST join raced against the socket's
// error and close, time-outs retried inside network-error retries), hands the room model the join's room
// state, turns the room's three notifications into its events once joined, and makes the spin and daub
// requests. Any frame that is neither the room level's nor the slot room's is refused with an out-of-range
// error, which the socket layer logs. The socket's address, which carries the session token, is never
// logged. Main thread only.
class SlotApiService final : public Net::RoomApiService, public ISlotApiService {
public:
    explicit SlotApiService(Net::RoomApiServices room, Net::WebSocketOptions options = {});
    ~SlotApiService() override;

    // IGameApiService
    Rx::Observable<Rx::Unit> JoinGame(const std::string& gameId) override;

    // ISlotApiService
    Core::Event<const std::shared_ptr<Api::SlotRoomState>&>& GameJoined() override { return gameJoined_; }
    Core::Event<const std::shared_ptr<Api::SlotRoomUpdateNotification>&>& GameUpdated() override {
        return gameUpdated_;
    }
    Core::Event<const std::shared_ptr<Api::SlotRoomBonusRoundNotification>&>& BonusRoundUpdate() override {
        return bonusRoundUpdate_;
    }
    Core::Event<const std::shared_ptr<Api::SlotRoomBonusRoundLeaderboardNotification>&>&
    BonusRoundLeaderboardReceived() override {
        return bonusRoundLeaderboardReceived_;
    }
    Rx::Observable<std::shared_ptr<Api::SlotRoomGameSpinResponse>> Spin(
        int betPerLine, std::optional<std::vector<int>> cheatReelStops) override;
    Rx::Observable<std::shared_ptr<Api::SlotRoomBonusRoundDaubResponse>> Daub(const std::string& bonusRoundId,
                                                                              int daubedIndex) override;

protected:
    // The join's reply (SlotGameJoin.cpp).
    void RaiseGameJoined(const std::shared_ptr<Api::JoinGameNotificationV2>& reply) override;
    bool ParseMessage(Api::WebsocketNotificationTypes type, const std::string& payload) override;

private:
    Core::Event<const std::shared_ptr<Api::SlotRoomState>&> gameJoined_;
    Core::Event<const std::shared_ptr<Api::SlotRoomUpdateNotification>&> gameUpdated_;
    Core::Event<const std::shared_ptr<Api::SlotRoomBonusRoundNotification>&> bonusRoundUpdate_;
    Core::Event<const std::shared_ptr<Api::SlotRoomBonusRoundLeaderboardNotification>&>
        bonusRoundLeaderboardReceived_;
};

}  // namespace Tovak::SlotClient
