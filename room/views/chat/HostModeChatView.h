#pragma once

#include <memory>

#include "framework/popups/GenericPopUpView.h"
#include "framework/views/ADisposableView.h"
#include "net/IHostApiService.h"
#include "room/views/chat/AChatView.h"
#include "room/views/chat/HostModeChatListView.h"

namespace Tovak::Api {
class PlayerJoinedNotification;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

// The room chat as a host streaming from the phone sees it: no bots, newcomers' lines in yellow, and a
// long press on a row that asks, through a confirmation, to clear the sender's lines.
class HostModeChatView final : public AChatView<HostModeChatListView, HostModeChatItemViewsHolder> {
public:
    HostModeChatView() = default;
    HostModeChatView(const HostModeChatView& other) : AChatView(other), _playerClearPopUp(other._playerClearPopUp) {}

    Engine::Ref<Framework::GenericPopUpView> _playerClearPopUp;
    using Level = Di::Level<HostModeChatView, AChatViewBase>;
    using References = Engine::References<&HostModeChatView::_playerClearPopUp>;

    void OnItemLongPressed(const ChatMessagePtr& message);

protected:
    void OnStart() override;
    void OnNewMessage(const ChatMessagePtr& message) override;
};

// The players joining the host's room, newest first; the player's own join is left out.
class NewcomersView : public Framework::ADisposableView {
public:
    NewcomersView() = default;
    NewcomersView(const NewcomersView& other) : ADisposableView(other), _newcomersList(other._newcomersList) {}

    Engine::Ref<NewcomersListView> _newcomersList;
    using Level = Di::Level<NewcomersView, Framework::ADisposableView>;
    using References = Engine::References<&NewcomersView::_newcomersList>;

    void Init(Di::Optional<Net::IHostApiService> hostApiService) { _hostApiService = std::move(hostApiService); }
    using Injection = Di::Method<&NewcomersView::Init>;

    void OnPlayerJoined(const Api::PlayerJoinedNotification& notification);

protected:
    void OnStart() override;

private:
    std::shared_ptr<Net::IHostApiService> _hostApiService;
};

}  // namespace Tovak::Application::Views
