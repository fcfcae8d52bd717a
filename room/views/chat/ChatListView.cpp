/*
 * Keeps the chat's models and ties them to the rows of the list adapter. Adding a line inserts a
 * model and, if the reader stands at the newest end, scrolls to it. A model's HasPendingSizeChange
 * mark drives measuring: new models carry it, a reset or a new viewport size sets it on all,
 * UpdateViewsHolder schedules a measure for it, and the size callback clears it.
 */
#include "room/views/chat/ChatListView.h"

#include "platform/engine/ui/widgets/ScrollRect.h"
#include "platform/engine/ui/widgets/Scrollbar.h"

namespace Tovak::Application::Views {
namespace {

// The scrollbar's value below which the list counts as standing at its newest end.
constexpr float AtNewestEnd = 0.05f;

}  // namespace

void ChatListView::OnStart() {
    // Created before the base starts, since UpdateViewsHolder reads Data without a check. Until
    // then adding, removing and clearing do nothing.
    Data = std::make_unique<Framework::ListData<Model>>(*this, true);
    ListAdapter::OnStart();
    if (Engine::SceneObject* placeholder = _placeholder.Get()) {
        placeholder->SetActive(false);
    }
}

void ChatListView::AddItemAt(int index, ChatMessagePtr message) {
    if (!Data) {
        return;
    }
    Data->InsertOne(index, std::make_shared<ChatItemModel>(std::move(message)));
    if (index < 2 || Data->Empty()) {
        return;
    }
    const Engine::ScrollRect* scroll = GetScrollRect();
    const Engine::Scrollbar* bar = scroll != nullptr ? scroll->VerticalScrollbar() : nullptr;
    // A reader who has scrolled back is left in place: at a bar value of 0.3 nothing moves, at
    // 0.02 the list follows. A bar of full size follows too, whatever its value.
    if (bar != nullptr && (bar->Size() >= 1 || bar->Value() < AtNewestEnd)) {
        RequestSmoothScrollTo(index);
    }
}

void ChatListView::OnRemoveItemRequested(int index) {
    if (Data && !Data->Empty()) {
        Data->RemoveOne(index);
    }
}

void ChatListView::Clear() {
    if (Data && !Data->Empty()) {
        Data->Clear();
    }
}

void ChatListView::RequestSmoothScrollTo(int index) {
    if (index >= 0 && index < Count()) {
        ScrollTo(index, 0.5f, 0.5f);
    }
}

void ChatListView::SetAllModelsHavePendingSizeChange() {
    if (!Data) {
        return;
    }
    for (const Model& model : Data->List()) {
        model->HasPendingSizeChange = true;
    }
}

void ChatListView::ChangeItemsCount(Framework::ItemCountChangeMode mode, int count, int index, bool freezeEndEdge,
                                    bool keepVelocity) {
    if (mode == Framework::ItemCountChangeMode::Reset) {
        // Marked before the base call, so that rows it fills again find the mark and are measured.
        SetAllModelsHavePendingSizeChange();
    }
    ListAdapter::ChangeItemsCount(mode, count, index, freezeEndEdge, keepVelocity);
}

void ChatListView::RebuildForViewportSize() {
    SetAllModelsHavePendingSizeChange();
    ListAdapter::RebuildForViewportSize();
}

std::unique_ptr<ChatItemViewsHolder> ChatListView::CreateViewsHolder(int itemIndex) {
    std::unique_ptr<ChatItemViewsHolder> holder = MakeViewsHolder();
    // The services and the name width go in before the row is built from its prefab, as
    // CollectViews uses the services. The hook comes last, because GameChatListBase connects to a
    // button that CollectViews finds.
    holder->Init(ImageViewModel, UnlockablesService);
    holder->NameWidth = Parameters().nameWidth;
    holder = MakeHolderFromPrefab(itemIndex, std::move(holder));
    OnViewsHolderCreated(*holder);
    return holder;
}

void ChatListView::UpdateViewsHolder(ChatItemViewsHolder& holder) {
    const Model& model = (*Data)[holder.ItemIndex];
    holder.UpdateFromModel(model);
    if (model->HasPendingSizeChange) {
        ScheduleMeasure(holder);
    }
}

void ChatListView::OnItemIndexChangedDueInsertOrRemove(ChatItemViewsHolder& holder, int, int newIndex, bool) {
    if (!Data || newIndex < 0 || newIndex >= Data->Count()) {
        return;
    }
    const Model& model = (*Data)[newIndex];
    // A row whose index alone has moved keeps its content and size; only one that now stands for
    // another model is filled and measured.
    if (model != holder.Model()) {
        holder.UpdateTitleByItemIndex(model);
        ScheduleMeasure(holder);
    }
}

void ChatListView::OnItemSizeChangedBeforeTwinPass(ChatItemViewsHolder& holder) {
    if (const Model& model = holder.Model()) {
        model->HasPendingSizeChange = false;
    }
}

}  // namespace Tovak::Application::Views
