/*
 * Turns the frames of a room's socket into events and keeps the state that goes with them: game
 * id, joined flag, video channel, live-show flag and last chat configuration. A frame enters
 * through ParseMessage, whose table picks a route by type; a batched frame goes on to
 * ProcessBatchedNotification, which raises an event for each entry. BeginJoin, SetVideoChannel and
 * SetChatConfig write state from outside the socket. Socket errors and closes are forwarded only
 * after Initialize has run. Chat lines leave over the socket, while moderation calls and gifts go
 * through the application API service.
 */
#include "net/RoomApiService.h"

#include <algorithm>
#include <utility>

#include "framework/Config.h"
#include "framework/logging/Log.h"
#include "net/NotificationLogLine.h"
#include "net/NotificationRoutes.h"
#include "net/RoomNotification.h"
#include "protocol/api/BatchedNotification.pb.h"
#include "protocol/api/ChatMessageRequest.pb.h"
#include "protocol/api/GameRestartNotification.pb.h"
#include "protocol/api/GiftRequest.pb.h"
#include "protocol/api/GiftResponse.pb.h"
#include "protocol/api/HostAppNotification.pb.h"
#include "protocol/api/HostFollowedNotification.pb.h"
#include "protocol/api/JoinGameNotificationV2.pb.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/api/MutePlayerRequest.pb.h"
#include "protocol/api/MutePlayerResponse.pb.h"
#include "protocol/api/PlayerMessageNotification.pb.h"
#include "protocol/api/RemovePlayerMessagesRequest.pb.h"
#include "protocol/api/RemovePlayerMessagesResponse.pb.h"
#include "protocol/api/UnreadPlayerMessagesResponse.pb.h"
#include "protocol/api/VideoRoundBreakListChangedNotification.pb.h"
#include "protocol/api/VideoRoundBreakScheduledNotification.pb.h"
#include "protocol/api/VideoRoundBreakStartNotification.pb.h"
#include "protocol/api/VideoRoundBreakStopNotification.pb.h"
#include "protocol/common/ChatMute.pb.h"
#include "protocol/common/EventCompletedNotification.pb.h"
#include "protocol/common/PlayerJoinedNotification.pb.h"
#include "protocol/common/ShowScheduleConfig.pb.h"

namespace Tovak::Net {

namespace {

using Framework::Log;

}  // namespace

// Members of the services may be unset; the methods below test each one before using it.
RoomApiService::RoomApiService(std::string className, RoomApiServices services, WebSocketOptions options)
    : AWebSocketApiService(std::move(className), std::move(options)), services_(std::move(services)) {}

RoomApiService::~RoomApiService() = default;

void RoomApiService::Initialize() {
    AWebSocketApiService::Initialize();
    // Both subscriptions capture this, so they are tied to DisposeWithService; left loose, they
    // could call into a destroyed service. Errors are forwarded even when the room is closed,
    // closes are not.
    OnError()
        .Subscribe([this](const WebSocketErrorEvent& error) { socketErrorReceived_.Raise(error); })
        .AddTo(*DisposeWithService);
    OnClose()
        .Subscribe([this](const WebSocketCloseEvent& close) {
            // A room the server has closed ends without a reconnect: its socket's close is not news.
            if (!Framework::Config::RoomClosed) {
                socketClosed_.Raise(close);
            }
        })
        .AddTo(*DisposeWithService);
}

// Drops the joined flag before taking the new id, so the new room does not count as joined on the
// strength of the previous one.
void RoomApiService::BeginJoin(const std::string& gameId) {
    isGameJoined_ = false;
    gameId_ = gameId;
}

// BeginJoin does not touch these two values; they are replaced together here, so token and user id
// belong to the same channel.
void RoomApiService::SetVideoChannel(std::string agoraToken, std::uint32_t agoraUserId) {
    agoraToken_ = std::move(agoraToken);
    agoraUserId_ = agoraUserId;
}

// Returns false when the table has no route for the type, which leaves the frame to the caller. If
// a type were listed twice, the first route would win, because the table is filled with emplace.
bool RoomApiService::ParseMessage(Api::WebsocketNotificationTypes type, const std::string& payload) {
    using Room = RoomApiService;
    // Built on the first frame and shared by every instance, so a route must not capture this: it
    // would keep sending later services' frames to the first one. The service to act on comes in
    // as the argument.
    static const NotificationRoutes<Room> routes{
        {Api::not_set,
         [](Room&, const std::string& payload) {
             Log::Error("NotSetNotification - BingoApiService\nPayload == " + payload);
         }},
        {Api::join_game,
         [](Room&, const std::string& payload) {
             // Decoded for the log line alone; this route changes no state and raises no event.
             DecodeLogged<Api::JoinGameNotificationV2>(payload, "JoinGameNotificationV2 - ");
         }},
        {Api::chat_msg,
         [](Room& room, const std::string& payload) {
             room.chatMessageReceived_.Raise(DecodeNotification<Api::ChatMessage>(payload));
         }},
        {Api::live_show,
         [](Room& room, const std::string& payload) {
             auto status = DecodeLogged<Api::LiveShowNotification>(payload, "LiveShowNotification - ");
             // Set before the event is raised, so a handler that reads the flag sees the new
             // status. Any status other than started clears it.
             room.isLiveShow_ = status->status() == Api::LiveShowStatus::started;
             room.liveShowStatusChanged_.Raise(status);
         }},
        {Api::host_followed,
         RaiseLogged<Api::HostFollowedNotification>("Host Followed - ", &Room::hostFollowed_)},
        {Api::chat_mute,
         [](Room& room, const std::string& payload) {
             // Nobody listens: not even decoded.
             if (!room.chatMuteReceived_.Empty()) {
                 room.chatMuteReceived_.Raise(DecodeNotification<Api::ChatMute>(payload));
             }
         }},
        {Api::batched,
         [](Room& room, const std::string& payload) {
             room.ProcessBatchedNotification(DecodeNotification<Api::BatchedNotification>(payload));
         }},
        {Api::event_completed,
         RaiseLogged<Api::EventCompletedNotification>("Event Completed - ", &Room::eventCompleted_)},
        {Api::host_message,
         RaiseLogged<Api::HostAppNotification>("Host Message Received - ", &Room::hostAppMessageReceived_)},
        {Api::player_message_notification,
         [](Room& room, const std::string& payload) {
             // If the frame carries no message, mutable_message creates an empty one, so listeners
             // get an empty message and not a null pointer.
             auto notification = DecodeNotification<Api::PlayerMessageNotification>(payload);
             // The message handed on keeps the notification it lives in.
             room.playerMessageReceived_.Raise(
                 std::shared_ptr<Api::PlayerMessageData>(notification, notification->mutable_message()));
         }},
        {Api::game_restart_notification, RaiseLogged<Api::GameRestartNotification>(
                                             "Game Restart Notification - ", &Room::gameRestartChanged_)},
        {Api::video_round_break_stop_notification,
         RaiseLogged<Api::VideoRoundBreakStopNotification>("VideoRoundBreakStopNotification - ",
                                                           &Room::videoRoundBreakStopped_)},
        {Api::video_round_break_start_notification,
         RaiseLogged<Api::VideoRoundBreakStartNotification>("videoRoundBreakStartNotification - ",
                                                            &Room::videoRoundBreakStarted_)},
        {Api::video_round_break_list_changed_notification,
         RaiseLogged<Api::VideoRoundBreakListChangedNotification>("videoRoundBreakListChangedNotification - ",
                                                                  &Room::videoRoundBreakListChanged_)},
        {Api::video_round_break_scheduled_notification,
         RaiseLogged<Api::VideoRoundBreakScheduledNotification>("videoRoundBreakScheduledNotification - ",
                                                                &Room::videoRoundBreakScheduled_)},
        {Api::player_joined_notification, [](Room&, const std::string&) {}},
    };
    // The empty route of player_joined_notification also gives true: the frame counts as handled
    // although nothing is done with it.
    return routes.Dispatch(*this, type, payload);
}

void RoomApiService::ProcessBatchedNotification(const std::shared_ptr<Api::BatchedNotification>& batched) {
    Log::Info(NotificationLogLine{"BatchedNotification - ", batched});
    // Without this test a batch that carries no change would overwrite the stored configuration
    // with protobuf defaults, an empty game id and a delay of 0.
    if (batched->has_game_config_change()) {
        const Api::GameConfigChangeNotification& change = batched->game_config_change();
        chatGameConfig_ = Net::ChatGameConfig{change.game_id(), change.chat_delay()};
        RaiseIsolated(chatGameConfigChanged_, chatGameConfig_);
    }
    // Each entry is handed on as a pointer into the frame's message, which it keeps alive.
    for (Api::GiftNotification& gift : *batched->mutable_gift_notifications()) {
        RaiseIsolated(giftReceived_, std::shared_ptr<Api::GiftNotification>(batched, &gift));
    }
    // All entries of a batch share one message, so a listener that keeps a single line keeps the
    // whole frame in memory.
    for (Api::ChatMessage& line : *batched->mutable_chat_messages()) {
        RaiseIsolated(chatMessageReceived_, std::shared_ptr<Api::ChatMessage>(batched, &line));
    }
    // Comes after the chat lines so that a removal also covers lines of its own batch: with two
    // lines by a player and that player's removal in one frame, listeners get both lines first and
    // then the removal.
    if (!batched->remove_player_messages().empty()) {
        RaiseIsolated(chatPlayerMessagesRemoveReceived_, batched->remove_player_messages());
    }
}

// Moves to the named room unless the player is there already. With current room A, an empty id or
// "A" returns at once, while "B" is looked up in the room list and passed to silentChangeRoom; an
// id not in the list is ignored. Without an application service there is no current room, so the
// lookup goes ahead.
void RoomApiService::SilentChangeRoomIfNeeded(const std::string& gameId) {
    const std::optional<Framework::ShowGameModel> current =
        services_.applicationService ? services_.applicationService->CurrentRoomGame() : std::nullopt;
    if (current && (gameId.empty() || gameId == current->GameId)) {
        return;
    }
    if (!services_.showGames || !services_.silentChangeRoom) {
        return;
    }
    // A local copy of the list, so the room passed on below stays valid even if silentChangeRoom
    // alters the list this came from.
    const std::vector<Framework::ShowGameModel> rooms = services_.showGames();
    const auto found = std::find_if(rooms.begin(), rooms.end(), [&](const Framework::ShowGameModel& room) {
        return room.GameId == gameId;
    });
    if (found != rooms.end()) {
        services_.silentChangeRoom(*found);
    }
}

// Repeats the live-show status from the stored flag, without a new frame. Only two statuses can
// come out: a frame whose status was neither started nor no_live_show is repeated here as
// no_live_show.
void RoomApiService::UpdateLiveShowStatus(const std::optional<Framework::ShowGameModel>& currentRoom) {
    if (liveShowStatusChanged_.Empty()) {
        return;
    }
    auto status = std::make_shared<Api::LiveShowNotification>();
    status->set_status(isLiveShow_ ? Api::LiveShowStatus::started : Api::LiveShowStatus::no_live_show);
    // Without a room or its schedule the host id stays unset, so listeners must cope with a status
    // that names no host.
    if (currentRoom && currentRoom->ShowScheduleConfig) {
        status->set_host_id(currentRoom->ShowScheduleConfig->live_host_id());
    }
    liveShowStatusChanged_.Raise(status);
}

Rx::Observable<Rx::Unit> RoomApiService::GetUnreadPlayerMessages(bool hasUnread) {
    // With nothing to fetch it still yields one value, so a chain waiting on it continues just as
    // after a real request.
    if (!hasUnread || Framework::Config::IsHostApplication || !ApplicationApiService()) {
        return Rx::Observable<>::ReturnUnit();
    }
    // Exactly one value comes out on success. A reply becomes a unit and Take(1) cuts the appended
    // one; a request that completes empty yields nothing itself, so the appended unit is the one
    // that arrives. A failed request still fails, since Concat continues only after completion.
    return ApplicationApiService()
        ->GetUnreadPlayerMessages()
        .Do([this](const std::shared_ptr<Api::UnreadPlayerMessagesResponse>& reply) {
            // Runs before the unit is passed on, so the unread messages are raised before whatever
            // the caller starts on that value. Each pointer shares ownership of the reply.
            for (Api::PlayerMessageData& message : *reply->mutable_messages()) {
                playerMessageReceived_.Raise(std::shared_ptr<Api::PlayerMessageData>(reply, &message));
            }
        })
        .AsUnitObservable()
        .Concat(Rx::Observable<>::ReturnUnit())
        .Take(1);
}

void RoomApiService::SetChatConfig(const std::string& gameId, float chatDelay) {
    // Stored before the event, so a handler that reads the configuration back gets the values it
    // was just given. The event is raised even when nothing differs.
    chatGameConfig_ = Net::ChatGameConfig{gameId, chatDelay};
    chatGameConfigChanged_.Raise(chatGameConfig_);
}

void RoomApiService::SetChatHistory(const std::vector<std::shared_ptr<Api::ChatMessage>>& history) {
    // The history is passed on and not stored, so a listener has to be subscribed before this call
    // to get it.
    chatHistoryReceived_.Raise(history);
}

void RoomApiService::SendChatMessage(const Api::ChatMessageRequest& request) {
    Log::Debug("chat.Message='" + request.message() + "', chat.GameId='" + request.game_id() + "'");
    // The game id is taken from the request; unlike SendGift, nothing here fills in the stored
    // one.
    Send("chat_msg", request);
}

ApiReply<Api::MutePlayerResponse> RoomApiService::SendMutePlayerRequest(
    const Api::MutePlayerRequest& request) {
    // The application API service must be present, as it is used without a test; the same holds
    // for the two requests below.
    return ApplicationApiService()->SendApiRequest<Api::MutePlayerResponse>("moderator/mute-player", request,
                                                                            Framework::HttpApiMethod::POST);
}

ApiReply<Api::RemovePlayerMessagesResponse> RoomApiService::RemovePlayerMessagesRequest(
    const Api::RemovePlayerMessagesRequest& request) {
    return ApplicationApiService()->SendApiRequest<Api::RemovePlayerMessagesResponse>(
        "moderator/remove-messages", request, Framework::HttpApiMethod::POST);
}

ApiReply<Api::GiftResponse> RoomApiService::SendGift(Api::ItemId gift, bool freeGift) {
    auto request = std::make_shared<Api::GiftRequest>();
    request->set_gift_id(gift);
    // This is the id BeginJoin stored, so a gift sent while a join is still running already names
    // the new room.
    request->set_game_id(gameId_);
    // Without an inventory the level is sent as 0.
    request->set_player_level(services_.inventory ? services_.inventory->Level().Value() : 0);
    request->set_free_gift(freeGift);
    // Goes through SendSpendingRequest and not SendApiRequest, because a purchase repeated after
    // it had reached the server could be charged twice.
    return ApplicationApiService()->SendSpendingRequest<Api::GiftResponse>("gifts/purchase-gift",
                                                                           std::move(request));
}

}  // namespace Tovak::Net
