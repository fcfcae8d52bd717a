/*
 * Fills one place with a figure built from the template of the shown rarity. SetState stores the
 * art, item and set entry and then runs SetRarity, which replaces the figure, gives it the stored
 * data and moves its accessories to the anchors. A later SetRarity call reuses the stored data.
 * Taps travel separately, from the button through OnButtonClick to the callback, which gets the
 * stored item.
 */
#include "collections/views/CollectionItemHolderView.h"

#include <utility>

#include "collections/views/CollectionItemView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/CollectionData.pb.h"
#include "protocol/common/CollectionItem.pb.h"

namespace Tovak::Application::Views {

void CollectionItemHolderView::OnStart() {
    if (Engine::Button* button = _button.Get()) {
        // The handler checks this reference before the call, so a click that arrives after the
        // component is gone does nothing.
        Engine::Ref<CollectionItemHolderView> self(this);
        (void)button->OnClick().Add([self] {
            if (self) {
                self->OnButtonClick();
            }
        });
    }
}

void CollectionItemHolderView::SetState(std::shared_ptr<const CollectionSpriteCollectionItemData> data,
                                        std::shared_ptr<const Api::CollectionItem> item,
                                        Api::CollectionItemRarity rarity,
                                        std::shared_ptr<const Api::CollectionData> collectionData) {
    _data = std::move(data);
    _collectionItem = std::move(item);
    _collectionData = std::move(collectionData);
    // Runs last because it builds the figure from the three fields stored above.
    SetRarity(rarity);
}

void CollectionItemHolderView::SetRarity(Api::CollectionItemRarity rarity) {
    if (CollectionItemView* old = _itemView.Get()) {
        old->Object().DestroyImmediate();
    }
    // Cleared before the early returns, so ItemView() gives null when no new figure could be made.
    _itemView = nullptr;
    const std::shared_ptr<Engine::SceneTemplate>& source = rarity == Api::rarity_gold     ? _goldItem
                                                           : rarity == Api::rarity_silver ? _silverItem
                                                                                          : _plainItem;
    Engine::RectTransform* parent = _itemTransform.Get();
    if (source == nullptr || parent == nullptr) {
        return;
    }
    auto made = source->Instantiate(&parent->Object(), [](Di::ISceneObject&) {});
    Engine::SceneObject* object = Engine::SceneObject::From(made.get());
    CollectionItemView* figure = object != nullptr ? object->GetComponent<CollectionItemView>() : nullptr;
    if (figure == nullptr) {
        return;
    }
    figure->SetState(_data, _collectionItem.get(), rarity, _collectionData.get());
    // The inverse of the place's scale keeps marker and badge at their template size: at a scale
    // of 0.5 they are multiplied by 2, and 0.5 * 2 = 1. A zero scale uses 1 to avoid dividing by
    // zero.
    const Engine::Vector3 scale = parent->LocalScale();
    const Engine::Vector3 marker =
        _unkownTransform ? _unkownTransform->Position() : figure->Object().Transform().Position();
    const Engine::Vector3 count = _countTransform ? _countTransform->Position() : marker;
    if (_unkownTransform || _countTransform) {
        figure->CenterAccessories(marker, count,
                                  {scale.x != 0 ? 1 / scale.x : 1, scale.y != 0 ? 1 / scale.y : 1, 0});
    }
    _itemView = figure;
}

void CollectionItemHolderView::SetOnClick(OnClick onClick) {
    _onClick = std::move(onClick);
    if (Engine::Button* button = _button.Get()) {
        button->SetInteractable(static_cast<bool>(_onClick));
    }
}

void CollectionItemHolderView::OnButtonClick() {
    if (_onClick && _collectionItem != nullptr) {
        _onClick(*_collectionItem);
    }
}

}  // namespace Tovak::Application::Views
