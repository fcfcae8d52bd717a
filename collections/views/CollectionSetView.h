#pragma once

#include <memory>
#include <vector>

#include "collections/views/CollectionItemHolderView.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Api {
class Collection;
enum CollectionItemRarity : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// A set's layout: its places in layout order, filled with the collection's animals in the art's display
// order, and the objects shown only for silver or for gold.
class CollectionSetView : public Engine::Component {
public:
    std::vector<Engine::Ref<CollectionItemHolderView>> _itemHolders;
    std::vector<Engine::Ref<Engine::SceneObject>> _silverObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> _goldObjects;

    using Level = Di::Level<CollectionSetView>;
    using References =
        Engine::References<&CollectionSetView::_itemHolders, &CollectionSetView::_silverObjects,
                           &CollectionSetView::_goldObjects>;

    void SetData(std::shared_ptr<const Api::Collection> collection,
                 std::shared_ptr<const CollectionSpriteCollectionItemData> data);
    void SetRarity(Api::CollectionItemRarity rarity);
    void SetFrame(Api::CollectionItemRarity rarity);
    void FillItems(const std::shared_ptr<const Api::Collection>& collection,
                   Api::CollectionItemRarity rarity);
    void SetOnItemClick(const CollectionItemHolderView::OnClick& onClick);

private:
    std::shared_ptr<const CollectionSpriteCollectionItemData> _collectionData;
    std::shared_ptr<const Api::Collection> _collection;
};

}  // namespace Tovak::Application::Views
