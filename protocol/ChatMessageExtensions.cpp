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
    // A bot's lines carry the shared bot id, so a removal names the bot by text that holds "bot" and
    // its name. Only bot lines with a name take part: a player's name, or an empty name, inside the
    // text says nothing about who wrote the line.
    return IsBot(line) && !line.name().empty() &&
           removedPlayerId.find(BotPlayerId) != std::string_view::npos &&
           removedPlayerId.find(line.name()) != std::string_view::npos;
}

bool ChatMessageExtensions::CanRemovePlayerMessages(std::string_view playerId) {
    return playerId != AdminPlayerId;
}

}  // namespace Tovak::Api
