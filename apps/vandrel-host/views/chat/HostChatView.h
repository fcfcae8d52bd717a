#pragma once

#include "apps/vandrel-host/views/chat/HostChatListView.h"
#include "apps/vandrel-host/views/chat/HostPlayerInfoView.h"
#include "room/views/chat/AChatView.h"

namespace Tovak::HostApplication::Views {

// The room's chat as the host reads it on air, never folded away. One class serves two lists: the main
// chat (chat lines; a row's tap opens the player panel) and the newcomers list (join lines; a tap marks the
// newcomer as called out on air, told to analytics once per marking).
class HostChatView final : public Application::Views::AChatView<HostChatListView, HostChatItemViewsHolder> {
public:
    // The message types of a line (the wire's MessageType).
    static constexpr int ChatMessageType = 0;
    static constexpr int PlayerJoinedMessageType = 1;

    HostChatView() = default;
    HostChatView(const HostChatView& other)
        : AChatView(other),
          _playerInfoView(other._playerInfoView),
          _receiveMessageType(other._receiveMessageType) {}

    // Absent in the newcomers list.
    Engine::Ref<HostPlayerInfoView> _playerInfoView;
    int _receiveMessageType = ChatMessageType;
    using Level = Di::Level<HostChatView, Application::Views::AChatViewBase>;
    using References = Engine::References<&HostChatView::_playerInfoView>;

    void OnItemClicked(HostChatItemViewsHolder& row);

protected:
    void OnStart() override;
    void OnNewMessage(const Application::ChatMessagePtr& message) override;
    void HideChatPanel() override {}
    void ShowChatPanel() override {}
};

}  // namespace Tovak::HostApplication::Views
