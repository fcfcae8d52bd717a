#pragma once

#include <string>

#include "framework/AService.h"
#include "platform/core/Random.h"
#include "platform/di/Declarations.h"
#include "room/contracts/IChatService.h"
#include "room/contracts/IChatViewModel.h"

namespace Tovak::SlotClient {

// The chat of a stand-alone slot-room scene: it keeps the lines sent here and those it makes up (the newest
// ChatMessagesSaveLimit), shows and hides the panel by its events, and reaches no server.
class MockChatService final : public Framework::AService,
                              public Application::IChatService,
                              public Application::IChatViewModel {
public:
    using Interfaces = Di::Interfaces<Application::IChatService, Application::IChatViewModel>;
    static constexpr int ChatMessagesSaveLimit = 250;

    void ShowChatPanel() override { chatStateChanged_.Raise(true); }
    void HideChatPanel() override { chatStateChanged_.Raise(false); }
    void SetGameConfig(const Net::ChatGameConfig& config) override;

    Core::Event<>& MessageSent() override { return messageSent_; }
    Core::Event<>& ChatIsUnlocked() override { return chatIsUnlocked_; }
    Core::Event<bool>& ChatStateChanged() override { return chatStateChanged_; }
    Core::Event<const Net::ChatGameConfig&>& GameConfigChanged() override { return gameConfigChanged_; }
    const Rx::ReactiveCollection<Application::ChatMessagePtr>& ChatMessages() const override {
        return _chatMessages;
    }
    bool IsMuted() const override { return false; }
    bool IsBanned() override { return false; }
    int ChatUnlockLvl() const override { return 2; }
    bool IsChatInteracting() const override { return isChatInteracting_; }
    void SetIsChatInteracting(bool interacting) override { isChatInteracting_ = interacting; }
    Net::ChatGameConfig CurrentGameConfig() const override { return _currentGameConfig; }
    std::string GetBanFinishDate() override { return {}; }
    // Adds a line of the player ("Player", place 0 to 15), then raises MessageSent.
    void SendMessage(const std::string& text) override;
    void MutePlayer(const std::string& /*playerId*/, bool /*isSilentMute*/) override {}
    void PersonallyMutePlayer(const Api::ChatMessage& /*message*/) override {}
    void ClearPlayerMessages(const std::string& /*playerId*/) override {}
    // Not supported: throws.
    bool IsChatLevelLocked() const override;

    // Made-up lines for the scene: count of them, or one (a timer's tick).
    void EmulateChatHistory(int count);
    void EmulateChatMessageTimer(std::int64_t tick);
    void Seed(std::uint64_t seed) { random_.Reseed(seed); }

private:
    void Add(Application::ChatMessagePtr message);
    Application::ChatMessagePtr MadeUpMessage();

    Rx::ReactiveCollection<Application::ChatMessagePtr> _chatMessages;
    Net::ChatGameConfig _currentGameConfig;
    bool isChatInteracting_ = false;
    Core::Event<> messageSent_;
    Core::Event<> chatIsUnlocked_;
    Core::Event<bool> chatStateChanged_;
    Core::Event<const Net::ChatGameConfig&> gameConfigChanged_;
    Core::Random random_;
};

}  // namespace Tovak::SlotClient
