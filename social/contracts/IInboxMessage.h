#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace Tovak::Application {

class IInboxMessage;

// What a tile of the inbox shows; the message fills it (IInboxMessage::SetData).
class IInboxTile {
public:
    virtual ~IInboxTile() = default;
    virtual void Reset() = 0;
    virtual void SetMessage(const IInboxMessage& message) = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void SetRead(bool read) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    // The button runs the message's action.
    virtual void SetButton(std::function<void()> onClick) = 0;
    virtual void SetButtonText(const std::string& text) = 0;
    virtual void SetExpireAt(Core::DateTime expireAt) = 0;
};

// The kinds of operator messages, as the wire's PlayerMessageType numbers them; reward messages and
// emergency messages are listed as direct ones.
enum class InboxMessageType {
    Direct = 0,
    HostCameo = 1,
    News = 2,
    Announcement = 3,
    Maintenance = 4,
    GoodsGiveaway = 5,
    CashGiveaway = 6,
    Emergency = 7,
};

// One message of the inbox: a pending reward or an operators' message. The inbox owns it; views read it.
class IInboxMessage {
public:
    virtual ~IInboxMessage() = default;

    virtual const std::string& MessageId() const = 0;
    virtual InboxMessageType MessageType() const = 0;
    virtual bool Read() const = 0;
    virtual bool DeleteAfterRead() const = 0;
    virtual bool CloseInboxAfterAction() const = 0;
    virtual bool AddToBegin() const = 0;
    // A built-in icon's name, an image address (any text with "/") or a host id.
    virtual const std::string& TextureName() const = 0;
    // A message with a title is shown on the large tile, which has no button.
    virtual const std::string& Title() const = 0;
    virtual const std::string& Message() const = 0;
    // Empty: no button.
    virtual const std::string& ButtonName() const = 0;
    virtual bool ButtonSprite() const = 0;
    // The player level the button needs; 0 when the message is not locked.
    virtual int LevelRequired() const = 0;
    virtual std::optional<Core::DateTime> ExpireAt() const = 0;
    // The message's actions, run in the order they were added; a copy that a tile may keep after the
    // message has left the list. Null when the message has none.
    virtual std::function<void()> OnClick() const = 0;

    void SetData(IInboxTile& tile) const;
};

}  // namespace Tovak::Application
