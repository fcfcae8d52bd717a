#pragma once

#include <memory>

#include "collections/contracts/ICollectionsService.h"
#include "collections/contracts/popups/CollectionsPopUpViews.h"
#include "collections/views/CollectionItemView.h"
#include "framework/popups/PopUpTextView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/Label.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Application::Views::WildEgg {

// Asks the player to confirm the animal picked for a wild egg: the animal's figure of the rarity without its
// count, and its name ("unseen animal" while the player has never seen it). Its confirm runs the caller's
// action, which collects the wild egg with that animal. Without art from the caller, the figure loads its
// collection's art itself.
class WildEggConfirmationPopupView : public Application::WildEggConfirmationPopupView {
public:
    static constexpr const char* UnseenName = "unseen animal";

    Engine::Ref<Engine::Label> _textItemName;
    Engine::Ref<Engine::SceneObject> _collectionItemRoot;

    void Init(std::shared_ptr<ICollectionsService> collectionsService);
    using Level = Di::Level<WildEggConfirmationPopupView, Application::WildEggConfirmationPopupView>;
    using Injection = Di::Method<&WildEggConfirmationPopupView::Init>;
    using References = Engine::References<&WildEggConfirmationPopupView::_textItemName,
                                          &WildEggConfirmationPopupView::_collectionItemRoot>;

    void SetData(std::shared_ptr<const SpriteItemData> spriteItemData, const Api::CollectionItem& item,
                 Api::CollectionItemRarity rarity,
                 std::shared_ptr<const CollectionData> collectionData) override;

    CollectionItemView* Figure() const { return _figure.Get(); }

protected:
    void OnDestroy() override;

private:
    // The figure in the art given (none until it has loaded) without its count, and its name.
    void ShowFigure(std::shared_ptr<const CollectionSpriteCollectionItemData> art,
                    const Api::CollectionItem& item, Api::CollectionItemRarity rarity);

    std::shared_ptr<ICollectionsService> _collectionsService;
    Engine::Ref<CollectionItemView> _figure;
    std::shared_ptr<const CollectionSpriteCollectionItemData> _art;
    Engine::NotCopied<Rx::SerialDisposable> _loading;
};

}  // namespace Tovak::Application::Views::WildEgg
