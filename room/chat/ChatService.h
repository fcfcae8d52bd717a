#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/AService.h"
#include "platform/core/DateTime.h"
#include "room/chat/PersonallyMutedPlayers.h"
#include "room/contracts/IChatService.h"
#include "room/contracts/IChatViewModel.h"

namespace Tovak::Api {
class ChatMute;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class PreferencesStore;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class IApplicationService;
class IInventoryViewModel;
class IKeyValueStorage;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IApplicationApiService;
class IChatApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class IShowApiService;
class IWaitingFlowsService;

struct ChatServiceDependencies {
    std::shared_ptr<Net::IChatApiService> ChatApi;
    std::shared_ptr<IShowApiService> ShowApi;
    std::shared_ptr<Net::IApplicationApiService> ApplicationApi;
    std::shared_ptr<Framework::IApplicationService> Application;
    std::shared_ptr<Framework::IInventoryViewModel> Inventory;
    // May be null.
    std::shared_ptr<IWaitingFlowsService> WaitingFlows;
    std::shared_ptr<Framework::IKeyValueStorage> KeyValueStorage;
    std::shared_ptr<Engine::PreferencesStore> Preferences;
};

// The chat of the room the player is in: the lines the room sends (the join's history replacing them, the
// oldest dropped past the save limit), the personal mutes kept on the device, the server's mute of the
// player, the ban record, the room's chat settings, the unlock level, and the moderator requests. One per
// room scene, made shared (it hands itself to the waiting flows until it is disposed). Main thread only.
class ChatService final : public Framework::AService,
                          public IChatService,
                          public IChatViewModel,
                          public std::enable_shared_from_this<ChatService> {
public:
    static constexpr int DefaultSaveLimit = 35;
    static constexpr int HostApplicationSaveLimit = 2000;
    static constexpr const char* PersonallyMutedPlayersKey = "PersonallyMutedPlayers";
    static constexpr int MessageSentAnalyticsLimit = 50;

    explicit ChatService(ChatServiceDependencies services, int chatMessagesSaveLimit = DefaultSaveLimit);

    void Initialize() override;
    void Dispose() override;

    // IChatService
    void ShowChatPanel() override { chatStateChanged_.Raise(true); }
    void HideChatPanel() override { chatStateChanged_.Raise(false); }
    void SetGameConfig(const Net::ChatGameConfig& config) override;

    // IChatViewModel
    Core::Event<>& MessageSent() override { return messageSent_; }
    Core::Event<>& ChatIsUnlocked() override { return chatIsUnlocked_; }
    Core::Event<bool>& ChatStateChanged() override { return chatStateChanged_; }
    Core::Event<const Net::ChatGameConfig&>& GameConfigChanged() override { return gameConfigChanged_; }
    const Rx::ReactiveCollection<ChatMessagePtr>& ChatMessages() const override { return chatMessages_; }
    bool IsMuted() const override;
    bool IsBanned() override;
    int ChatUnlockLvl() const override;
    bool IsChatInteracting() const override { return isChatInteracting_; }
    void SetIsChatInteracting(bool interacting) override { isChatInteracting_ = interacting; }
    Net::ChatGameConfig CurrentGameConfig() const override { return currentChatGameConfig_; }
    std::string GetBanFinishDate() override;
    void SendMessage(const std::string& text) override;
    void MutePlayer(const std::string& playerId, bool isSilentMute) override;
    void PersonallyMutePlayer(const Api::ChatMessage& message) override;
    void ClearPlayerMessages(const std::string& playerId) override;
    bool IsChatLevelLocked() const override;

    // True records a ban of one day from now; false deletes the record.
    void SetIsBanned(bool banned);
    Core::DateTime GetMuteFinishDate() const { return mutedUntil_; }

private:
    void LoadPersonalMutes();
    void OnMessage(const ChatMessagePtr& message);
    void OnHistory(const std::vector<std::shared_ptr<Api::ChatMessage>>& history);
    void RemovePlayerMessages(const std::string& playerId);
    void OnChatMute(const Api::ChatMute& mute);
    // Logs the refused request ("mute", "removal of the lines") and tells the views.
    void OnModerationRefused(const std::string& playerId, const std::string& what, std::exception_ptr error);
    void CheckUnlock();
    std::optional<std::string> CurrentGameId() const;
    // The current room's game id, else the first listed room's; none when there is neither.
    std::optional<std::string> ModerationGameId() const;
    // The stored ban end, none when absent or unreadable.
    std::optional<Core::DateTime> BanEnd() const;

    ChatServiceDependencies services_;
    int chatMessagesSaveLimit_;
    Core::Event<> messageSent_;
    Core::Event<> chatIsUnlocked_;
    Core::Event<bool> chatStateChanged_;
    Core::Event<const Net::ChatGameConfig&> gameConfigChanged_;
    Core::DateTime mutedUntil_;
    // The last server-mute end the pop-up was shown for.
    std::optional<Core::DateTime> warnedMuteEnd_;
    std::optional<PersonallyMutedPlayers> personallyMutedPlayers_;
    Net::ChatGameConfig currentChatGameConfig_;
    Rx::ReactiveCollection<ChatMessagePtr> chatMessages_;
    bool isChatInteracting_ = false;
    std::vector<Core::EventConnection> connections_;
};

}  // namespace Tovak::Application
