#pragma once

#include "apps/vandrel-host/views/HostBotLooks.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Image.h"
#include "room/views/chat/ChatItemViewsHolder.h"

namespace Tovak::HostApplication::Views {

// One row of the host's chat: bot lines in the bots' ink (HostBotLooks) with the avatar's own face in a white
// frame, newcomers' names (at or below the newcomers' threshold, HostInfoView::Settings) in yellow with a
// yellow level badge, join lines as their text alone, and a selection highlight that the newcomers list
// toggles. A line without a level shows no level badge.
class HostChatItemViewsHolder : public Application::Views::GameChatItemViewsHolder {
public:
    static constexpr Engine::Color NewcomerBadgeColor = Engine::Color(1, 0.92156863f, 0.015686275f, 1);
    static constexpr Engine::Color DefaultBotMessageColor = HostBotLooks::Ink;

    void CollectViews() override;

    bool IsSelected() const { return _isSelected; }
    // Also shows or hides the highlight.
    void SetIsSelected(bool selected);

    Engine::Ref<Engine::SceneObject> _selectedState;
    Engine::Ref<Engine::Image> _levelBackImage;
    // The level badge's number ("GRP_Avatar/GRP_Level").
    Engine::Ref<Engine::SceneObject> _levelGroup;
    Engine::Color _botMessageColor = DefaultBotMessageColor;

protected:
    void SetDataInternal(const Api::ChatMessage& message) override;

private:
    void SetBotLooks();
    void ShowLevelBadge(bool shown);

    Engine::Color _messageTextInitColor;
    Engine::Color _playerLevelTextInitColor;
    Engine::Color _avatarImageInitColor;
    bool _isSelected = false;
};

}  // namespace Tovak::HostApplication::Views
