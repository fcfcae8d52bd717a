/*
 * Fills the bubble in two steps: the item's id leads to its collection, then that collection's art
 * is loaded and the picture and name are set together. The art may arrive late, so the running
 * look-up is held and can be stopped. A failed load goes on as null art, which skips the picture
 * but not the name.
 */
#include "collections/contracts/views/CollectionBubbleMessageView.h"

#include "collections/contracts/CollectionSpriteCollectionItemData.h"
#include "framework/logging/Log.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/common/Collection.pb.h"

namespace Tovak::Application {

void CollectionBubbleMessageView::ShowItem(const std::string& collectionItemId) {
    if (!collectionsService_) {
        return;
    }
    const std::string collectionId = collectionsService_->FindCollectionIdByItemId(collectionItemId);
    if (collectionId.empty()) {
        return;
    }
    // Stopped before the new load starts, so a late answer for an earlier item can't overwrite
    // this one.
    lookup_->Dispose();
    using Art = std::shared_ptr<const CollectionSpriteCollectionItemData>;
    // The callback checks this reference first, as the view may be destroyed before the art
    // arrives.
    Engine::Ref<CollectionBubbleMessageView> self(this);
    std::shared_ptr<ICollectionsService> service = collectionsService_;
    *lookup_ = service->LoadCollectionData(collectionId, false)
                   .Catch([](std::exception_ptr error) {
                       Framework::Log::Error(error);
                       return Rx::Observable<>::Return(Art());
                   })
                   .Subscribe([self, service, collectionItemId](const Art& art) {
                       if (!self) {
                           return;
                       }
                       if (art && self->_icon) {
                           if (std::shared_ptr<Engine::Sprite> picture =
                                   art->GetCollectedSVGImageById(collectionItemId)) {
                               self->_icon->SetSprite(std::move(picture));
                           }
                       }
                       if (const auto item = service->FindItemByItemId(collectionItemId)) {
                           // Escaped so that markup characters in a name are shown, not
                           // interpreted.
                           self->ShowMessage(Engine::RichText::Escape(item->name()) + "!");
                       }
                   });
}

void CollectionBubbleMessageView::OnDestroy() {
    lookup_->Dispose();
    BubbleMessageView::OnDestroy();
    if (_icon) {
        _icon->SetSprite(nullptr);
    }
}

}  // namespace Tovak::Application
