#pragma once

#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "room/views/chat/AGameChatListView.h"
#include "room/views/chat/HostModeChatItemViewsHolder.h"

namespace Tovak::Application::Views {

// The host-mode chat's list: a long press on a row raises ItemLongPressed, and the click that ends it is
// swallowed; the next tap on any row raises ItemClicked again.
class HostModeChatListView final : public AGameChatListView<HostModeChatItemViewsHolder> {
public:
    using AGameChatListView::AGameChatListView;

    Core::Event<const ChatMessagePtr&>& ItemLongPressed() { return *itemLongPressed_; }

protected:
    void OnViewsHolderCreated(ChatItemViewsHolder& holder) override;

private:
    Engine::NotCopied<Core::Event<const ChatMessagePtr&>> itemLongPressed_;
    // A long press happened and the click that ends it is still to come; one for the whole list.
    bool _longPress = false;
};

// The newcomers of the host's room, newest first.
class NewcomersListView final : public AGameChatListView<NewcomersChatItemViewsHolder> {
public:
    using AGameChatListView::AGameChatListView;
};

}  // namespace Tovak::Application::Views
