/*
 * Fills one gift tile from outside calls: texts from the notification, the number with its
 * highlight, and a copy of the graphic in the slot. The labels, the highlight and the slot are
 * optional, and a missing one is skipped.
 */
#include "apps/vandrel-host/views/gifts/HostGiftContainerItemView.h"

#include <string>

#include "framework/ui/FittedName.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/api/GiftNotification.pb.h"

namespace Tovak::HostApplication::Views {

void HostGiftContainerItemView::SetData(const Api::GiftNotification& gift) {
    if (_nameLabel) {
        // As typed, cut to the label's width.
        _nameLabel->SetText(
            Framework::FittedName(*_nameLabel, gift.name(),
                                  _nameLabel->Object().TransformAs<Engine::RectTransform>().Rect().width));
    }
    if (_playerLevelLabel) {
        _playerLevelLabel->SetText(std::to_string(gift.player_level()));
    }
}

void HostGiftContainerItemView::SetNumber(int position) {
    if (_giftNumber) {
        _giftNumber->SetText(std::to_string(position));
    }
    if (_highlight) {
        _highlight->SetActive(position == 1);
    }
}

void HostGiftContainerItemView::SetGift(const Engine::SceneTemplate& gift) {
    Engine::SceneObject* slot = _giftState.Get();
    if (slot == nullptr) {
        return;
    }
    // A tile can be given a graphic more than once; the earlier copy goes first, so that two do
    // not lie in one slot.
    if (_gift) {
        _gift->Destroy();
    }
    _gift = &Engine::Instantiate(gift.Root(), *slot);
    // Switched on explicitly, so the copy does not depend on the active state of the template's
    // root.
    _gift->SetActive(true);
}

}  // namespace Tovak::HostApplication::Views
