/*
 * Fills the rows of two chat lists, the host's chat and its newcomers, by writing rich text into
 * the labels. CollectViews has to run before the first SetDataInternal: it records the labels'
 * starting colours, which each fill puts back before SetSenderLooks is applied.
 */
#include "room/views/chat/HostModeChatItemViewsHolder.h"

#include "platform/engine/ui/RichText.h"
#include "protocol/common/ChatMessage.pb.h"

namespace Tovak::Application::Views {

void HostModeChatItemViewsHolder::CollectViews() {
    GameChatItemViewsHolder::CollectViews();
    LongPressButton = Root()->Object().GetComponent<Framework::ButtonLongPressListener>();
    if (MessageText) {
        _messageTextInitColor = MessageText->Color();
    }
    if (PlayerLevelText) {
        _playerLevelTextInitColor = PlayerLevelText->Color();
    }
}

void HostModeChatItemViewsHolder::SetDataInternal(const Api::ChatMessage& message) {
    if (MessageText) {
        MessageText->SetColor(_messageTextInitColor);
    }
    if (PlayerLevelText) {
        PlayerLevelText->SetColor(_playerLevelTextInitColor);
    }
    const std::string name = FittedSenderName(message);
    // Escaped so that tags typed by a player show as plain characters instead of styling the row.
    const std::string text = Engine::RichText::Escape(message.message());
    if (MessageText) {
        // Appends to what the label already holds. The limit is inclusive: a sender at level 5
        // gets name and text in yellow, one at level 6 keeps the label's own colour.
        MessageText->SetText(MessageText->Text() +
                             (message.player_level() <= NewcomerLevel
                                  ? "<b><color=yellow>" + name + ":</color></b> <color=yellow>" + text + "</color>"
                                  : "<b>" + name + ":</b> " + text));
    }
    if (NameText) {
        NameText->SetText(NameText->Text() + "<b>" + name + ":</b>");
    }
    SetSenderLooks(message);
}

void NewcomersChatItemViewsHolder::CollectViews() {
    GameChatItemViewsHolder::CollectViews();
    if (MessageText) {
        _messageTextInitColor = MessageText->Color();
    }
    if (PlayerLevelText) {
        _playerLevelTextInitColor = PlayerLevelText->Color();
    }
}

void NewcomersChatItemViewsHolder::SetDataInternal(const Api::ChatMessage& message) {
    if (MessageText) {
        MessageText->SetColor(_messageTextInitColor);
        // Emptied because this row shows no line; the name below is still appended to its label.
        MessageText->SetText("");
    }
    if (PlayerLevelText) {
        PlayerLevelText->SetColor(_playerLevelTextInitColor);
    }
    if (NameText) {
        NameText->SetText(NameText->Text() + "<b>" + FittedSenderName(message) + "</b>");
    }
    SetSenderLooks(message);
}

}  // namespace Tovak::Application::Views
