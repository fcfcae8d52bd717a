#include "collections/contracts/views/CollectionBubbleMessageView.h"

#include "protocol/common.pb.h"

namespace Tovak::Application {

void CollectionBubbleMessageView::ShowItem(const std::string& collectionItemId,
                                           const std::string& collectionId) {
    if (!_collectionsService || collectionId.empty()) {
        return;
    }
    _lookup->Dispose();
    Engine::Ref<CollectionBubbleMessageView> self(this);
    *_lookup =
        _collectionsService->GetCollectionById(collectionId)
            .Subscribe([self, collectionItemId](const std::shared_ptr<const Api::Collection>& collection) {
                if (!self || !collection) {
                    return;
                }
                for (const Api::CollectionItem& item : collection->items()) {
                    if (item.collection_item_id() == collectionItemId) {
                        self->ShowMessage(item.name() + "!");
                        return;
                    }
                }
            });
}

void CollectionBubbleMessageView::OnDestroy() {
    _lookup->Dispose();
    BubbleMessageView::OnDestroy();
}

}  // namespace Tovak::Application
