#pragma once

#include <string>

#include "platform/core/Event.h"

namespace Tovak::Api {
class CellPrize;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The golden ball drop event's tokens won on card cells.
class IGoldenBallDropViewModel {
public:
    virtual ~IGoldenBallDropViewModel() = default;

    virtual void ClaimCardPrize(const std::string& cardId, const Api::CellPrize& prize) = 0;
    // A card id, a cell index and the amount.
    virtual Core::Event<const std::string&, int, int>& OnCardPrizeClaimed() = 0;
};

}  // namespace Tovak::Application
