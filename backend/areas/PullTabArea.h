#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Api {
class PullTabEventResponse;
}  // namespace Tovak::Api

namespace Tovak::Backend {

class BackendState;
class RewardArea;

// The pull-tab party, answered by the area through the simulation's rules (PullTabPartyRules), as a server
// would: five milestones at 10 to 100 points, a limit of 1000 tokens, a week to run on the area's clock,
// cards whose ids and rows are drawn from the back end's seed at purchase. GET "pull-tab/event-data" holds
// the cards with rows still closed; POST "pull-tab/purchase-cards" refuses another event (22), an unknown
// rarity or a negative quantity (22) and a balance short of the price (10), then takes the price and deals
// the cards; POST "pull-tab/reveal-card-row" refuses a card or row it does not hold (22) and a row already
// open (111), then opens the row: a point, a paying row (three equal symbols) queues a
// `pull_tab_row_reveal` reward of its symbols, each milestone the points reach a `pull_tab_milestone`
// reward, once. "events/status-and-balances" carries the event's status and balance. While the event
// runs, each card dealt in a round adds the tokens the log-in's card-multiplier table gives its multiplier
// (`pull_tokens_reward`, which the log-in's table carries then). No event runs until a test or the play
// program starts one; without one the event's paths answer code 22.
class PullTabArea : public BackendArea {
public:
    static constexpr int StartTokens = 200;
    static constexpr std::int64_t Week = 7 * 24 * 60 * 60;
    static constexpr const char* EventId = "pull-tab-1";

    PullTabArea(BackendState& state, RewardArea& rewards);
    ~PullTabArea() override;
    void Install(BackendRoutes& routes) override;

    // The area's clock in Unix seconds (the system's unless a test sets one).
    void SetClock(std::function<std::int64_t()> nowUnixSeconds);
    // A new event, ending the seconds from now, with the balance and no cards.
    void StartEvent(std::int64_t secondsLeft = Week, int tokens = StartTokens);
    void SetTokens(int tokens);
    void SetTokensLimit(int limit);
    // The points the event's rows have earned so far; the milestones below them count as claimed already.
    void SetPoints(int points);
    // The next purchases answer these statuses (503, 429, ...) and take nothing.
    void FailNextPurchases(std::vector<int> statuses);
    // The next purchase is taken (charged, dealt) and its reply held.
    void HoldNextPurchaseReply();
    // The next reveals answer these statuses and open nothing.
    void FailNextReveals(std::vector<int> statuses);
    // The next reveal is taken (the row opened) and its reply held.
    void HoldNextRevealReply();
    // The next reveal is refused with the error body's code and detail and opens nothing.
    void RefuseNextReveal(int code, std::string detail);

    // The event as a reply shows it; empty before any start.
    Api::PullTabEventResponse Event() const;
    int Tokens() const;
    int Points() const;
    // The cards dealt and the rows opened in all.
    int CardsDealt() const;
    int RowsOpened() const;

private:
    struct Held;

    BackendState& state_;
    RewardArea& rewards_;
    std::unique_ptr<Held> held_;
};

}  // namespace Tovak::Backend
