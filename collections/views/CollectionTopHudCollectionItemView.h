#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class Collection;
enum CollectionItemRarity : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Image;
class SceneObject;
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class CollectionSpriteCollectionItemData;
class ICollectionsService;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

class CollectionItemView;

// The top bar's row of slots: one animal of the collection in flight per place, in the art's order, each
// with its caught count. Places 0 to 4 form the first row; a collection of up to 10 animals leaves place 5
// empty so that its second five sit under the first. Main thread only.
class CollectionTopHudCollectionItemView : public Engine::Component {
public:
    static constexpr int FirstRowPlaces = 5;
    // Above this many animals the slots fill from place 5 on.
    static constexpr int SecondRowShiftBelow = 11;

    Engine::Ref<Engine::Image> _collectionName;
    std::vector<Engine::Ref<Engine::Transform>> _petHolders;

    using Level = Di::Level<CollectionTopHudCollectionItemView>;
    using References = Engine::References<&CollectionTopHudCollectionItemView::_collectionName,
                                          &CollectionTopHudCollectionItemView::_petHolders>;

    // Loads the collection's art and fills the slots in the rarity; one value once they are filled.
    Rx::Observable<Rx::Unit> SetData(std::shared_ptr<ICollectionsService> collectionsService,
                                     std::shared_ptr<const Api::Collection> collection,
                                     Api::CollectionItemRarity rarity);
    // The first slot of the item counts one more, resp. shows one less.
    void AddItem(const std::string& itemId);
    void SubtractItem(const std::string& itemId);
    // Null when no slot shows the item.
    CollectionItemView* GetItemById(const std::string& itemId) const;
    void ClearItems();
    void ClearSpriteData();
    // The place of the item at the index.
    static int GetHolderIndex(const Api::Collection& collection, int currentItemIndex);
    // The rarity's top-bar figure made under the parent; null without a template.
    CollectionItemView* GetPrefab(Api::CollectionItemRarity rarity, Engine::SceneObject& parent) const;

    const std::vector<Engine::Ref<CollectionItemView>>& Items() const { return *_items; }

protected:
    void OnDestroy() override;

private:
    void SetupHud(const std::shared_ptr<const Api::Collection>& collection, Api::CollectionItemRarity rarity);

    Engine::NotCopied<std::vector<Engine::Ref<CollectionItemView>>> _items;
    std::shared_ptr<const CollectionSpriteCollectionItemData> _collectionsData;
    std::shared_ptr<ICollectionsService> _collectionsService;
};

}  // namespace Tovak::Application::Views
