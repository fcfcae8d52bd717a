#include "apps/vandrel-host/views/chat/HostChatListView.h"

#include "platform/engine/ui/widgets/ScrollRect.h"
#include "platform/engine/ui/widgets/Scrollbar.h"

namespace Tovak::HostApplication::Views {
namespace {

// The scrollbar's value below which the list counts as standing at its newest end, as the room's lists
// count it.
constexpr float AtNewestEnd = 0.05f;

}  // namespace

void HostChatListView::FollowLastLine() {
    const Engine::ScrollRect* scroll = GetScrollRect();
    const Engine::Scrollbar* bar = scroll != nullptr ? scroll->VerticalScrollbar() : nullptr;
    if (Count() > 0 && bar != nullptr && (bar->Size() >= 1 || bar->Value() < AtNewestEnd)) {
        RequestSmoothScrollTo(Count() - 1);
    }
}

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
