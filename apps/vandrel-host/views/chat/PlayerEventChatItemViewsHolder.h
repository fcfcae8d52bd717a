#pragma once

#include <string>
#include <string_view>

#include "platform/engine/ui/Image.h"
#include "room/views/chat/ChatItemViewsHolder.h"

namespace Tovak::HostApplication::Views {

// A player-events row: the room chat's row with its level badge and its name tag in the event's colour.
class PlayerEventChatItemViewsHolder final : public Application::Views::GameChatItemViewsHolder {
public:
    static constexpr const char* LevelBackPath = "GRP_Avatar/bg_level";
    static constexpr const char* DefaultColor = "white";

    // The colour as given when it is #RRGGBB, #RRGGBBAA or a colour name; otherwise white. Only these forms
    // reach the row's markup.
    static std::string AcceptedColor(std::string_view htmlColor);

    void CollectViews() override;
    // Tints the level badge and keeps the colour for the name tag.
    void SetBackgroundColor(std::string_view htmlColor);
    const std::string& Color() const { return _color; }

    Engine::Ref<Engine::Image> _levelBackImage;

protected:
    void SetDataInternal(const Api::ChatMessage& message) override;

private:
    std::string _color = DefaultColor;
};

}  // namespace Tovak::HostApplication::Views
