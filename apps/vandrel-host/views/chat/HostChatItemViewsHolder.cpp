/*
 * Fills one chat row from a message and undoes what the row's previous message left on it.
 * CollectViews finds the parts by path and notes their starting colours; SetDataInternal puts
 * these back, then takes one of three routes: a join line, a bot's line or a player's line. Parts
 * that were not found stay null and their steps are skipped.
 */
#include "apps/vandrel-host/views/chat/HostChatItemViewsHolder.h"

#include <string>

#include "apps/vandrel-host/views/info/HostInfoView.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/ChatMessageExtensions.h"
#include "protocol/common/ChatMessage.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::HostApplication::Views {

// The base class collects its parts first, since the colours read below come from them. They must
// be read before the first message is shown, as a bot's line recolours the message text.
void HostChatItemViewsHolder::CollectViews() {
    GameChatItemViewsHolder::CollectViews();
    Engine::SceneObject& root = Root()->Object();
    if (Engine::SceneObject* badge = root.Find("GRP_Avatar/bg_level")) {
        _levelBackImage = badge->GetComponent<Engine::Image>();
    }
    _levelGroup = root.Find("GRP_Avatar/GRP_Level");
    if (Engine::SceneObject* highlight = root.Find("TMP_Name/Nameplate_1")) {
        _selectedState = highlight;
        // The row template leaves the highlight active, so it is hidden here.
        SetIsSelected(false);
    }
    if (MessageText) {
        _messageTextInitColor = MessageText->Color();
    }
    if (PlayerLevelText) {
        _playerLevelTextInitColor = PlayerLevelText->Color();
    }
    if (_avatar && _avatar->_avatarImage) {
        _avatarImageInitColor = _avatar->_avatarImage->Color();
    }
}

// The flag is kept even on a row without a highlight, so IsSelected still answers.
void HostChatItemViewsHolder::SetIsSelected(bool selected) {
    _isSelected = selected;
    if (Engine::SceneObject* highlight = _selectedState.Get()) {
        highlight->SetActive(selected);
    }
}

void HostChatItemViewsHolder::SetDataInternal(const Api::ChatMessage& message) {
    if (_avatar && _avatar->_avatarImage) {
        _avatar->_avatarImage->SetColor(_avatarImageInitColor);
    }
    ShowLevelBadge(message.player_level() > 0);
    if (PlayerLevelText) {
        PlayerLevelText->SetColor(_playerLevelTextInitColor);
    }
    // Escaped because the labels read rich text: tags typed by a sender show as plain characters,
    // while the tags added below take effect.
    const std::string text = Engine::RichText::Escape(message.message());
    if (message.message_type() == Api::player_joined_message) {
        if (MessageText) {
            MessageText->SetColor(_messageTextInitColor);
            MessageText->SetText(text);
        }
        if (NameText) {
            NameText->SetText(text);
        }
        SetIsSelected(false);
        // The name line holds the whole join text: no nameplate behind it.
        SetFrame(message.frame(), message.unlockable_frame());
        SetNameplate(Api::None);
        SetIcon(message.profile_image());
        return;
    }
    const std::string name = FittedSenderName(message);
    if (Api::ChatMessageExtensions::IsBot(message)) {
        if (MessageText) {
            MessageText->SetColor(_botMessageColor);
            // Adds to the text already in the label, where the join line replaces it. The label
            // must therefore hold no more than this message's own lead-in at this point, or a
            // reused row would pile up lines.
            MessageText->SetText(MessageText->Text() + "<b>" + name + ":</b> " + text);
        }
        // The level's number keeps its own colour so that it reads on the badge.
        if (Engine::Image* badge = _levelBackImage.Get()) {
            badge->SetColor(_botMessageColor);
        }
        if (NameText) {
            NameText->SetText(NameText->Text() + "<b>" + name + ":</b>");
        }
        SetBotLooks();
        return;
    }
    // The threshold itself counts: with a threshold of 5, level 5 is a newcomer and level 6 is
    // not. A player at level 0 gets the yellow name too, though the badge is hidden.
    const bool newcomer = message.player_level() <= HostInfoView::Settings::LowLevelPlayer();
    if (MessageText) {
        MessageText->SetColor(_messageTextInitColor);
        MessageText->SetText(
            MessageText->Text() +
            (newcomer ? "<b><color=yellow>" + name + ":</color></b> " : "<b>" + name + ":</b> ") + text);
    }
    if (Engine::Image* badge = _levelBackImage.Get()) {
        badge->SetColor(newcomer ? NewcomerBadgeColor : Engine::Color::White());
    }
    if (NameText) {
        NameText->SetText(NameText->Text() + "<b>" + name + ":</b>");
    }
    SetSenderLooks(message);
}

// Stands in for SetSenderLooks on a bot's line: frame, nameplate and icon are all set, so none of
// them stays from the row's last sender.
void HostChatItemViewsHolder::SetBotLooks() {
    SetFrame(Api::PlayerFrameWhite, 0);
    SetNameplate(Api::None);
    ReleaseIconHandle();
    // The avatar's own face, as a player without a picture has.
    SetIcon(std::shared_ptr<Engine::Sprite>());
}

// Badge and number are separate objects side by side, so hiding one would leave the other showing.
void HostChatItemViewsHolder::ShowLevelBadge(bool shown) {
    if (Engine::Image* badge = _levelBackImage.Get()) {
        badge->Object().SetActive(shown);
    }
    if (Engine::SceneObject* level = _levelGroup.Get()) {
        level->SetActive(shown);
    }
}

}  // namespace Tovak::HostApplication::Views
