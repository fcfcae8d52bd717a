#include "apps/vandrel-host/views/chat/HostChatView.h"

#include <memory>

#include "framework/analytics/AnalyticsDataKeys.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "protocol/common/ChatMessage.pb.h"

namespace Tovak::HostApplication::Views {

void HostChatView::OnStart() {
    AChatViewBase::OnStart();
    if (HostChatListView* list = ChatList()) {
        auto connection = std::make_shared<Core::EventConnection>(
            list->ItemClicked().Connect([this](HostChatItemViewsHolder& row) { OnItemClicked(row); }));
        DisposeOnDestroy().Add(Rx::Disposable::Create([connection] { connection->Disconnect(); }));
    }
    if (HostPlayerInfoView* panel = _playerInfoView.Get()) {
        panel->Hide();
    }
}

void HostChatView::OnNewMessage(const Application::ChatMessagePtr& message) {
    if (message == nullptr || static_cast<int>(message->message_type()) != _receiveMessageType) {
        return;
    }
    HostChatListView* list = ChatList();
    const int before = list != nullptr ? list->Count() : 0;
    AChatViewBase::OnNewMessage(message);
    // The list follows a line added at its third place or later while it shows its newest end; a second
    // line would stay under the fold of a list with room for one (the newcomers'), and every later one with
    // it. The second line, added at the end, is followed the same way.
    if (list != nullptr && before == 1 && list->Count() == 2 &&
        list->Data->List().back()->Message() == message) {
        list->FollowLastLine();
    }
}

void HostChatView::OnItemClicked(HostChatItemViewsHolder& row) {
    const Application::ChatMessagePtr& message = row.Message();
    if (message == nullptr) {
        return;
    }
    if (HostPlayerInfoView* panel = _playerInfoView.Get()) {
        panel->Open(message->name(), message->player_level(), message->player_id(), message->message());
        panel->SetIcon(message->profile_image());
        return;
    }
    row.SetIsSelected(!row.IsSelected());
    if (row.IsSelected()) {
        Framework::AnalyticsEvent::Send(
            Framework::AnalyticsHook::newcomer_called_out,
            Framework::AnalyticsData{
                {std::string(Framework::AnalyticsDataKeys::CalledNewcomerId), message->player_id()}});
    }
}

}  // namespace Tovak::HostApplication::Views
