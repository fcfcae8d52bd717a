/*
 * Fills one gift cell from catalogue data and loads its icon while the cell is active. Enabling
 * the cell starts LoadIcon, whose success path ends in SetGift, which keeps the template, puts a
 * copy of it in the scene and swaps the loading mark for the gift. SetData stores the entry and
 * the player's level, then passes the lock state to UpdateState, which settles price, free mark
 * and toggle. Icon and data may come in either order: a null iconTemplate_ tells both paths that
 * the icon is still due.
 */
#include "room/views/gifts/GiftContainerItemView.h"

#include <exception>
#include <stdexcept>

#include "framework/Config.h"
#include "framework/assets/AssetLoadingHelper.h"
#include "framework/logging/Log.h"
#include "framework/utils/NumericUtils.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/rx/Observable.h"
#include "protocol/common/GiftItem.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"
#include "room/views/gifts/GiftItemView.h"

namespace Tovak::Application::Views {
namespace {

// An unset part is skipped, so a cell laid out without it still works.
void Show(const Engine::Ref<Engine::SceneObject>& part, bool shown) {
    if (Engine::SceneObject* object = part.Get()) {
        object->SetActive(shown);
    }
}

void Show(const Engine::Ref<Engine::Label>& part, bool shown) {
    if (Engine::Label* label = part.Get()) {
        label->Object().SetActive(shown);
    }
}

}  // namespace

GiftContainerItemView::GiftContainerItemView() = default;

// A copy is a new cell: the template's settings, none of its state.
GiftContainerItemView::GiftContainerItemView(const GiftContainerItemView& other)
    : Engine::Component(other),
      _loaderState(other._loaderState),
      _lockedState(other._lockedState),
      _giftState(other._giftState),
      _toggleButton(other._toggleButton),
      _coinPriceLabel(other._coinPriceLabel),
      _freeText(other._freeText),
      _itemId(other._itemId),
      AssetAddress(other.AssetAddress) {}

GiftContainerItemView::~GiftContainerItemView() = default;

// A cell with no item id or no address has nothing to load, and one that already holds its
// template keeps it, so turning back to a page starts no second load.
void GiftContainerItemView::OnEnable() {
    if (_itemId != 0 && iconTemplate_ == nullptr && !AssetAddress.empty()) {
        LoadIcon(IconLoadTries);
    }
}

// Replacing the subscriptions with empty ones stops a running load and a waiting retry, yet leaves
// both holders usable. Disposing the holders here would make them drop whatever the next OnEnable
// puts in.
void GiftContainerItemView::OnDisable() {
    _assetLoading->Set(Rx::Disposable());
    _retry->Set(Rx::Disposable());
}

// Here the holders are disposed for good, so no late load or retry can call back into the dead
// cell. The icon copy goes before the template it was made from is released.
void GiftContainerItemView::OnDestroy() {
    _assetLoading->Dispose();
    _retry->Dispose();
    if (gift_ != nullptr) {
        gift_->Object().Destroy();
        gift_ = nullptr;
    }
    // The template is handed back only while the asset system still exists; otherwise just the
    // pointer is dropped.
    if (iconTemplate_ != nullptr && Engine::AssetSystem::Current() != nullptr) {
        Framework::AssetLoadingHelper::ReleaseSceneObject(iconTemplate_);
    }
    iconTemplate_.reset();
}

// Each failure schedules the next call with one try fewer. Starting from 4, the calls run with 4,
// 3, 2 and 1, so there are four loads with three waits between them, and the last failure is only
// logged.
void GiftContainerItemView::LoadIcon(int triesLeft) {
    const auto failed = [this, triesLeft](std::exception_ptr error) {
        Framework::Log::Error(error);
        if (triesLeft > 1) {
            _retry->Set(Rx::Observable<>::Timer(Framework::Config::HttpApiRequestRetryDelay)
                            .Subscribe([this, triesLeft](std::int64_t) { LoadIcon(triesLeft - 1); }));
        }
    };
    _assetLoading->Set(Framework::AssetLoadingHelper::LoadSceneObject(AssetAddress)
                           .Subscribe(
                               [this, failed](const std::shared_ptr<Engine::SceneTemplate>& loaded) {
                                   // An icon is already in place, so the newly loaded template is
                                   // released at once and the cell keeps holding just one.
                                   if (iconTemplate_ != nullptr) {
                                       Framework::AssetLoadingHelper::ReleaseSceneObject(loaded);
                                       return;
                                   }
                                   if (loaded == nullptr) {
                                       failed(std::make_exception_ptr(
                                           std::invalid_argument("Invalid data: no gift icon at " + AssetAddress)));
                                       return;
                                   }
                                   SetGift(loaded);
                               },
                               failed, [] {}));
}

void GiftContainerItemView::SetData(const Api::GiftItem& entry, const Api::UnlockableContentItem* unlockState,
                                    int playerLevel) {
    storeItem_ = std::make_shared<const Api::GiftItem>(entry);
    _playerLevel = playerLevel;
    if (LockedContentView* locked = _lockedState.Get()) {
        locked->SetLocked(unlockState);
    }
    // Read after SetLocked above, which may have changed it. While the lock is showing, the
    // loading mark and the gift part are left as they are.
    const bool lockShown = _lockedState && _lockedState->Object().ActiveSelf();
    if (iconTemplate_ == nullptr && !lockShown) {
        Show(_loaderState, true);
        Show(_giftState, false);
    }
    if (Engine::Label* price = _coinPriceLabel.Get()) {
        price->SetText(Framework::NumericUtils::CreditFormat(static_cast<float>(entry.price_coins())));
    }
    UpdateState(unlockState);
}

void GiftContainerItemView::UpdateState(const Api::UnlockableContentItem* unlockState) {
    const bool locked = unlockState != nullptr && unlockState->is_locked();
    // The level is read only when locked is true, which also proves unlockState is not null. A
    // gift locked until level 5 gives false for a player at level 4 and true at level 5, even if
    // the entry still says locked.
    const bool reached = !locked || _playerLevel >= unlockState->level();
    Show(_coinPriceLabel, !_isFree && reached);
    Show(_freeText, _isFree);
    SetToggleInteractable(reached);
}

// The null state counts as unlocked, so this call also makes the toggle interactable, and with
// false it brings the price back.
void GiftContainerItemView::SetFree(bool value) {
    _isFree = value;
    UpdateState(nullptr);
}

void GiftContainerItemView::SetGift(std::shared_ptr<Engine::SceneTemplate> iconTemplate) {
    iconTemplate_ = std::move(iconTemplate);
    Show(_loaderState, false);
    Show(_giftState, true);
    if (Engine::SceneObject* part = _giftState.Get()) {
        gift_ = Engine::Instantiate(iconTemplate_->Root(), *part).GetComponent<GiftItemView>();
    }
    // The toggle can get its graphic only now, since that graphic belongs to the icon copy made
    // just above.
    if (Engine::Toggle* toggle = _toggleButton.Get(); toggle != nullptr && gift_ != nullptr) {
        toggle->SetTargetGraphic(gift_->TargetGraphic());
    }
    // The icon's picture is painted as it arrives and kept, so a page turned back to, or the picker opened
    // again, draws it without painting it anew.
    const auto* icon =
        gift_ != nullptr ? dynamic_cast<const Engine::Image*>(gift_->TargetGraphic()) : nullptr;
    if (icon != nullptr && icon->Sprite() != nullptr && icon->Sprite()->Texture() != nullptr) {
        icon->Sprite()->Texture()->KeepPainted();
    }
    // The thumbs-up is the default choice: it takes the choice only while none is made, so an icon that
    // arrives late never takes back the free unicorn or the player's own choice.
    Engine::Toggle* toggle = _toggleButton.Get();
    if (ItemId() == Api::ThumbUpGift && toggle != nullptr &&
        (toggle->Group() == nullptr || !toggle->Group()->AnyTogglesOn())) {
        toggle->SetIsOn(true);
    }
}

void GiftContainerItemView::SetToggleInteractable(bool interactable) {
    if (Engine::Toggle* toggle = _toggleButton.Get()) {
        toggle->SetInteractable(interactable);
    }
}

void GiftContainerItemView::SetToggleGroup(Engine::ToggleGroup* group) {
    if (Engine::Toggle* toggle = _toggleButton.Get()) {
        toggle->SetGroup(group);
    }
}

}  // namespace Tovak::Application::Views
