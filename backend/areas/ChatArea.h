#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Api {
class ChatMessage;
}  // namespace Tovak::Api

namespace Tovak::Net::Testing {
struct ScriptStep;
}  // namespace Tovak::Net::Testing

namespace Tovak::Backend {

class BackendState;
struct BackendRequest;

// The room's chat: the join carries the last 50 lines ("chat_history": the seeded bots', then the lines said
// in the room since, the player's own among them, less those removed) and the delay between a player's lines
// ("chat_delay", 3 s); a client "chat_msg" comes back to the room as the player's line with a new message id,
// unless the player is muted or the line holds a scripted word (the player is then muted and told with
// "chat_mute" on the player's own sockets in the room, until the time given). The moderator requests
// ("moderator/mute-player", "moderator/remove-messages") take the right from the bearer's account: a listed
// host's token (HostArea) has it, the player's token and an unlisted host's get 403, and "admin" is never
// muted or cleared (403). An accepted one is recorded and followed by the removal push to the sockets in the
// room (as every push of the chat), and a muted player's lines are dropped. A plain mute of the player also
// tells the player's sockets with "chat_mute" and ends MuteLengthSeconds on from the area's clock; a silent
// mute tells nobody and lasts. Join lines ("player_joined_message") are pushed when the player joins and by
// script; they stay out of the history.
class ChatArea : public BackendArea {
public:
    static constexpr int HistoryLength = 50;
    static constexpr float DefaultChatDelay = 3;
    // How long a moderator's plain mute tells the player it lasts.
    static constexpr std::int64_t MuteLengthSeconds = 15 * 60;

    explicit ChatArea(BackendState& state);
    void Install(BackendRoutes& routes) override;

    // The seeded bots' lines: a verified sender, senders with nameplates, a long name,
    // "<color=red>Eve</color>", Lucky and Luck (two bots with the shared bot id), and a line with
    // message_delay 10. The history repeats them up to its length.
    static std::vector<Api::ChatMessage> BotLines();

    // --- Script
    // The next bot line of the seeded round, in a batched frame.
    void SendBotLine();
    // A line of the sender, in a batched frame (dropped when the sender is muted).
    void SendLine(const Api::ChatMessage& line);
    // A batched game_config_change for the room.
    void ChangeChatDelay(float chatDelay);
    // A batched remove_player_messages with the id (a player id, or a bot's mute key).
    void RemovePlayerMessages(const std::string& playerId);
    // A client line holding the word mutes the player until the time given (ISO, UTC).
    void MuteOnWord(const std::string& word, const std::string& mutedUntilIso);
    // A batched join line ("player_joined_message") of the player, its message "<name> joined the room".
    void SendJoinLine(const std::string& playerId, const std::string& name, int level);
    // The area's clock in Unix seconds (the system's unless a test sets one).
    void SetClock(std::function<std::int64_t()> nowUnixSeconds);

    // The account (a host id) a bearer token ("host-token-1") has the moderator right for; none without it.
    // Called under the state's lock.
    using ModeratorLookup = std::function<std::optional<std::string>(const std::string& token)>;
    void TakeModeratorsFrom(ModeratorLookup lookup);

    // --- Records
    // The texts of the client's "chat_msg" frames, in order.
    std::vector<std::string> ClientLines() const;
    // "mute-player <id> <silent>" and "remove-messages <id>", in order of the accepted requests.
    std::vector<std::string> ModeratorRequests() const;
    // The refused ones, as "403 mute-player <id>" or "403 remove-messages <id>", in order.
    std::vector<std::string> ModeratorRefusals() const;

private:
    // Under the state's lock.
    void OnClientLine(const std::string& payload);
    // The refusal of a moderator request of that kind for the player, or none when the bearer may moderate.
    std::optional<Net::Testing::ScriptStep> Refusal(const BackendRequest& request, const std::string& kind,
                                                    const std::string& playerId);
    // Records the accepted request, forgets the player's lines and pushes their removal.
    void RemoveLinesOf(const std::string& playerId, const std::string& record);
    Api::ChatMessage JoinLine(const std::string& playerId, const std::string& name, int level);
    // The player's lines, its join too, carry the profile others see: picture, frame and nameplate.
    void WithPlayersProfile(Api::ChatMessage& line) const;
    void SendUnlocked(const Api::ChatMessage& line);
    // Drops the lines of the id (a player id, or a bot's mute key) from the room's history.
    void ForgetLinesOf(const std::string& id);
    // Whether the id (a player id, or a bot's mute key) is muted now.
    bool IsMuted(const std::string& id) const;
    std::string NextMessageId();

    BackendState& state_;
    // Under the state's lock.
    float chatDelay_ = DefaultChatDelay;
    ModeratorLookup moderators_;
    std::size_t nextBotLine_ = 0;
    int messageIds_ = 0;
    std::string muteWord_;
    std::string muteUntil_;
    std::function<std::int64_t()> now_;
    // The muted ids and the Unix second each mute ends at; none for a mute for good (a silent one).
    std::map<std::string, std::optional<std::int64_t>> muted_;
    std::vector<std::string> clientLines_;
    // The lines sent to the room, encoded, oldest first; at most HistoryLength.
    std::vector<std::string> said_;
    std::vector<std::string> moderatorRequests_;
    std::vector<std::string> moderatorRefusals_;
};

}  // namespace Tovak::Backend
