/*
 * Groups a player-events list with two free-standing rows and an animator under one view. The
 * parts are separate components held by reference, and the view's own code only hides the two rows
 * on start; the list fills its rows itself.
 */
#pragma once

#include "apps/vandrel-host/views/chat/PlayerEventChatListView.h"
#include "apps/vandrel-host/views/chat/PlayerEventCustomItemViewsHolder.h"
#include "framework/views/ADisposableView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::HostApplication::Views {

// The player-events chat: its list, and the last and previous messages' rows, which it hides when it starts.
// Nothing feeds it yet.
class PlayerEventsChatView : public Framework::ADisposableView {
public:
    PlayerEventsChatView() = default;
    // Written by hand, so a field added to the class must be added here too, or a copy starts with
    // that field's default.
    PlayerEventsChatView(const PlayerEventsChatView& other)
        : ADisposableView(other),
          _eventList(other._eventList),
          _setAsFirstSibling(other._setAsFirstSibling),
          _lastMessage(other._lastMessage),
          _previousMessage(other._previousMessage),
          _lastMessageAnimation(other._lastMessageAnimation) {}

    Engine::Ref<PlayerEventChatListView> _eventList;
    // A plain value, so it is copied above but has no place in References, which lists the Ref
    // members.
    bool _setAsFirstSibling = false;
    Engine::Ref<PlayerEventCustomItemViewsHolder> _lastMessage;
    Engine::Ref<PlayerEventCustomItemViewsHolder> _previousMessage;
    Engine::Ref<Engine::Animator> _lastMessageAnimation;
    using Level = Di::Level<PlayerEventsChatView, Framework::ADisposableView>;
    using References =
        Engine::References<&PlayerEventsChatView::_eventList, &PlayerEventsChatView::_lastMessage,
                           &PlayerEventsChatView::_previousMessage,
                           &PlayerEventsChatView::_lastMessageAnimation>;

protected:
    void OnStart() override;
};

}  // namespace Tovak::HostApplication::Views
