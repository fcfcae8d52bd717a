#pragma once

#include <memory>
#include <string>

#include "framework/ADisposableService.h"
#include "net/ChatGameConfig.h"
#include "platform/di/Declarations.h"
#include "room/contracts/IChatService.h"
#include "room/contracts/IChatViewModel.h"

namespace Tovak::Core {
class Random;
}  // namespace Tovak::Core

namespace Tovak::Mock {

// A room chat without a server: only the player's own lines arrive, each shown at once as "Player" with a
// drawn place, level and picture, and the oldest line goes past 250. The player may always chat; the panel
// switches and the room's settings are passed on to whoever listens.
class MockChatService final : public Framework::ADisposableService,
                              public Application::IChatService,
                              public Application::IChatViewModel {
public:
    static constexpr int ChatMessagesSaveLimit = 250;
    using Interfaces = Di::Interfaces<Application::IChatService, Application::IChatViewModel>;

    // The scene's random source draws the places, levels and pictures.
    explicit MockChatService(std::shared_ptr<Core::Random> random) : random_(std::move(random)) {}

    void Dispose() override;

    void ShowChatPanel() override { chatStateChanged_.Raise(true); }
    void HideChatPanel() override { chatStateChanged_.Raise(false); }
    void SetGameConfig(const Net::ChatGameConfig& config) override;

    Core::Event<>& MessageSent() override { return messageSent_; }
    Core::Event<>& ChatIsUnlocked() override { return chatIsUnlocked_; }
    Core::Event<bool>& ChatStateChanged() override { return chatStateChanged_; }
    Core::Event<const Net::ChatGameConfig&>& GameConfigChanged() override { return gameConfigChanged_; }
    const Rx::ReactiveCollection<Application::ChatMessagePtr>& ChatMessages() const override {
        return messages_;
    }
    bool IsMuted() const override { return false; }
    bool IsBanned() override { return false; }
    int ChatUnlockLvl() const override { return 2; }
    bool IsChatInteracting() const override { return isChatInteracting_; }
    void SetIsChatInteracting(bool interacting) override { isChatInteracting_ = interacting; }
    Net::ChatGameConfig CurrentGameConfig() const override { return config_; }
    std::string GetBanFinishDate() override { return {}; }
    void SendMessage(const std::string& text) override;
    void MutePlayer(const std::string&, bool) override {}
    void PersonallyMutePlayer(const Api::ChatMessage&) override {}
    void ClearPlayerMessages(const std::string&) override {}
    bool IsChatLevelLocked() const override { return false; }

private:
    void Append(Application::ChatMessagePtr message);

    std::shared_ptr<Core::Random> random_;
    Rx::ReactiveCollection<Application::ChatMessagePtr> messages_;
    bool isChatInteracting_ = false;
    Net::ChatGameConfig config_;
    Core::Event<> messageSent_;
    Core::Event<> chatIsUnlocked_;
    Core::Event<bool> chatStateChanged_;
    Core::Event<const Net::ChatGameConfig&> gameConfigChanged_;
};

}  // namespace Tovak::Mock
