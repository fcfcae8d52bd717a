/*
 * Fills one row from a gift notification, checking the gift's kind before any setter runs so that
 * a refused gift cannot leave the row half changed.
 */
#include "apps/vandrel-host/views/info/HostJackpotWinnerView.h"

#include "apps/vandrel-host/views/chat/HostChatItemViewsHolder.h"
#include "framework/logging/Log.h"
#include "framework/ui/FittedName.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/api/GiftNotification.pb.h"

namespace Tovak::HostApplication::Views {

void HostJackpotWinnerView::SetData(const Api::GiftNotification& gift) {
    if (gift.gift_id() != Api::JackpotGift) {
        Framework::Log::Error(
            Core::Format("Invalid host jackpot winner data: {0}", static_cast<int>(gift.gift_id())));
        return;
    }
    SetFrame(gift.frame(), gift.unlockable_frame());
    SetIcon(gift.profile_image());
    // The name is fitted to the label's width at this moment, so a later resize does not refit it;
    // without a label only the name is skipped.
    if (_nameText) {
        SetName(Framework::FittedName(*_nameText, gift.name(),
                                      _nameText->Object().TransformAs<Engine::RectTransform>().Rect().width));
    }
    SetNameColor(gift.player_level() > LowLevel ? Engine::Color::White()
                                                : HostChatItemViewsHolder::NewcomerBadgeColor);
}

}  // namespace Tovak::HostApplication::Views
