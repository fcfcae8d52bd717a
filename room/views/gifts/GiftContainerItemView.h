/*
 * Declares the gift cell, whose public fields are its template settings and whose private ones are
 * its running state. Copying a cell carries over the first group, while the second starts afresh.
 * The id and the address have to be set before the cell is enabled, because enabling is what
 * starts the icon load. SetData, SetFree and UpdateState may follow at any time, before or after
 * the icon arrives.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "platform/engine/ui/widgets/ToggleGroup.h"
#include "platform/rx/SerialDisposable.h"
#include "room/contracts/views/LockedContentView.h"

namespace Tovak::Api {
class GiftItem;
class UnlockableContentItem;
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class GiftItemView;

// One gift cell of the picker: the icon (a loading mark until it arrives), the coin price, the "free"
// mark, the lock over it while the gift is locked, and a toggle of the picker's single choice. The icon
// loads while the cell is active: 4 tries 2 s apart.
class GiftContainerItemView : public Engine::Component {
public:
    // Counts the first load as well as the repeats.
    static constexpr int IconLoadTries = 4;

    // Trades places with _giftState: SetGift hides this one and shows the other.
    Engine::Ref<Engine::SceneObject> _loaderState;
    Engine::Ref<LockedContentView> _lockedState;
    Engine::Ref<Engine::SceneObject> _giftState;
    Engine::Ref<Engine::Toggle> _toggleButton;
    Engine::Ref<Engine::Label> _coinPriceLabel;
    Engine::Ref<Engine::Label> _freeText;
    // Zero means no gift, and OnEnable then loads nothing.
    int _itemId = 0;
    // Where the icon is loaded from; when empty, no load starts.
    std::string AssetAddress;
    using Level = Di::Level<GiftContainerItemView>;
    using References = Engine::References<&GiftContainerItemView::_loaderState, &GiftContainerItemView::_lockedState,
                                          &GiftContainerItemView::_giftState, &GiftContainerItemView::_toggleButton,
                                          &GiftContainerItemView::_coinPriceLabel, &GiftContainerItemView::_freeText>;

    GiftContainerItemView();
    GiftContainerItemView(const GiftContainerItemView& other);
    ~GiftContainerItemView() override;

    Api::ItemId ItemId() const { return static_cast<Api::ItemId>(_itemId); }
    void SetItemId(Api::ItemId itemId) { _itemId = static_cast<int>(itemId); }
    // The catalogue entry; null before SetData.
    const Api::GiftItem* StoreItem() const { return storeItem_.get(); }
    LockedContentView* Locked() const { return _lockedState.Get(); }
    Engine::Toggle* Toggle() const { return _toggleButton.Get(); }
    GiftItemView* Gift() const { return gift_; }
    bool IsFree() const { return _isFree; }

    void SetData(const Api::GiftItem& entry, const Api::UnlockableContentItem* unlockState, int playerLevel);
    // Compares against the player level given to the last SetData, which is 0 before the first
    // one.
    void UpdateState(const Api::UnlockableContentItem* unlockState);
    void SetFree(bool value);
    void SetGift(std::shared_ptr<Engine::SceneTemplate> iconTemplate);
    void SetToggleInteractable(bool interactable);
    void SetToggleGroup(Engine::ToggleGroup* group);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LoadIcon(int triesLeft);

    // The cell's own copy of the entry, so the caller's may go away. A pointer taken from
    // StoreItem() should not be kept past the next SetData, which replaces it.
    std::shared_ptr<const Api::GiftItem> storeItem_;
    // Set once the icon has arrived and held until OnDestroy, which releases it to the asset
    // loader.
    std::shared_ptr<Engine::SceneTemplate> iconTemplate_;
    // Not an owning pointer: it points into the icon copy in the scene, which OnDestroy destroys.
    // It stays null until SetGift has run.
    GiftItemView* gift_ = nullptr;
    int _playerLevel = 0;
    bool _isFree = false;
    // Each copied cell gets its own holder, so stopping one cell's load leaves the others running.
    Engine::NotCopied<Rx::SerialDisposable> _assetLoading;
    Engine::NotCopied<Rx::SerialDisposable> _retry;
};

}  // namespace Tovak::Application::Views
