/*
 * Runs the host's chat and the list of newcomers beside it. Both views subscribe in OnStart and
 * disconnect when destroyed. In the chat, a long press on a row leads to a confirmation pop-up,
 * and only confirming it asks the view model to clear that player's messages. The newcomers view
 * turns each join notification into a chat message without text, so the chat's row code can
 * display it.
 */
#include "room/views/chat/HostModeChatView.h"

#include "framework/Config.h"
#include "framework/popups/PopUpTextView.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/ChatMessageExtensions.h"
#include "protocol/common/ChatMessage.pb.h"
#include "protocol/common/PlayerJoinedNotification.pb.h"

namespace Tovak::Application::Views {

void HostModeChatView::OnStart() {
    AChatViewBase::OnStart();
    if (HostModeChatListView* list = ChatList()) {
        auto connection = std::make_shared<Core::EventConnection>(
            list->ItemLongPressed().Connect([this](const ChatMessagePtr& message) { OnItemLongPressed(message); }));
        // The handler captures this view, so it must be disconnected before the view is gone.
        DisposeOnDestroy().Add(Rx::Disposable::Create([connection] { connection->Disconnect(); }));
    }
}

void HostModeChatView::OnNewMessage(const ChatMessagePtr& message) {
    // Null is tested first because IsBot takes the message by reference; bots' lines never reach
    // the base view.
    if (message == nullptr || Api::ChatMessageExtensions::IsBot(*message)) {
        return;
    }
    AChatViewBase::OnNewMessage(message);
}

void HostModeChatView::OnItemLongPressed(const ChatMessagePtr& message) {
    Framework::GenericPopUpView* popUp = _playerClearPopUp.Get();
    if (popUp == nullptr || message == nullptr) {
        return;
    }
    if (Framework::PopUpTextView* text = popUp->Text.Get()) {
        text->SetDescription("Are you sure you want to clear messages for <b>" +
                             Engine::RichText::Escape(message->name()) + "</b>?");
    }
    // The id and the view model are copied into the handler, since the confirmation comes after
    // this method has returned and the row may show another message by then.
    const std::string playerId = message->player_id();
    std::shared_ptr<IChatViewModel> chat = _chatViewModel;
    popUp->SetDoOnConfirm([chat, playerId] {
        if (chat != nullptr) {
            chat->ClearPlayerMessages(playerId);
        }
    });
    popUp->Open();
}

void NewcomersView::OnStart() {
    ADisposableView::OnStart();
    if (_hostApiService == nullptr) {
        return;
    }
    auto connection = std::make_shared<Core::EventConnection>(_hostApiService->PlayerJoined().Connect(
        [this](const std::shared_ptr<Api::PlayerJoinedNotification>& joined) {
            if (joined != nullptr) {
                OnPlayerJoined(*joined);
            }
        }));
    DisposeOnDestroy().Add(Rx::Disposable::Create([connection] { connection->Disconnect(); }));
}

void NewcomersView::OnPlayerJoined(const Api::PlayerJoinedNotification& notification) {
    const Api::PlayerProfile& profile = notification.player_profile();
    NewcomersListView* list = _newcomersList.Get();
    // The local player's own join adds no line.
    if (list == nullptr || profile.id() == Framework::Config::PlayerId()) {
        return;
    }
    auto line = std::make_shared<Api::ChatMessage>();
    line->set_player_id(profile.id());
    line->set_name(profile.name());
    line->set_player_level(profile.level());
    line->set_frame(profile.frame());
    line->set_profile_image(profile.profile_image_uri());
    line->set_nameplate(profile.nameplate());
    // Index 0 puts the latest arrival at the top.
    list->AddItemAt(0, line);
}

}  // namespace Tovak::Application::Views
