#pragma once

#include <memory>
#include <string>

#include "collections/contracts/ICollectionsService.h"
#include "framework/ui/BubbleMessageView.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Application {

// The bubble that names an animal caught on a bingo buddy's card: "<name>!" (the name shown as it is) for
// the bubble's show time, beside the animal's picture from its collection's art (the template's icon
// without one).
class CollectionBubbleMessageView : public Framework::BubbleMessageView {
public:
    Engine::Ref<Engine::SpriteRenderer> _icon;
    using Level = Di::Level<CollectionBubbleMessageView, Framework::BubbleMessageView>;
    using References = Engine::References<&CollectionBubbleMessageView::_icon>;

    void Init(std::shared_ptr<ICollectionsService> collectionsService) {
        collectionsService_ = std::move(collectionsService);
    }
    using Injection = Di::Method<&CollectionBubbleMessageView::Init>;

    // Shows the item of a loaded collection with its caught picture once the collection's art is known;
    // nothing for an item no loaded collection holds. A failed load of the art is logged and the name
    // still shows.
    void ShowItem(const std::string& collectionItemId);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<ICollectionsService> collectionsService_;
    // The running look-up of the item's collection; a new show replaces it.
    Engine::NotCopied<Rx::Disposable> lookup_;
};

}  // namespace Tovak::Application
