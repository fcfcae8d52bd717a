#pragma once

#include <string>

#include "platform/core/Event.h"

namespace Tovak::BingoClient {

// Automatic card buying before each round: the switch, and the event that asks the purchase panel to buy
// the offered package a few seconds before the round starts.
class IAutoBuyService {
public:
    virtual ~IAutoBuyService() = default;

    virtual bool IsAutoBuyActive() const = 0;
    // The current round's rules allow it; false without rules.
    virtual bool IsAutoBuyFeatureAvailable() const = 0;
    // The trigger is the analytics value: "manually", "credits", "feature_disabled", "room_exit",
    // "restore_session".
    virtual void EnableAutoBuy(const std::string& trigger) = 0;
    virtual void DisableAutoBuy(const std::string& trigger, bool saveData) = 0;
    // While on: drops the armed countdown and arms it again.
    virtual void ResetAutoBuyCountdown() = 0;
    virtual Core::Event<>& AutoBuyPurchaseMade() = 0;
};

}  // namespace Tovak::BingoClient
