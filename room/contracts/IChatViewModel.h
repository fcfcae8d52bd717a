#pragma once

#include <memory>
#include <string>

#include "net/ChatGameConfig.h"
#include "platform/core/Event.h"
#include "platform/rx/ReactiveCollection.h"

namespace Tovak::Api {
class ChatMessage;
}  // namespace Tovak::Api

namespace Tovak::Application {

using ChatMessagePtr = std::shared_ptr<const Api::ChatMessage>;

// The room's chat as its views see it: the lines (oldest first), the player's mute, ban and level lock,
// sending, and the personal and moderator mutes.
class IChatViewModel {
public:
    virtual ~IChatViewModel() = default;

    virtual Core::Event<>& MessageSent() = 0;
    // The player's level reached the chat's unlock level.
    virtual Core::Event<>& ChatIsUnlocked() = 0;
    // True: show the chat panel; false: hide it.
    virtual Core::Event<bool>& ChatStateChanged() = 0;
    virtual Core::Event<const Net::ChatGameConfig&>& GameConfigChanged() = 0;
    virtual const Rx::ReactiveCollection<ChatMessagePtr>& ChatMessages() const = 0;
    // The server's mute of the player has not ended yet.
    virtual bool IsMuted() const = 0;
    virtual bool IsBanned() = 0;
    virtual int ChatUnlockLvl() const = 0;
    virtual bool IsChatInteracting() const = 0;
    virtual void SetIsChatInteracting(bool interacting) = 0;
    virtual Net::ChatGameConfig CurrentGameConfig() const = 0;
    // The ban's time left, "mm:ss" under an hour, else "HH:mm"; empty without a readable ban.
    virtual std::string GetBanFinishDate() = 0;
    // Posts the line to the current room's chat; it shows when the room sends it back.
    virtual void SendMessage(const std::string& text) = 0;
    // Asks the server to mute the player in the room (moderators).
    virtual void MutePlayer(const std::string& playerId, bool isSilentMute) = 0;
    // Hides the sender's lines on this device, now and in later visits.
    virtual void PersonallyMutePlayer(const Api::ChatMessage& message) = 0;
    // Asks the server to remove the player's lines (moderators).
    virtual void ClearPlayerMessages(const std::string& playerId) = 0;
    virtual bool IsChatLevelLocked() const = 0;
    // Raised with the player's id when the server refused a mute or a removal of that player's lines (the
    // server decides who may moderate). A chat model that sends no moderation never raises it.
    virtual Core::Event<const std::string&>& ModerationRefused() { return moderationRefused_; }

private:
    Core::Event<const std::string&> moderationRefused_;
};

}  // namespace Tovak::Application
