#pragma once

#include <memory>
#include <string>

#include "bingo/contracts/IAutoBuyService.h"
#include "framework/AService.h"
#include "platform/di/Declarations.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Framework {
class IKeyValueStorage;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IBingoApiService;
}  // namespace Tovak::Net

namespace Tovak::BingoClient {

class IBingoViewModel;

// Buys the offered package by itself before each round while the player has switched it on: it asks the
// purchase panel to buy 5 s before the round starts (the panel buys as for a tap on Play). The switch is
// kept for the round it was set in, restored at a re-join of that round, switched off when the rules stop
// allowing it and when the scene ends, and mirrored in the logging context's "autobuy". Round times are
// read on the server's clock. Main thread only.
class AutoBuyService final : public Framework::AService, public IAutoBuyService {
public:
    static constexpr double AutoBuyTriggerTimeBeforeRound = 5;
    static constexpr const char* AutoBuyDataStorageKey = "AutoBuyData";

    using Interfaces = Di::Interfaces<IAutoBuyService>;
    void Init(std::shared_ptr<Framework::IKeyValueStorage> preferences,
              std::shared_ptr<IBingoViewModel> bingoViewModel,
              std::shared_ptr<Net::IBingoApiService> bingoApi);
    using Level = Di::Level<AutoBuyService, AService>;
    using Injection = Di::Method<&AutoBuyService::Init>;

    void Initialize() override;
    void Dispose() override;

    bool IsAutoBuyActive() const override { return _isAutoBuyActive; }
    bool IsAutoBuyFeatureAvailable() const override;
    void EnableAutoBuy(const std::string& trigger) override;
    void DisableAutoBuy(const std::string& trigger, bool saveData) override;
    void ResetAutoBuyCountdown() override;
    Core::Event<>& AutoBuyPurchaseMade() override { return autoBuyPurchaseMade_; }

private:
    void LoadSettings();
    void StoreAutoBuyData();
    void SetupAutoBuyCountdown();
    // Watches the round's start time each frame until a round ahead with no cards held is set.
    void WaitForNextRoundStart();
    void TriggerAutoBuy();
    static void SendSwitch(bool on, const std::string& trigger);

    std::shared_ptr<Framework::IKeyValueStorage> preferences_;
    std::shared_ptr<IBingoViewModel> bingoViewModel_;
    std::shared_ptr<Net::IBingoApiService> bingoApi_;
    bool _isAutoBuyActive = false;
    Rx::SerialDisposable _autoBuyCountdownDisposable;
    Core::Event<> autoBuyPurchaseMade_;
};

}  // namespace Tovak::BingoClient
