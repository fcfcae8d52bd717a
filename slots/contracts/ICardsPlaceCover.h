#pragma once

#include "platform/core/Event.h"

namespace Tovak::SlotClient {

// Whether the room's slot panels cover the cards' place between rounds, for the round's views that sit in it
// and must not show from under the panels' backdrop; and whether the slots' button row stands over the
// cards' place meanwhile, in the band under the purchase panel's cost row, which the panel then keeps free.
class ICardsPlaceCover {
public:
    virtual ~ICardsPlaceCover() = default;

    virtual bool IsCovered() const = 0;
    // Fires with the new state when the panels come over the cards' place or leave it.
    virtual Core::Event<bool>& CoveredChanged() = 0;

    virtual bool AreControlsShown() const = 0;
    // Fires with the new state when a button of the row shows or the last one goes.
    virtual Core::Event<bool>& ControlsShownChanged() = 0;
};

}  // namespace Tovak::SlotClient
