#pragma once

#include <functional>
#include <memory>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Api {
class CollectionData;
class CollectionItem;
enum CollectionItemRarity : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Button;
class RectTransform;
class SceneTemplate;
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class CollectionSpriteCollectionItemData;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

class CollectionItemView;

// One place of a set's layout: it makes the figure of the shown rarity from that rarity's template, keeps
// the figure's marker and badge at its anchors, and hands a tap on it to the click callback (none: not
// tappable).
class CollectionItemHolderView : public Engine::Component {
public:
    using OnClick = std::function<void(const Api::CollectionItem&)>;

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::RectTransform> _itemTransform;
    Engine::Ref<Engine::Transform> _unkownTransform;
    Engine::Ref<Engine::Transform> _countTransform;
    std::shared_ptr<Engine::SceneTemplate> _plainItem;
    std::shared_ptr<Engine::SceneTemplate> _silverItem;
    std::shared_ptr<Engine::SceneTemplate> _goldItem;

    using Level = Di::Level<CollectionItemHolderView>;
    using References =
        Engine::References<&CollectionItemHolderView::_button, &CollectionItemHolderView::_itemTransform,
                           &CollectionItemHolderView::_unkownTransform,
                           &CollectionItemHolderView::_countTransform>;

    // Null art, item or entry: the place shows a never-seen figure.
    void SetState(std::shared_ptr<const CollectionSpriteCollectionItemData> data,
                  std::shared_ptr<const Api::CollectionItem> item, Api::CollectionItemRarity rarity,
                  std::shared_ptr<const Api::CollectionData> collectionData);
    void SetRarity(Api::CollectionItemRarity rarity);
    void SetOnClick(OnClick onClick);
    void OnButtonClick();

    CollectionItemView* ItemView() const { return _itemView.Get(); }
    const Api::CollectionItem* Item() const { return _collectionItem.get(); }

protected:
    void OnStart() override;

private:
    std::shared_ptr<const CollectionSpriteCollectionItemData> _data;
    std::shared_ptr<const Api::CollectionData> _collectionData;
    std::shared_ptr<const Api::CollectionItem> _collectionItem;
    Engine::Ref<CollectionItemView> _itemView;
    OnClick _onClick;
};

}  // namespace Tovak::Application::Views
