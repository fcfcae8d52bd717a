#pragma once

#include <optional>
#include <string>

#include "apps/vandrel-play/probes/ProbeScope.h"
#include "framework/contracts/StoreType.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Framework {
class APopUpView;
}  // namespace Tovak::Framework

namespace Tovak::Play {

// The economy as a player meets it: the day's bonus in the lobby's icon column and its pop-up, the store
// (its offers' web-shop banner, its tabs, a pack's price button, its congratulation), the round's reward
// and the bonus rewards' pop-ups, and the log-in calendar's.
class EconomyProbe {
public:
    explicit EconomyProbe(ProbeScope scope);

    // --- The day's bonus
    // Its button in the icon column, while it shows.
    std::optional<Engine::Vector2> DailyBonusButton() const;
    // The shown button is bound and says the bonus is ready, or that it counts down to the next.
    bool DailyBonusReady() const;
    bool DailyBonusCountingDown() const;
    bool DailyBonusPopUpOpen() const;
    // The pop-up's collect button, once it shows.
    std::optional<Engine::Vector2> DailyBonusCollect() const;

    // --- The store
    // The store knows the product's price (its catalogue and the platform store's prices have come).
    bool Priced(const std::string& product) const;
    // The store is open on its offers, laid out.
    bool StoreShown() const;
    std::optional<Engine::Vector2> WebShopButton() const;
    std::optional<Engine::Vector2> StoreTab(Framework::StoreType tab) const;
    // The pack's price button on the Coins tab, while the tab shows the pack.
    std::optional<Engine::Vector2> CoinsPackButton(const std::string& product) const;
    bool CoinsPackShown(const std::string& product) const;
    // The pack's price button answers a tap again (no purchase running).
    bool CoinsPackBuyable(const std::string& product) const;
    // The products the tab shows now (0 while another tab is up).
    int TabProductsShown(Framework::StoreType tab) const;
    std::optional<Engine::Vector2> StoreCloseButton() const;
    bool CongratulationOpen() const;
    std::optional<Engine::Vector2> CongratulationConfirm() const;

    // --- Rewards
    bool RoundRewardOpen() const;
    // The round reward's collect button, once it shows.
    std::optional<Engine::Vector2> RoundRewardCollect() const;
    bool BonusRewardOpen() const;
    std::optional<Engine::Vector2> BonusRewardCollect() const;
    // A reward's token flies to its counter, its icon shown.
    bool TokenInFlight() const;

    // --- The log-in calendar: its pop-up and the gift it reaches.
    static bool IsLogInCalendar(const Framework::APopUpView& popUp);
    static bool IsLogInCalendarGift(const Framework::APopUpView& popUp);

private:
    ProbeScope scope_;
};

}  // namespace Tovak::Play
