#pragma once

#include <memory>

#include "framework/contracts/IUnlockablesService.h"
#include "framework/images/IImageViewModel.h"
#include "framework/list/ListAdapter.h"
#include "framework/list/ListData.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/References.h"
#include "room/views/chat/ChatItemModel.h"
#include "room/views/chat/ChatItemViewsHolder.h"

namespace Tovak::Application::Views {

// A chat's recycling list: rows made from the settings' row template and measured from their content (a
// row whose line changed is measured again), count changes keeping the scroll's velocity and not holding
// the end edge. The row type is the subclass's (MakeViewsHolder).
class ChatListView : public Framework::ListAdapter<ChatParams, ChatItemViewsHolder> {
public:
    using Model = std::shared_ptr<ChatItemModel>;

    using ListAdapter::ListAdapter;
    ChatListView(const ChatListView& other) : ListAdapter(other), _placeholder(other._placeholder) {}

    Engine::Ref<Engine::SceneObject> _placeholder;
    using Level = Di::Level<ChatListView>;
    using References = Engine::References<&ChatListView::_placeholder>;

    void Init(Di::Optional<Framework::IImageViewModel> imageViewModel,
              Di::Optional<Framework::IUnlockablesService> unlockablesService) {
        ImageViewModel = std::move(imageViewModel);
        UnlockablesService = std::move(unlockablesService);
    }
    using Injection = Di::Method<&ChatListView::Init>;

    std::shared_ptr<Framework::IImageViewModel> ImageViewModel;
    std::shared_ptr<Framework::IUnlockablesService> UnlockablesService;
    // Made when the list starts.
    std::unique_ptr<Framework::ListData<Model>> Data;

    int Count() const { return Data ? Data->Count() : 0; }
    // Inserts the line at the index; an insert at 2 or more follows it when the list shows its newest end.
    void AddItemAt(int index, ChatMessagePtr message);
    // Nothing on an empty list.
    void OnRemoveItemRequested(int index);
    void Clear();
    // Puts the row's middle at the viewport's middle at once; nothing out of range.
    void RequestSmoothScrollTo(int index);
    void SetAllModelsHavePendingSizeChange();

    void ChangeItemsCount(Framework::ItemCountChangeMode mode, int count, int index = 0, bool freezeEndEdge = false,
                          bool keepVelocity = false) override;

protected:
    void OnStart() override;
    void RebuildForViewportSize() override;
    std::unique_ptr<ChatItemViewsHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(ChatItemViewsHolder& holder) override;
    void OnItemIndexChangedDueInsertOrRemove(ChatItemViewsHolder& holder, int previousIndex, int newIndex,
                                             bool wasInsert) override;
    void OnItemSizeChangedBeforeTwinPass(ChatItemViewsHolder& holder) override;

    // A new holder of the list's row type, and what the list does with it once it is bound.
    virtual std::unique_ptr<ChatItemViewsHolder> MakeViewsHolder() = 0;
    virtual void OnViewsHolderCreated(ChatItemViewsHolder&) {}
};

}  // namespace Tovak::Application::Views
