#include "apps/vandrel-host/views/chat/HostChatListView.h"

namespace Tovak::HostApplication::Views {

void HostChatListView::OnViewsHolderCreated(Application::Views::ChatItemViewsHolder& holder) {
    auto& row = static_cast<HostChatItemViewsHolder&>(holder);
    if (Engine::Button* button = row.ClickButton.Get()) {
        row.KeepConnection(button->OnClick().Connect([this, &row] {
            if (row.Message() != nullptr) {
                itemClicked_->Raise(row);
            }
        }));
    }
}

}  // namespace Tovak::HostApplication::Views
