/*
 * Fills an inbox tile from a message. The reset comes first because title, button and expiry are
 * set only when the message has them.
 */
#include "social/contracts/IInboxMessage.h"

namespace Tovak::Application {

void IInboxMessage::SetData(IInboxTile& tile) const {
    tile.Reset();
    tile.SetMessage(*this);
    tile.SetText(Message());
    tile.SetRead(Read());
    if (!Title().empty()) {
        tile.SetTitle(Title());
    }
    if (!ButtonName().empty()) {
        tile.SetButton(OnClick());
        tile.SetButtonText(ButtonName());
    }
    if (const std::optional<Core::DateTime> expireAt = ExpireAt()) {
        tile.SetExpireAt(*expireAt);
    }
}

}  // namespace Tovak::Application
