#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "backend/BackendArea.h"

namespace Tovak::Api {
class PayRules;
}  // namespace Tovak::Api

namespace Tovak::Backend {

class BackendState;
class RewardArea;

// The daily bonus and the premium boost: GET "/rewards/daily-bonus/" answers the bonus's state on the area's
// clock (ready for a player who never collected it, then a day after the last collection; the answer carries
// no time while the bonus is ready, so a client on another clock reads the same), POST collects it: the
// reward goes to the player (so "inventory/v2" shows it), the next bonus comes a day later, and while a
// bought boost runs the streak counts up, its full length queueing a `premium_daily_bonus_mega_reward` in
// "rewards/". The boost is offered from the start; a validated Google Play purchase of its product turns it
// on for 30 days.
// The log-in calendars' pay rules come from here
// (`LogInBonusPayRules`, which the log-in's client configuration carries); their rewards are scripted.
class DailyBonusArea : public BackendArea {
public:
    static constexpr const char* PremiumProductId = "com.tovak.30daypremium";
    static constexpr int DailyCoins = 500;
    static constexpr int DailyCredits = 10;
    static constexpr int StreakLength = 7;
    static constexpr std::int64_t Day = 24 * 60 * 60;

    DailyBonusArea(BackendState& state, RewardArea& rewards);
    ~DailyBonusArea() override;
    void Install(BackendRoutes& routes) override;

    // Seven days of log-in bonus and the reward calendar's gifts at days 5, 10, 20 and 30.
    static Api::PayRules LogInBonusPayRules();

    // The area's clock in Unix seconds (the system's unless a test sets one).
    void SetClock(std::function<std::int64_t()> nowUnixSeconds);
    // The next bonus the seconds from now (collectable at once for 0 or less).
    void SetNextBonusIn(std::int64_t seconds);
    // The day's bonus as the player collected it earlier today: paid to the player, the next one a day on.
    void SetCollectedToday();
    // The boost's state: offered or not (absent data), running with a streak of the progress.
    void SetPremiumBoost(bool offered, bool running, int progress = 0);
    // Queues in "rewards/" the day's seven-day log-in bonus and, when the calendar reaches a gift, its gift.
    void AddLogInBonusRewards(int day, int calendarDay);

    int Fetches() const;
    int Collections() const;

private:
    struct Held;

    BackendState& state_;
    RewardArea& rewards_;
    std::unique_ptr<Held> held_;
};

}  // namespace Tovak::Backend
