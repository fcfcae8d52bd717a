#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/ShowGameModel.h"
#include "net/AWebSocketApiService.h"
#include "net/IChatApiService.h"
#include "net/IEventApiService.h"
#include "net/IGameApiService.h"
#include "net/IGiftApiService.h"
#include "net/IHostApiService.h"
#include "net/ILiveShowViewModel.h"
#include "net/IPlayerMessageApiService.h"

namespace Tovak::Api {
class BatchedNotification;
class JoinGameNotificationV2;
}  // namespace Tovak::Api

namespace Tovak::Net {

// What a room API is built with.
struct RoomApiServices {
    // For the player's level.
    std::shared_ptr<Framework::IInventoryViewModel> inventory;
    // For the current room.
    std::shared_ptr<Framework::IApplicationService> applicationService;
    // The show rooms known so far (the show API's list); may be empty, which knows none.
    std::function<std::vector<Framework::ShowGameModel>()> showGames;
    // Makes the room the application's current one without any move (the application service's silent
    // room change); may be empty, which changes nothing.
    std::function<void(const Framework::ShowGameModel&)> silentChangeRoom;
};

// The room half of a room's websocket API: the room's notifications turned into typed events, the state
// the join told (video channel, live show, chat configuration), the player's chat lines over the socket
// and the room's REST calls. The socket's errors and closes are published for the controllers that decide
// on reconnects; nothing here reconnects. A subclass joins (JoinGame) and lets frames through only once
// its join reply is applied. Every event is raised on the main thread, while a frame or a join reply is
// processed. Main thread only.
class RoomApiService : public AWebSocketApiService,
                       public IGameApiService,
                       public ILiveShowViewModel,
                       public IChatApiService,
                       public IGiftApiService,
                       public IEventApiService,
                       public IHostApiService,
                       public IPlayerMessageApiService {
public:
    ~RoomApiService() override;

    void Initialize() override;

    // IGameApiService (JoinGame is the subclass's).
    bool IsLiveShow() const override { return isLiveShow_; }
    const std::string& AgoraToken() const override { return agoraToken_; }
    std::uint32_t AgoraUserId() const override { return agoraUserId_; }
    Core::Event<const WebSocketErrorEvent&>& SocketErrorReceived() override { return socketErrorReceived_; }
    Core::Event<const WebSocketCloseEvent&>& SocketClosed() override { return socketClosed_; }
    Core::Event<const std::shared_ptr<Api::GameRestartNotification>&>& GameRestartChanged() override {
        return gameRestartChanged_;
    }
    bool IsSocketAlive() const override { return IsAlive(); }
    Rx::Observable<Rx::Unit> CloseSocketAsync() override { return AWebSocketApiService::CloseSocketAsync(); }

    // ILiveShowViewModel
    Core::Event<const std::shared_ptr<Api::LiveShowNotification>&>& LiveShowStatusChanged() override {
        return liveShowStatusChanged_;
    }
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakListChangedNotification>&>&
    VideoRoundBreakListChanged() override {
        return videoRoundBreakListChanged_;
    }
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakScheduledNotification>&>& VideoRoundBreakScheduled()
        override {
        return videoRoundBreakScheduled_;
    }
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakStartNotification>&>& VideoRoundBreakStarted()
        override {
        return videoRoundBreakStarted_;
    }
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakStopNotification>&>& VideoRoundBreakStopped()
        override {
        return videoRoundBreakStopped_;
    }

    // IChatApiService
    Core::Event<const std::shared_ptr<Api::ChatMessage>&>& ChatMessageReceived() override {
        return chatMessageReceived_;
    }
    Core::Event<const std::string&>& ChatPlayerMessagesRemoveReceived() override {
        return chatPlayerMessagesRemoveReceived_;
    }
    Core::Event<const std::shared_ptr<Api::ChatMute>&>& ChatMuteReceived() override {
        return chatMuteReceived_;
    }
    Core::Event<const std::vector<std::shared_ptr<Api::ChatMessage>>&>& ChatHistoryReceived() override {
        return chatHistoryReceived_;
    }
    Core::Event<const Net::ChatGameConfig&>& ChatGameConfigChanged() override {
        return chatGameConfigChanged_;
    }
    void SendChatMessage(const Api::ChatMessageRequest& request) override;
    ApiReply<Api::MutePlayerResponse> SendMutePlayerRequest(const Api::MutePlayerRequest& request) override;
    ApiReply<Api::RemovePlayerMessagesResponse> RemovePlayerMessagesRequest(
        const Api::RemovePlayerMessagesRequest& request) override;
    const Net::ChatGameConfig& ChatGameConfig() const override { return chatGameConfig_; }

    // IGiftApiService
    Core::Event<const std::shared_ptr<Api::GiftNotification>&>& GiftReceived() override {
        return giftReceived_;
    }
    ApiReply<Api::GiftResponse> SendGift(Api::ItemId gift, bool freeGift) override;

    // IEventApiService
    Core::Event<const std::shared_ptr<Api::EventCompletedNotification>&>& EventCompleted() override {
        return eventCompleted_;
    }

    // IHostApiService
    Core::Event<const std::shared_ptr<Api::HostAppNotification>&>& HostAppMessageReceived() override {
        return hostAppMessageReceived_;
    }
    Core::Event<const std::shared_ptr<Api::HostFollowedNotification>&>& HostFollowed() override {
        return hostFollowed_;
    }
    Core::Event<const std::shared_ptr<Api::PlayerJoinedNotification>&>& PlayerJoined() override {
        return playerJoined_;
    }

    // IPlayerMessageApiService
    Core::Event<const std::shared_ptr<Api::PlayerMessageData>&>& PlayerMessageReceived() override {
        return playerMessageReceived_;
    }

protected:
    RoomApiService(std::string className, RoomApiServices services, WebSocketOptions options = {});

    // Makes the room with the id current, silently, when it is a listed show room and not the current one.
    void SilentChangeRoomIfNeeded(const std::string& gameId);
    // Tells the live-show listeners the status the join left: started while IsLiveShow, else no live show.
    void UpdateLiveShowStatus(const std::optional<Framework::ShowGameModel>& currentRoom);
    // With unread messages (and not in the host application), fetches them and raises PlayerMessageReceived
    // for each; yields one value then.
    Rx::Observable<Rx::Unit> GetUnreadPlayerMessages(bool hasUnread);
    void SetChatConfig(const std::string& gameId, float chatDelay);
    void SetChatHistory(const std::vector<std::shared_ptr<Api::ChatMessage>>& history);

    // The room's notifications; false for a type that is not the room's.
    bool ParseMessage(Api::WebsocketNotificationTypes type, const std::string& payload) override;
    // Chat configuration, gifts, chat lines, removals, in that order; a throwing handler is logged and the
    // rest goes on.
    virtual void ProcessBatchedNotification(const std::shared_ptr<Api::BatchedNotification>& batched);

    const RoomApiServices& Services() const { return services_; }
    const std::string& GameId() const { return gameId_; }
    bool IsGameJoined() const { return isGameJoined_; }
    // A join starts: the room's id replaced, the joined flag cleared.
    void BeginJoin(const std::string& gameId);
    void SetGameJoined(bool joined) { isGameJoined_ = joined; }
    void SetVideoChannel(std::string agoraToken, std::uint32_t agoraUserId);
    void SetIsLiveShow(bool isLiveShow) { isLiveShow_ = isLiveShow; }

    // The join (RoomGameJoin.cpp): the socket, then the REST join raced against the socket's error and
    // close, time-outs retried inside network-error retries, and the reply applied in one go; the room's
    // own part of the reply through RaiseGameJoined.
    Rx::Observable<Rx::Unit> JoinRoom(const std::string& gameId);
    // Tells the room's listeners of the join, after the room, video channel, live show and server time are
    // set and before the unread messages and the chat are.
    virtual void RaiseGameJoined(const std::shared_ptr<Api::JoinGameNotificationV2>& reply) = 0;

private:
    struct JoinAttempts;

    Rx::Observable<Rx::Unit> JoinWithRetries(std::string uri, std::shared_ptr<JoinAttempts> attempts);
    Rx::Observable<std::shared_ptr<Api::JoinGameNotificationV2>> RestJoin();
    void ApplyJoinReply(const std::shared_ptr<Api::JoinGameNotificationV2>& reply);

    RoomApiServices services_;

    Core::Event<const std::shared_ptr<Api::GiftNotification>&> giftReceived_;
    Core::Event<const std::shared_ptr<Api::PlayerMessageData>&> playerMessageReceived_;
    Core::Event<const std::shared_ptr<Api::HostAppNotification>&> hostAppMessageReceived_;
    Core::Event<const std::shared_ptr<Api::HostFollowedNotification>&> hostFollowed_;
    Core::Event<const std::shared_ptr<Api::PlayerJoinedNotification>&> playerJoined_;
    Core::Event<const Net::ChatGameConfig&> chatGameConfigChanged_;
    Core::Event<const std::shared_ptr<Api::ChatMessage>&> chatMessageReceived_;
    Core::Event<const std::shared_ptr<Api::ChatMute>&> chatMuteReceived_;
    Core::Event<const std::vector<std::shared_ptr<Api::ChatMessage>>&> chatHistoryReceived_;
    Core::Event<const std::string&> chatPlayerMessagesRemoveReceived_;
    Core::Event<const std::shared_ptr<Api::EventCompletedNotification>&> eventCompleted_;
    Core::Event<const std::shared_ptr<Api::LiveShowNotification>&> liveShowStatusChanged_;
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakListChangedNotification>&>
        videoRoundBreakListChanged_;
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakScheduledNotification>&> videoRoundBreakScheduled_;
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakStartNotification>&> videoRoundBreakStarted_;
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakStopNotification>&> videoRoundBreakStopped_;
    Core::Event<const std::shared_ptr<Api::GameRestartNotification>&> gameRestartChanged_;
    Core::Event<const WebSocketErrorEvent&> socketErrorReceived_;
    Core::Event<const WebSocketCloseEvent&> socketClosed_;

    Net::ChatGameConfig chatGameConfig_;
    bool isLiveShow_ = false;
    std::string agoraToken_;
    std::uint32_t agoraUserId_ = 0;
    std::string gameId_;
    bool isGameJoined_ = false;
};

}  // namespace Tovak::Net
