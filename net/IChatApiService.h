#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/ApiReply.h"
#include "net/ChatGameConfig.h"
#include "platform/core/Event.h"

namespace Tovak::Api {
class ChatMessage;
class ChatMessageRequest;
class ChatMute;
class MutePlayerRequest;
class MutePlayerResponse;
class RemovePlayerMessagesRequest;
class RemovePlayerMessagesResponse;
}  // namespace Tovak::Api

namespace Tovak::Net {

// The room's chat: lines, mutes, removals and the history of the join, the chat configuration, and the
// player's own lines and moderation calls.
class IChatApiService {
public:
    virtual ~IChatApiService() = default;

    virtual Core::Event<const std::shared_ptr<Api::ChatMessage>&>& ChatMessageReceived() = 0;
    // The text the server names the player by whose lines are to go.
    virtual Core::Event<const std::string&>& ChatPlayerMessagesRemoveReceived() = 0;
    virtual Core::Event<const std::shared_ptr<Api::ChatMute>&>& ChatMuteReceived() = 0;
    virtual Core::Event<const std::vector<std::shared_ptr<Api::ChatMessage>>&>& ChatHistoryReceived() = 0;
    virtual Core::Event<const Net::ChatGameConfig&>& ChatGameConfigChanged() = 0;

    // Sends one line over the room's socket, as the caller filled it; not sent while the socket is not open.
    virtual void SendChatMessage(const Api::ChatMessageRequest& request) = 0;
    // POST "moderator/mute-player".
    virtual ApiReply<Api::MutePlayerResponse> SendMutePlayerRequest(
        const Api::MutePlayerRequest& request) = 0;
    // POST "moderator/remove-messages".
    virtual ApiReply<Api::RemovePlayerMessagesResponse> RemovePlayerMessagesRequest(
        const Api::RemovePlayerMessagesRequest& request) = 0;
    // The last chat configuration received.
    virtual const Net::ChatGameConfig& ChatGameConfig() const = 0;
};

}  // namespace Tovak::Net
