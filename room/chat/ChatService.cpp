/*
 * Connects the chat API's events to the list of lines the views watch, and turns the views'
 * actions into requests. Incoming lines and history both pass through OnMessage, which drops lines
 * of personally muted players and keeps the list within its limit. Three separate states limit a
 * player: the server's mute in UTC, the ban record in local time, and the unlock level. Initialize
 * must run before events matter, and Dispose cuts the connections before it gives up the list.
 * Moderation requests change nothing locally; lines go when the server's removal event arrives.
 */
#include "room/chat/ChatService.h"

#include <algorithm>

#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/logging/Log.h"
#include "net/IApplicationApiService.h"
#include "net/IChatApiService.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "protocol/ChatMessageExtensions.h"
#include "protocol/api/ChatMessageRequest.pb.h"
#include "protocol/api/MutePlayerRequest.pb.h"
#include "protocol/api/RemovePlayerMessagesRequest.pb.h"
#include "protocol/common/ChatMessage.pb.h"
#include "protocol/common/ChatMute.pb.h"
#include "room/chat/ChatBanRecord.h"
#include "room/contracts/IShowApiService.h"

namespace Tovak::Application {
namespace {

// The frame loop's clock is the one source of time here, so mute and ban checks follow the same
// clock.
Core::DateTime UtcNow() {
    return Core::FrameLoop::Main().Clock().UtcNow();
}

Core::DateTime LocalNow() {
    return UtcNow().ToLocalTime();
}

}  // namespace

ChatService::ChatService(ChatServiceDependencies services, int chatMessagesSaveLimit)
    : services_(std::move(services)), chatMessagesSaveLimit_(chatMessagesSaveLimit) {}

void ChatService::Initialize() {
    AService::Initialize();
    // The list and the mutes are set up before any connection is made, so the first line received
    // already meets the filter.
    chatMessages_ = Rx::ReactiveCollection<ChatMessagePtr>();
    LoadPersonalMutes();

    Net::IChatApiService& api = *services_.ChatApi;
    connections_.push_back(api.ChatMessageReceived().Connect(
        [this](const std::shared_ptr<Api::ChatMessage>& message) { OnMessage(message); }));
    connections_.push_back(api.ChatMuteReceived().Connect([this](const std::shared_ptr<Api::ChatMute>& mute) {
        if (mute != nullptr) {
            OnChatMute(*mute);
        }
    }));
    connections_.push_back(api.ChatHistoryReceived().Connect(
        [this](const std::vector<std::shared_ptr<Api::ChatMessage>>& history) { OnHistory(history); }));
    connections_.push_back(api.ChatPlayerMessagesRemoveReceived().Connect(
        [this](const std::string& playerId) { RemovePlayerMessages(playerId); }));

    // Only a chat locked at start is unlocked by a level; the level delivers its current value at once.
    if (IsChatLevelLocked()) {
        DisposeWithService->Add(services_.Inventory->Level().Subscribe([this](int) { CheckUnlock(); }));
    }
    if (services_.WaitingFlows != nullptr) {
        // The lock gives null when no shared_ptr owns the service; the waiting flows are then
        // simply not told.
        if (std::shared_ptr<ChatService> self = weak_from_this().lock()) {
            services_.WaitingFlows->SetupChatViewModel(self);
        }
    }
    // The settings already known are applied by hand, as the event reports only later changes.
    SetGameConfig(api.ChatGameConfig());
    connections_.push_back(api.ChatGameConfigChanged().Connect(
        [this](const Net::ChatGameConfig&) { SetGameConfig(services_.ChatApi->ChatGameConfig()); }));
}

void ChatService::Dispose() {
    // Goes first, so no chat event can reach the list once it is disposed.
    connections_.clear();
    // The waiting flows outlive the room: they let go of its chat with it.
    if (services_.WaitingFlows != nullptr) {
        services_.WaitingFlows->SetupChatViewModel(nullptr);
    }
    chatMessages_.Dispose();
    AService::Dispose();
}

void ChatService::LoadPersonalMutes() {
    // From here on the optional holds a value, an empty set when nothing is stored. It is empty
    // only before Initialize, which is the case OnMessage and PersonallyMutePlayer test for.
    personallyMutedPlayers_ = PersonallyMutedPlayers{};
    std::optional<std::string> text;
    try {
        text = services_.KeyValueStorage->LoadText(PersonallyMutedPlayersKey);
        if (text) {
            personallyMutedPlayers_ = nlohmann::json::parse(*text).get<PersonallyMutedPlayers>();
        }
    } catch (const std::exception& error) {
        // A damaged record loses the mutes, never the chat: it starts empty and is written anew at the
        // next mute.
        Framework::Log::Warn(
            std::string("PersonalMute: the stored muted players cannot be read, starting with none: ") +
            error.what());
        personallyMutedPlayers_ = PersonallyMutedPlayers{};
    }
}

void ChatService::SetGameConfig(const Net::ChatGameConfig& config) {
    Framework::Log::Info(Core::Format("SetGameConfig: chatDelay={0}", config.ChatDelay));
    // Settings of another room are ignored. Outside a room the current id is none, which differs
    // from every id, so nothing is taken over then either.
    if (CurrentGameId() != config.GameId) {
        return;
    }
    currentChatGameConfig_ = config;
    gameConfigChanged_.Raise(currentChatGameConfig_);
}

std::optional<std::string> ChatService::CurrentGameId() const {
    const std::optional<Framework::ShowGameModel> room = services_.Application->CurrentRoomGame();
    if (!room) {
        return std::nullopt;
    }
    return room->GameId;
}

// Lets a moderator act from outside a room: with no current room, the request carries the id of
// the first listed game.
std::optional<std::string> ChatService::ModerationGameId() const {
    if (std::optional<std::string> current = CurrentGameId()) {
        return current;
    }
    const std::vector<Framework::ShowGameModel> games = services_.ShowApi->ShowGames();
    if (games.empty()) {
        return std::nullopt;
    }
    return games.front().GameId;
}

void ChatService::OnMessage(const ChatMessagePtr& message) {
    if (message == nullptr) {
        return;
    }
    // The rule for who can be muted comes first, so lines it exempts are shown even if their key
    // is in the stored set.
    if (Api::ChatMessageExtensions::CanBeMuted(*message, Framework::Config::PlayerId()) &&
        personallyMutedPlayers_ &&
        personallyMutedPlayers_->Contains(Api::ChatMessageExtensions::GetMuteKey(*message))) {
        return;
    }
    chatMessages_.Add(message);
    // One line comes in at a time, so removing one is enough. With a limit of 35, the 36th line
    // pushes out the line at index 0; watchers see the addition first and then the removal.
    if (chatMessages_.Count() > chatMessagesSaveLimit_) {
        chatMessages_.RemoveAt(0);
    }
}

void ChatService::OnHistory(const std::vector<std::shared_ptr<Api::ChatMessage>>& history) {
    // The history replaces the list but takes the same path as live lines, so nulls, personal
    // mutes and the limit apply to it too. Of 40 accepted lines with a limit of 35, the last 35
    // stay.
    chatMessages_.Clear();
    for (const std::shared_ptr<Api::ChatMessage>& message : history) {
        OnMessage(message);
    }
}

void ChatService::RemovePlayerMessages(const std::string& playerId) {
    // Runs backwards because RemoveAt shifts the later lines down. Going forwards, removing index
    // 1 would move the line at index 2 to 1 and the loop would step over it.
    for (int index = chatMessages_.Count() - 1; index >= 0; --index) {
        if (Api::ChatMessageExtensions::IsRemovedBy(*chatMessages_[index], playerId)) {
            chatMessages_.RemoveAt(index);
        }
    }
}

void ChatService::OnChatMute(const Api::ChatMute& mute) {
    const std::optional<Core::DateTime> until = Core::DateTime::TryParseIso(mute.muted_until());
    if (!until) {
        Framework::Log::Error("A chat mute with an unreadable end was ignored: \"" + mute.muted_until() +
                              "\"");
        return;
    }
    // Stored even when the end has passed, so the server can lift a running mute by sending an
    // earlier end. An unreadable end returns above and leaves the current mute as it was.
    mutedUntil_ = *until;
    // The pop-up tells each new mute that is still running; an ended mute or the same end again shows
    // nothing.
    if (!(*until > UtcNow()) || warnedMuteEnd_ == *until) {
        return;
    }
    // Remembers the end and not just that a warning was shown: the same end sent twice gives one
    // pop-up, while a later end gives another.
    warnedMuteEnd_ = *until;
    if (GenericPopUpViewModel != nullptr) {
        DisposeWithService->Add(
            GenericPopUpViewModel->ShowPlayerMutedPopUp(until->ToLocalTime()).Subscribe());
    }
}

bool ChatService::IsMuted() const {
    // The mute is over at the exact moment of its end, and no timer is involved: each call
    // compares anew.
    return mutedUntil_ > UtcNow();
}

int ChatService::ChatUnlockLvl() const {
    const std::shared_ptr<const Net::BaseClientConfig> config = services_.ApplicationApi->BaseClientConfig();
    // Without a config the unlock level counts as 0, so no level of 0 or more is locked.
    return config != nullptr ? config->ChatUnlockLevel : 0;
}

bool ChatService::IsChatLevelLocked() const {
    return services_.Inventory->Level().Value() < ChatUnlockLvl();
}

void ChatService::CheckUnlock() {
    // The config test is needed because a missing config reads as unlock level 0 and would look
    // like an unlock. The event is raised again at each later level delivered, so listeners must
    // accept repeats.
    if (services_.ApplicationApi->BaseClientConfig() != nullptr && !IsChatLevelLocked()) {
        chatIsUnlocked_.Raise();
    }
}

void ChatService::SendMessage(const std::string& text) {
    // The current room is required here, without the fallback that moderation has, since a line
    // belongs to the room the player is in.
    const std::optional<std::string> gameId = CurrentGameId();
    if (!gameId) {
        Framework::Log::Warn("The chat line was not sent: the player is in no room");
        return;
    }
    Api::ChatMessageRequest request;
    request.set_message(text);
    request.set_game_id(*gameId);
    services_.ChatApi->SendChatMessage(request);
    Framework::AnalyticsEvent::SendLimited(MessageSentAnalyticsLimit,
                                           Framework::AnalyticsHook::chat_message_sent);
    // Raised once the request is handed over, not when the server confirms it. The line is not
    // added to the list here; it shows up when the chat API delivers it.
    messageSent_.Raise();
}

void ChatService::MutePlayer(const std::string& playerId, bool isSilentMute) {
    const std::optional<std::string> gameId = ModerationGameId();
    if (!gameId) {
        Framework::Log::Warn("The mute of " + playerId + " was not sent: there is no room");
        return;
    }
    Api::MutePlayerRequest request;
    request.set_player_id(playerId);
    request.set_game_id(*gameId);
    request.set_is_silent_mute(isSilentMute);
    // The request carries the player's lines still in the list, in list order; lines already
    // dropped by the save limit are not among them.
    for (const ChatMessagePtr& message : chatMessages_) {
        if (message->player_id() == playerId) {
            request.add_player_chat_messages(message->message());
        }
    }
    // Success needs no handling, while a refusal is logged and passed to the views. The
    // subscription ends with the service, so the captured this stays valid.
    DisposeWithService->Add(services_.ChatApi->SendMutePlayerRequest(request).Subscribe(
        [](const auto&) {},
        [this, playerId](std::exception_ptr error) { OnModerationRefused(playerId, "mute", error); }, [] {}));
}

void ChatService::ClearPlayerMessages(const std::string& playerId) {
    // Tested before the room lookup, so a player whose lines cannot be removed causes neither a
    // request nor a log entry.
    if (!Api::ChatMessageExtensions::CanRemovePlayerMessages(playerId)) {
        return;
    }
    const std::optional<std::string> gameId = ModerationGameId();
    if (!gameId) {
        Framework::Log::Warn("The removal of " + playerId + "'s lines was not sent: there is no room");
        return;
    }
    Api::RemovePlayerMessagesRequest request;
    request.set_player_id(playerId);
    request.set_game_id(*gameId);
    DisposeWithService->Add(services_.ChatApi->RemovePlayerMessagesRequest(request).Subscribe(
        [](const auto&) {},
        [this, playerId](std::exception_ptr error) {
            OnModerationRefused(playerId, "removal of the lines", error);
        },
        [] {}));
}

void ChatService::OnModerationRefused(const std::string& playerId, const std::string& what,
                                      std::exception_ptr error) {
    Framework::Log::Error("The server refused the " + what + " of " + playerId, error);
    ModerationRefused().Raise(playerId);
}

// Acts on this device only and sends nothing to the server.
void ChatService::PersonallyMutePlayer(const Api::ChatMessage& message) {
    if (!personallyMutedPlayers_) {
        Framework::Log::Error("PersonalMute: Muted players list is null");
        return;
    }
    if (!Api::ChatMessageExtensions::CanBeMuted(message, Framework::Config::PlayerId())) {
        Framework::Log::Warn("PersonalMute: Can't mute admin or self!");
        return;
    }
    const std::string key = Api::ChatMessageExtensions::GetMuteKey(message);
    Framework::Log::Info("PersonalMute: mute player " + key);
    // The key joins the set before the old lines are removed, so a line arriving from now on is
    // filtered as well. The whole set is then stored, which makes the mute last beyond this room.
    personallyMutedPlayers_->Add(key);
    RemovePlayerMessages(key);
    services_.KeyValueStorage->Store(PersonallyMutedPlayersKey, personallyMutedPlayers_);
}

// A missing record and an unreadable one both give none, so callers treat either as no ban.
std::optional<Core::DateTime> ChatService::BanEnd() const {
    Engine::PreferencesStore& preferences = *services_.Preferences;
    if (!preferences.HasKey(ChatBanRecord::Key)) {
        return std::nullopt;
    }
    return ChatBanRecord::Read(preferences.GetString(ChatBanRecord::Key));
}

bool ChatService::IsBanned() {
    const std::optional<Core::DateTime> end = BanEnd();
    if (!end) {
        return false;
    }
    if (*end > LocalNow()) {
        return true;
    }
    // An ended ban is cleared by the first question about it, which is why this method is not
    // const. An end equal to the present moment counts as over.
    services_.Preferences->DeleteKey(ChatBanRecord::Key);
    return false;
}

void ChatService::SetIsBanned(bool banned) {
    if (banned) {
        // A new ban replaces a stored one instead of adding to it: set on 12/20/2026 at 18:30:00,
        // it is written as 12/21/2026 18:30:00.
        services_.Preferences->SetString(ChatBanRecord::Key, ChatBanRecord::Write(LocalNow().AddDays(1)));
    } else if (services_.Preferences->HasKey(ChatBanRecord::Key)) {
        services_.Preferences->DeleteKey(ChatBanRecord::Key);
    }
}

std::string ChatService::GetBanFinishDate() {
    const std::optional<Core::DateTime> end = BanEnd();
    if (!end) {
        return {};
    }
    // An ended record may still be stored until IsBanned deletes it, so a negative rest is raised
    // to zero and reads "00:00". Without a record the text is empty. Half a day left reads
    // "12:00", in hours and minutes.
    return ChatBanRecord::TimeLeftText(std::max(*end - LocalNow(), Core::TimeSpan()));
}

}  // namespace Tovak::Application
