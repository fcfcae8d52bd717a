#include "protocol/ChatMessageExtensions.h"

#include "protocol/common.pb.h"

namespace Tovak::Api {

bool ChatMessageExtensions::IsBot(const ChatMessage& line) {
    return line.player_id().empty() || line.player_id() == BotPlayerId;
}

std::string ChatMessageExtensions::GetMuteKey(const ChatMessage& line) {
    return IsBot(line) ? line.player_id() + line.name() : line.player_id();
}

bool ChatMessageExtensions::CanBeMuted(const ChatMessage& line, std::string_view ownPlayerId) {
    if (line.player_id() == AdminPlayerId) {
        return false;
    }
    return ownPlayerId.empty() || line.player_id() != ownPlayerId;
}

bool ChatMessageExtensions::IsRemovedBy(const ChatMessage& line, std::string_view removedPlayerId) {
    if (removedPlayerId.empty()) {
        return false;
    }
    if (line.player_id() == removedPlayerId) {
        return true;
    }
    // All bots share one id, so a removal names a bot by its mute key; only that bot's lines match, never
    // another bot whose name the key happens to hold.
    return IsBot(line) && GetMuteKey(line) == removedPlayerId;
}

bool ChatMessageExtensions::CanRemovePlayerMessages(std::string_view playerId) {
    return playerId != AdminPlayerId;
}

}  // namespace Tovak::Api
