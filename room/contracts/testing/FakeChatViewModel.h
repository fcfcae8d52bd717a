/*
 * Stands in for both sides of the chat, the view model and the service, with one object, so that
 * code holding either interface works on the same state. Queries return the public fields, the
 * event getters hand out the fields the test raises, and commands are written down. The fields are
 * independent of each other: sending, muting or clearing changes neither messages nor the flags,
 * and no command raises an event.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/CompositeFormat.h"
#include "protocol/ChatMessageExtensions.h"
#include "room/contracts/IChatService.h"
#include "room/contracts/IChatViewModel.h"

namespace Tovak::Application {

// Keeps each message sent in `sent` and records the other calls as lines ("MutePlayer(p-1, true)",
// "PersonallyMutePlayer(botLucky)", "ClearPlayerMessages(p-1)", "ShowChatPanel", "SetGameConfig(7, 3)") in
// calls. The lines, flags and settings are the test's to set; the events are the test's to raise.
class FakeChatViewModel final : public IChatViewModel, public IChatService {
public:
    Core::Event<>& MessageSent() override { return messageSent; }
    Core::Event<>& ChatIsUnlocked() override { return chatIsUnlocked; }
    Core::Event<bool>& ChatStateChanged() override { return chatStateChanged; }
    Core::Event<const Net::ChatGameConfig&>& GameConfigChanged() override { return gameConfigChanged; }
    const Rx::ReactiveCollection<ChatMessagePtr>& ChatMessages() const override { return messages; }
    bool IsMuted() const override { return muted; }
    bool IsBanned() override { return banned; }
    int ChatUnlockLvl() const override { return unlockLevel; }
    bool IsChatInteracting() const override { return interacting; }
    // The only setter that changes what a query returns; it leaves no line in calls.
    void SetIsChatInteracting(bool value) override { interacting = value; }
    Net::ChatGameConfig CurrentGameConfig() const override { return config; }
    std::string GetBanFinishDate() override { return banFinishDate; }
    void SendMessage(const std::string& text) override { sent.push_back(text); }
    void MutePlayer(const std::string& playerId, bool isSilentMute) override {
        calls.push_back("MutePlayer(" + playerId + ", " + (isSilentMute ? "true" : "false") + ")");
    }
    void PersonallyMutePlayer(const Api::ChatMessage& message) override {
        // The line holds the key GetMuteKey derives from the message, where MutePlayer writes the
        // id it is given.
        calls.push_back("PersonallyMutePlayer(" + Api::ChatMessageExtensions::GetMuteKey(message) + ")");
    }
    void ClearPlayerMessages(const std::string& playerId) override {
        calls.push_back("ClearPlayerMessages(" + playerId + ")");
    }
    // Not worked out from unlockLevel: a test that wants a locked chat sets both to agree.
    bool IsChatLevelLocked() const override { return levelLocked; }

    void ShowChatPanel() override { calls.emplace_back("ShowChatPanel"); }
    void HideChatPanel() override { calls.emplace_back("HideChatPanel"); }
    // Only the game id and delay reach the line; config is left alone, so CurrentGameConfig still
    // returns what the test put there.
    void SetGameConfig(const Net::ChatGameConfig& value) override {
        calls.push_back(Core::Format("SetGameConfig({0}, {1})", value.GameId, value.ChatDelay));
    }

    Core::Event<> messageSent;
    Core::Event<> chatIsUnlocked;
    Core::Event<bool> chatStateChanged;
    Core::Event<const Net::ChatGameConfig&> gameConfigChanged;
    Rx::ReactiveCollection<ChatMessagePtr> messages;
    bool muted = false;
    bool banned = false;
    int unlockLevel = 0;
    bool interacting = false;
    bool levelLocked = false;
    Net::ChatGameConfig config;
    std::string banFinishDate;
    std::vector<std::string> sent;
    std::vector<std::string> calls;
};

}  // namespace Tovak::Application
