/*
 * Keeps the room's chat as a short list of encoded lines and serves the join, the client's chat
 * frames and the moderator requests from it. Chat lines are built by small helpers, given an id
 * and handed to SendUnlocked, which drops a muted sender's line, stores the rest and pushes them
 * to the room in a batched frame. Mutes live in one map that the moderator route and the scripted
 * word write and IsMuted reads against the area's clock. The public script and record methods take
 * the state's mutex themselves, while the private helpers expect it to be held already.
 */
#include "backend/areas/ChatArea.h"

#include <mutex>
#include <optional>
#include <utility>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "platform/core/Base64.h"
#include "platform/core/DateTime.h"
#include "protocol/ChatMessageExtensions.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/BatchedNotification.pb.h"
#include "protocol/api/ChatMessageRequest.pb.h"
#include "protocol/api/JoinGameNotificationV2.pb.h"
#include "protocol/api/MutePlayerRequest.pb.h"
#include "protocol/api/MutePlayerResponse.pb.h"
#include "protocol/api/RemovePlayerMessagesRequest.pb.h"
#include "protocol/api/RemovePlayerMessagesResponse.pb.h"
#include "protocol/common/ChatMute.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Backend {
namespace {

// All lines built here share BotPlayerId, so the player id alone can't tell one bot from another;
// muting and removal also compare GetMuteKey for that reason.
Api::ChatMessage Bot(const std::string& name, const std::string& text, int level) {
    Api::ChatMessage line;
    line.set_player_id(std::string(Api::ChatMessageExtensions::BotPlayerId));
    line.set_name(name);
    line.set_message(text);
    line.set_player_level(level);
    return line;
}

Api::ChatMessage Player(const std::string& id, const std::string& name, const std::string& text, int level) {
    Api::ChatMessage line = Bot(name, text, level);
    line.set_player_id(id);
    return line;
}

}  // namespace

ChatArea::ChatArea(BackendState& state) : state_(state), now_(WallClockSeconds) {}

// The order matters: the join and SendBotLine both pick from these nine lines by index modulo the
// size. The lines carry no message id, so a caller has to stamp one before sending.
std::vector<Api::ChatMessage> ChatArea::BotLines() {
    std::vector<Api::ChatMessage> lines;
    Api::ChatMessage verified = Player("host-ivy", "Ivy", "Welcome to the hall, everyone!", 42);
    verified.set_verified_account(true);
    verified.set_frame(Api::PlayerFrameGold);
    lines.push_back(verified);
    Api::ChatMessage blue = Player("p-mara", "Mara", "Two more for a line...", 17);
    blue.set_nameplate(Api::PlayerNameplateBlue);
    lines.push_back(blue);
    lines.push_back(Bot("Lucky", "Good luck all!", 12));
    lines.push_back(Bot("Luck", "B-7 is my number", 8));
    Api::ChatMessage rainbow = Player("p-ola", "Ola", "Bingo soon, I can feel it", 25);
    rainbow.set_nameplate(Api::PlayerNameplateRainbow);
    lines.push_back(rainbow);
    lines.push_back(
        Player("p-long", "Bartholomew Montgomery-Fitzgerald the Third", "Hello from far away", 6));
    lines.push_back(Player("p-eve", "<color=red>Eve</color>", "<b>hi</b> there", 9));
    lines.push_back(Player("p-newbie", "Tom", "first time here!", 3));
    Api::ChatMessage pinned = Player("host-ivy", "Ivy", "Next round starts soon: get your cards!", 42);
    pinned.set_verified_account(true);
    // This delay reaches the client only through SendBotLine, since the join sets it back to 0.
    pinned.set_message_delay(10);
    lines.push_back(pinned);
    return lines;
}

void ChatArea::Install(BackendRoutes& routes) {
    state_.AddJoinPart([this](Api::JoinGameNotificationV2& reply) {
        const std::vector<Api::ChatMessage> bots = BotLines();
        // Bot lines fill whatever the said lines leave of the history. With 3 lines said, 47 are
        // seeded, the nine bot lines going round five times and then two more; with 50 said, none
        // are. SendUnlocked's trimming keeps this from going negative.
        const int seeded = HistoryLength - static_cast<int>(said_.size());
        for (int i = 0; i < seeded; ++i) {
            Api::ChatMessage line = bots[static_cast<std::size_t>(i) % bots.size()];
            // The history holds no pinned line: it is the room's past.
            line.set_message_delay(0);
            // Seeded lines get new ids at each join, while the said lines below keep the ids they
            // were sent with.
            line.set_message_id(NextMessageId());
            *reply.add_chat_history() = line;
        }
        for (const std::string& encoded : said_) {
            Api::ChatMessage line;
            if (Api::Parse(encoded, line)) {
                line.set_message_delay(0);
                *reply.add_chat_history() = line;
            }
        }
        reply.set_chat_delay(chatDelay_);
    });
    state_.HandleClientFrames("chat_msg", [this](const std::string& payload) { OnClientLine(payload); });
    routes.Answer("/moderator/mute-player", [this](const BackendRequest& request) {
        Api::MutePlayerRequest asked;
        request.recorded.ParseBody(asked);
        if (std::optional<Net::Testing::ScriptStep> refused =
                Refusal(request, "mute-player", asked.player_id())) {
            return std::move(*refused);
        }
        if (asked.is_silent_mute()) {
            // An empty end time marks a mute that never runs out; IsMuted treats it as always in
            // force.
            muted_[asked.player_id()] = std::nullopt;
        } else {
            // With the clock at 1000 the mute ends at 1900, 15 minutes later.
            const std::int64_t end = now_() + MuteLengthSeconds;
            muted_[asked.player_id()] = end;
            // Only the player's own mute is announced; for another id the map entry and the
            // removal are all that happens.
            if (asked.player_id() == state_.player.id) {
                Api::ChatMute mute;
                mute.set_muted_until(Core::DateTime::FromUnixTimeSeconds(end).ToIsoString());
                state_.SendToPlayerInRoom("chat_mute", mute);
            }
        }
        // The mute is already in the map here, so no new line of the sender can enter the history
        // after the old ones are dropped. The record reads, for example, "mute-player p-mara
        // loud".
        RemoveLinesOf(asked.player_id(),
                      "mute-player " + asked.player_id() + (asked.is_silent_mute() ? " silent" : " loud"));
        return Reply(Api::MutePlayerResponse());
    });
    routes.Answer("/moderator/remove-messages", [this](const BackendRequest& request) {
        Api::RemovePlayerMessagesRequest asked;
        request.recorded.ParseBody(asked);
        if (std::optional<Net::Testing::ScriptStep> refused =
                Refusal(request, "remove-messages", asked.player_id())) {
            return std::move(*refused);
        }
        RemoveLinesOf(asked.player_id(), "remove-messages " + asked.player_id());
        return Reply(Api::RemovePlayerMessagesResponse());
    });
    // The player's own join is told to the room; a host's join is not.
    routes.Complete("/games/" + state_.options.gameId + "/join", [this](const BackendRequest& request,
                                                                        Net::Testing::ScriptStep& step) {
        // A join answered with any other status announces nothing. The line still goes through
        // SendUnlocked, so a muted player joins without one.
        if (step.reply.status == 200 && BearerOf(request) == state_.options.sessionToken) {
            Api::ChatMessage line = JoinLine(state_.player.id, state_.player.name, state_.player.Level());
            WithPlayersProfile(line);
            SendUnlocked(line);
        }
    });
}

std::optional<Net::Testing::ScriptStep> ChatArea::Refusal(const BackendRequest& request,
                                                          const std::string& kind,
                                                          const std::string& playerId) {
    const std::string token = BearerOf(request);
    // The lookup is tested before it is called because calling an empty std::function throws;
    // until TakeModeratorsFrom sets one, every request is refused.
    const bool moderator = !token.empty() && moderators_ && moderators_(token).has_value();
    if (moderator && Api::ChatMessageExtensions::CanRemovePlayerMessages(playerId)) {
        return std::nullopt;
    }
    // Both kinds of refusal are recorded alike; only the error text tells a missing right from a
    // player who can't be moderated.
    moderatorRefusals_.push_back("403 " + kind + " " + playerId);
    return Error(403, 0, moderator ? "the player cannot be moderated" : "moderator right required");
}

// The history is cleared as well as the screens: the push reaches those in the room now, and a
// later join no longer receives the lines.
void ChatArea::RemoveLinesOf(const std::string& playerId, const std::string& record) {
    moderatorRequests_.push_back(record);
    ForgetLinesOf(playerId);
    Api::BatchedNotification batched;
    batched.set_remove_player_messages(playerId);
    state_.SendToRoom("batched", batched);
}

Api::ChatMessage ChatArea::JoinLine(const std::string& playerId, const std::string& name, int level) {
    Api::ChatMessage line = Player(playerId, name, name + " joined the room", level);
    line.set_message_type(Api::player_joined_message);
    line.set_message_id(NextMessageId());
    return line;
}

void ChatArea::WithPlayersProfile(Api::ChatMessage& line) const {
    line.set_profile_image(state_.player.profileImage);
    line.set_frame(state_.player.frame);
    line.set_unlockable_frame(state_.player.unlockableFrame);
    line.set_nameplate(state_.player.nameplate);
}

// One counter serves seeded, bot, client and join lines, so its ids don't repeat within the area;
// the first is "msg-1".
std::string ChatArea::NextMessageId() {
    return "msg-" + std::to_string(++messageIds_);
}

void ChatArea::OnClientLine(const std::string& payload) {
    Api::ChatMessageRequest request;
    const std::optional<std::string> bytes = Core::Base64::Decode(payload);
    // A frame that isn't Base64 or doesn't parse is dropped without a record.
    if (!bytes || !Api::Parse(*bytes, request)) {
        return;
    }
    // Recorded before the mute checks, so ClientLines also holds texts that were never pushed to
    // the room.
    clientLines_.push_back(request.message());
    const std::string& id = state_.player.id;
    // The empty word is ruled out first because find with an empty string matches every message.
    if (!muteWord_.empty() && request.message().find(muteWord_) != std::string::npos) {
        const std::optional<Core::DateTime> end = Core::DateTime::TryParseIso(muteUntil_);
        // A time that doesn't parse gives a mute without end, though the client is still sent the
        // text as given. Fractions of a second are cut off.
        muted_[id] = end ? std::optional<std::int64_t>(
                               static_cast<std::int64_t>((*end - Core::DateTime::UnixEpoch()).TotalSeconds()))
                         : std::nullopt;
        Api::ChatMute mute;
        mute.set_muted_until(muteUntil_);
        state_.SendToPlayerInRoom("chat_mute", mute);
        // The line holding the word is never shown, even when the given time has already passed.
        return;
    }
    // SendUnlocked would drop the line too; leaving here avoids using up a message id for it.
    if (IsMuted(id)) {
        return;
    }
    Api::ChatMessage line = Player(id, state_.player.name, request.message(), state_.player.Level());
    WithPlayersProfile(line);
    line.set_message_id(NextMessageId());
    SendUnlocked(line);
}

void ChatArea::SendUnlocked(const Api::ChatMessage& line) {
    // A player's mute is found by player id, a bot's by its mute key, so both are looked up.
    if (IsMuted(line.player_id()) || IsMuted(Api::ChatMessageExtensions::GetMuteKey(line))) {
        return;
    }
    // A join line is of the moment: a later join's history holds only what was said.
    if (line.message_type() != Api::player_joined_message) {
        said_.push_back(Api::Encode(line));
        // One line is added at a time, so removing the oldest once is enough: the 51st line pushes
        // out the first.
        if (said_.size() > static_cast<std::size_t>(HistoryLength)) {
            said_.erase(said_.begin());
        }
    }
    Api::BatchedNotification batched;
    *batched.add_chat_messages() = line;
    state_.SendToRoom("batched", batched);
}

bool ChatArea::IsMuted(const std::string& id) const {
    const auto found = muted_.find(id);
    // The end is exclusive: a mute until 1900 holds at 1899 and is over at 1900. Expired entries
    // stay in the map and simply stop counting.
    return found != muted_.end() && (!found->second || now_() < *found->second);
}

void ChatArea::ForgetLinesOf(const std::string& id) {
    std::erase_if(said_, [&id](const std::string& encoded) {
        Api::ChatMessage line;
        // A stored line that no longer parses is dropped along with the matching ones.
        return !Api::Parse(encoded, line) || line.player_id() == id ||
               Api::ChatMessageExtensions::GetMuteKey(line) == id;
    });
}

void ChatArea::SendBotLine() {
    const std::lock_guard lock(state_.mutex);
    const std::vector<Api::ChatMessage> bots = BotLines();
    // The counter moves on even when the chosen bot is muted and its line is dropped, so the next
    // call sends the next bot's line.
    Api::ChatMessage line = bots[nextBotLine_++ % bots.size()];
    line.set_message_id(NextMessageId());
    SendUnlocked(line);
}

void ChatArea::SendLine(const Api::ChatMessage& line) {
    const std::lock_guard lock(state_.mutex);
    Api::ChatMessage sent = line;
    // An id set by the caller is kept, which lets a script send a line under a known id.
    if (sent.message_id().empty()) {
        sent.set_message_id(NextMessageId());
    }
    SendUnlocked(sent);
}

void ChatArea::ChangeChatDelay(float chatDelay) {
    const std::lock_guard lock(state_.mutex);
    // Stored for later joins; the push below tells those already in the room.
    chatDelay_ = chatDelay;
    Api::BatchedNotification batched;
    batched.mutable_game_config_change()->set_game_id(state_.options.gameId);
    batched.mutable_game_config_change()->set_chat_delay(chatDelay);
    state_.SendToRoom("batched", batched);
}

// Has the same effect as an accepted moderator request but leaves no entry in ModeratorRequests.
void ChatArea::RemovePlayerMessages(const std::string& playerId) {
    const std::lock_guard lock(state_.mutex);
    ForgetLinesOf(playerId);
    Api::BatchedNotification batched;
    batched.set_remove_player_messages(playerId);
    state_.SendToRoom("batched", batched);
}

// An empty word switches the rule off; mutes it has already set stay.
void ChatArea::MuteOnWord(const std::string& word, const std::string& mutedUntilIso) {
    const std::lock_guard lock(state_.mutex);
    muteWord_ = word;
    muteUntil_ = mutedUntilIso;
}

void ChatArea::SendJoinLine(const std::string& playerId, const std::string& name, int level) {
    const std::lock_guard lock(state_.mutex);
    SendUnlocked(JoinLine(playerId, name, level));
}

// The clock is read at each check, so a new one also decides when existing mutes end. It must hold
// a callable, as IsMuted calls it untested.
void ChatArea::SetClock(std::function<std::int64_t()> nowUnixSeconds) {
    const std::lock_guard lock(state_.mutex);
    now_ = std::move(nowUnixSeconds);
}

void ChatArea::TakeModeratorsFrom(ModeratorLookup lookup) {
    const std::lock_guard lock(state_.mutex);
    moderators_ = std::move(lookup);
}

std::vector<std::string> ChatArea::ClientLines() const {
    const std::lock_guard lock(state_.mutex);
    return clientLines_;
}

std::vector<std::string> ChatArea::ModeratorRequests() const {
    const std::lock_guard lock(state_.mutex);
    return moderatorRequests_;
}

std::vector<std::string> ChatArea::ModeratorRefusals() const {
    const std::lock_guard lock(state_.mutex);
    return moderatorRefusals_;
}

}  // namespace Tovak::Backend
