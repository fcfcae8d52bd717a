#pragma once

#include <string>
#include <string_view>

namespace Tovak::Api {

class ChatMessage;

// Rules for the chat lines of a room: who wrote a line, how a personal mute names its sender, and
// which lines a moderator's removal takes away.
class ChatMessageExtensions {
public:
    // The player id of the admin account: a personal mute never drops its lines, and no removal of
    // its lines is ever requested.
    static constexpr std::string_view AdminPlayerId = "admin";
    // The player id of the room's bots; an empty player id marks a bot as well.
    static constexpr std::string_view BotPlayerId = "bot";

    // Whether a bot wrote the line: its player id is "bot" or empty.
    static bool IsBot(const ChatMessage& line);
    // The key of a personal mute of the line's sender: the player id, followed by the name for a
    // bot, since all bots share one id and are told apart by name.
    static std::string GetMuteKey(const ChatMessage& line);
    // Whether a personal mute can drop the line: never a line of the admin or of the player.
    static bool CanBeMuted(const ChatMessage& line, std::string_view ownPlayerId);

    // Whether a removal of the player's lines (the `remove_player_messages` text of a batch, or a personal
    // mute's key) takes the line away: its player id equals the text exactly, or it is a bot's line whose
    // mute key does. An empty text removes nothing.
    static bool IsRemovedBy(const ChatMessage& line, std::string_view removedPlayerId);
    // Whether a request to remove the player's lines may be sent: never for the admin.
    static bool CanRemovePlayerMessages(std::string_view playerId);
};

}  // namespace Tovak::Api
