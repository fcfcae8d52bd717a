/*
 * Holds one inbox row as public fields for its builder to fill, and shows the same values to
 * readers through the const getters of the interface. The string getters return references into
 * the object, so they hold only as long as the row does.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "social/contracts/IInboxMessage.h"

namespace Tovak::Application {

// A message as the inbox builds it: plain fields, and the actions of its button in the order they were
// added.
class InboxMessage final : public IInboxMessage {
public:
    std::string messageId;
    InboxMessageType messageType = InboxMessageType::Direct;
    // A row with false here adds one to the inbox's unread count; a click sets it unless the row
    // is removed instead.
    bool read = false;
    bool deleteAfterRead = false;
    bool closeInboxAfterAction = true;
    bool addToBegin = false;
    std::string textureName;
    std::string title;
    std::string message;
    std::string buttonName;
    bool buttonSprite = false;
    int levelRequired = 0;
    // Empty for a row without an expiry. Setting it starts no timer: InboxService does that
    // separately.
    std::optional<Core::DateTime> expireAt;
    // Left empty, it makes OnClick() return a null function, so a caller has to test the result
    // before calling it.
    std::vector<std::function<void()>> onClick;

    const std::string& MessageId() const override { return messageId; }
    InboxMessageType MessageType() const override { return messageType; }
    bool Read() const override { return read; }
    bool DeleteAfterRead() const override { return deleteAfterRead; }
    bool CloseInboxAfterAction() const override { return closeInboxAfterAction; }
    bool AddToBegin() const override { return addToBegin; }
    const std::string& TextureName() const override { return textureName; }
    const std::string& Title() const override { return title; }
    const std::string& Message() const override { return message; }
    const std::string& ButtonName() const override { return buttonName; }
    bool ButtonSprite() const override { return buttonSprite; }
    int LevelRequired() const override { return levelRequired; }
    std::optional<Core::DateTime> ExpireAt() const override { return expireAt; }
    std::function<void()> OnClick() const override;
};

}  // namespace Tovak::Application
