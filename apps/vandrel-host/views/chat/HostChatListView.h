#pragma once

#include "apps/vandrel-host/views/chat/HostChatItemViewsHolder.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "room/views/chat/AGameChatListView.h"

namespace Tovak::HostApplication::Views {

// The host chat's list: a tap on a row raises ItemClicked with the row itself (the newcomers list marks it).
class HostChatListView final : public Application::Views::AGameChatListView<HostChatItemViewsHolder> {
public:
    using AGameChatListView::AGameChatListView;

    Core::Event<HostChatItemViewsHolder&>& ItemClicked() { return *itemClicked_; }
    // Puts the last line in sight when the list stood at its newest end (its scrollbar shows that everything
    // fit or that it stood at the end), as AddItemAt does for a line added at the third place or later.
    void FollowLastLine();

protected:
    void OnViewsHolderCreated(Application::Views::ChatItemViewsHolder& holder) override;

private:
    Engine::NotCopied<Core::Event<HostChatItemViewsHolder&>> itemClicked_;
};

}  // namespace Tovak::HostApplication::Views
