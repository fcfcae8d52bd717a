#pragma once

#include "platform/core/Event.h"

namespace Tovak::SlotClient {

// Whether the room's slot panels cover the cards' place between rounds, for the round's views that sit in it
// and must not show from under the panels' backdrop.
class ICardsPlaceCover {
public:
    virtual ~ICardsPlaceCover() = default;

    virtual bool IsCovered() const = 0;
    // Fires with the new state when the panels come over the cards' place or leave it.
    virtual Core::Event<bool>& CoveredChanged() = 0;
};

}  // namespace Tovak::SlotClient
