#pragma once

#include <string>

#include "bingo/contracts/IAutoBuyService.h"
#include "bingo/contracts/IBadBingoPreventionService.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// Automatic card buying where there is none (a player streaming in host mode): never available nor active.
// Switching it on or off or resetting its countdown only logs its name, so that a card panel that asks for
// it never ends the round screen.
class MockAutoBuyService final : public BingoClient::IAutoBuyService {
public:
    static constexpr Core::ClassTag CallerClass{"MockAutoBuyService"};
    using Interfaces = Di::Interfaces<BingoClient::IAutoBuyService>;

    bool IsAutoBuyActive() const override { return false; }
    bool IsAutoBuyFeatureAvailable() const override { return false; }
    void EnableAutoBuy(const std::string& trigger) override;
    void DisableAutoBuy(const std::string& trigger, bool saveData) override;
    void ResetAutoBuyCountdown() override;
    Core::Event<>& AutoBuyPurchaseMade() override { return autoBuyPurchaseMade_; }

private:
    Core::Event<> autoBuyPurchaseMade_;
};

// The warnings before a wrong bingo call, which host mode never gives: no attempts, prevention never
// allowed, and using an attempt does nothing.
class MockBadBingoPreventionService final : public BingoClient::IBadBingoPreventionService {
public:
    using Interfaces = Di::Interfaces<BingoClient::IBadBingoPreventionService>;

    int AllowedPreventionAttempts() const override { return 0; }
    int AvailablePreventionAttempts() const override { return 0; }
    bool IsPreventionAllowed() const override { return false; }
    void UsePreventionAttempt() override {}
};

}  // namespace Tovak::Mock
