#pragma once

#include "framework/ui/ButtonLongPressListener.h"
#include "platform/engine/math/Color.h"
#include "room/views/chat/ChatItemViewsHolder.h"

namespace Tovak::Application::Views {

// The host-mode chat's row: the lines of players at level 5 or below in yellow, and a long press.
class HostModeChatItemViewsHolder : public GameChatItemViewsHolder {
public:
    static constexpr int NewcomerLevel = 5;

    void CollectViews() override;

    Engine::Ref<Framework::ButtonLongPressListener> LongPressButton;

protected:
    void SetDataInternal(const Api::ChatMessage& message) override;

private:
    Engine::Color _messageTextInitColor;
    Engine::Color _playerLevelTextInitColor;
};

// A newcomer of the host's room: the name alone, no line.
class NewcomersChatItemViewsHolder : public GameChatItemViewsHolder {
public:
    void CollectViews() override;

protected:
    void SetDataInternal(const Api::ChatMessage& message) override;

private:
    Engine::Color _messageTextInitColor;
    Engine::Color _playerLevelTextInitColor;
};

}  // namespace Tovak::Application::Views
