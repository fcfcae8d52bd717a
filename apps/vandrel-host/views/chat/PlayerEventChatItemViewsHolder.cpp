/*
 * Builds a player-events row on top of the room chat's row. A colour passes AcceptedColor once,
 * then tints the level badge and is written into the name's markup when the row is filled, so
 * SetBackgroundColor has to come before the fill.
 */
#include "apps/vandrel-host/views/chat/PlayerEventChatItemViewsHolder.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/math/Color.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/common/ChatMessage.pb.h"

namespace Tovak::HostApplication::Views {

std::string PlayerEventChatItemViewsHolder::AcceptedColor(std::string_view htmlColor) {
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    // Seven characters are # and six digits, nine add the alpha. "#FF8800" can pass, while "#F80"
    // fails on length and "red>" on its last character, and both give white. The parse then
    // rejects bad digits and unknown names.
    const bool hex =
        !htmlColor.empty() && htmlColor.front() == '#' && (htmlColor.size() == 7 || htmlColor.size() == 9);
    const bool name = !htmlColor.empty() && std::all_of(htmlColor.begin(), htmlColor.end(), isLetter);
    if ((hex || name) && Engine::Color::TryParseHtml(htmlColor)) {
        return std::string(htmlColor);
    }
    return DefaultColor;
}

void PlayerEventChatItemViewsHolder::CollectViews() {
    GameChatItemViewsHolder::CollectViews();
    if (Engine::SceneObject* back = Root()->Object().Find(LevelBackPath)) {
        _levelBackImage = back->GetComponent<Engine::Image>();
    }
}

void PlayerEventChatItemViewsHolder::SetBackgroundColor(std::string_view htmlColor) {
    _color = AcceptedColor(htmlColor);
    if (Engine::Image* badge = _levelBackImage.Get()) {
        badge->SetColor(Engine::Color::TryParseHtml(_color).value_or(Engine::Color::White()));
    }
}

void PlayerEventChatItemViewsHolder::SetDataInternal(const Api::ChatMessage& message) {
    // Appends to the text already there. With "#FF8800" the name is wrapped in <color=#FF8800><b>;
    // the message is escaped, so tags typed by a player show as text.
    if (MessageText) {
        MessageText->SetText(MessageText->Text() + "<color=" + _color + "><b>" + FittedSenderName(message) +
                             ":</b></color> " + Engine::RichText::Escape(message.message()));
    }
    SetSenderLooks(message);
}

}  // namespace Tovak::HostApplication::Views
