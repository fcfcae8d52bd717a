/*
 * Fills the confirmation pop-up in two passes. SetData first creates the figure for the rarity and
 * shows it without art, so the pop-up has content at once, then loads the art of the item's
 * collection and shows the figure again with it. Both passes go through ShowFigure, which also
 * sets the name. The load in progress is held by the view, so a new SetData replaces it and
 * closing ends it.
 */
#include "collections/eggs/views/WildEggConfirmationPopupView.h"

#include <exception>
#include <utility>

#include "collections/contracts/CollectionSpriteCollectionItemData.h"
#include "collections/contracts/CollectionSpriteCollectionsData.h"
#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/common/CollectionItem.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views::WildEgg {

void WildEggConfirmationPopupView::Init(std::shared_ptr<ICollectionsService> collectionsService) {
    _collectionsService = std::move(collectionsService);
}

void WildEggConfirmationPopupView::SetData(std::shared_ptr<const SpriteItemData> /*spriteItemData*/,
                                           const Api::CollectionItem& item, Api::CollectionItemRarity rarity,
                                           std::shared_ptr<const CollectionData> /*collectionData*/) {
    // The old figure goes at once, so a repeated call does not leave two figures under the root.
    if (CollectionItemView* old = _figure.Get()) {
        old->Object().DestroyImmediate();
    }
    _figure = nullptr;
    const auto general = _collectionsService != nullptr ? _collectionsService->GeneralData() : nullptr;
    const auto source = general != nullptr ? general->GetPetPrefab(rarity) : nullptr;
    // Without a prefab or a root the figure stays null, and the name alone is shown.
    if (source != nullptr && _collectionItemRoot) {
        auto made = source->Instantiate(_collectionItemRoot.Get(), [](Di::ISceneObject&) {});
        if (Engine::SceneObject* object = Engine::SceneObject::From(made.get())) {
            _figure = object->GetComponent<CollectionItemView>();
        }
    }
    CollectionItemView* figure = _figure.Get();
    ShowFigure(nullptr, item, rarity);
    // The callers hand no art: the figure's collection's art is loaded here.
    const std::string collectionId =
        _collectionsService != nullptr
            ? _collectionsService->FindCollectionIdByItemId(item.collection_item_id())
            : std::string();
    // Art is of use only to a figure, and it can be found only by a collection id.
    if (figure == nullptr || collectionId.empty()) {
        return;
    }
    Engine::Ref<WildEggConfirmationPopupView> self(this);
    // The item came by reference and may be gone when the art arrives, so the callback keeps its
    // own copy.
    auto held = std::make_shared<Api::CollectionItem>(item);
    // Replaces a load still running for an earlier item, so that its art cannot land on the new
    // figure.
    _loading->Set(
        _collectionsService->LoadCollectionData(collectionId, true)
            .Subscribe(
                [self, held, rarity](const std::shared_ptr<const CollectionSpriteCollectionItemData>& art) {
                    if (self) {
                        // The view keeps a share of the art until it is destroyed or other art
                        // replaces it.
                        self->_art = art;
                        self->ShowFigure(art, *held, rarity);
                    }
                },
                [](std::exception_ptr error) { Framework::Log::Error(error); }));
}

void WildEggConfirmationPopupView::ShowFigure(std::shared_ptr<const CollectionSpriteCollectionItemData> art,
                                              const Api::CollectionItem& item,
                                              Api::CollectionItemRarity rarity) {
    CollectionItemView* figure = _figure.Get();
    if (figure != nullptr) {
        figure->SetState(std::move(art), &item, rarity);
        figure->SetCounterActive(false);
    }
    if (Engine::Label* name = _textItemName.Get()) {
        // Read after SetState above, so it reflects this item; a missing figure counts as unseen.
        const bool unseen = figure == nullptr || figure->State() == CollectionItemView::SeenState::NeverSeen;
        // Escaping makes markup characters in an item's name appear as plain text.
        name->SetText(unseen ? UnseenName : Engine::RichText::Escape(item.name()));
    }
}

void WildEggConfirmationPopupView::OnDestroy() {
    // Ended before the art is dropped, so a late result cannot fill it again.
    _loading->Dispose();
    _art.reset();
    Application::WildEggConfirmationPopupView::OnDestroy();
}

}  // namespace Tovak::Application::Views::WildEgg
