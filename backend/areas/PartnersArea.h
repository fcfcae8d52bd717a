#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "backend/BackendArea.h"

namespace Tovak::Api {
class PartnersEventResponse;
}  // namespace Tovak::Api

namespace Tovak::Backend {

class BackendState;
class RewardArea;

// The partners event, played by the rules of the server-less simulation on the area's own random source,
// seeded by the back end's seed: the same seed gives the same event, players, draws and reward ids as
// `ServerlessPartnersService` on that seed. No event runs until the script starts one, so other tests see
// none. GET "partners/event-data" and "partners/event-status", and "events/status-and-balances" completed
// with `partners_event_status` (the end in ISO UTC on the area's clock, the balance, the red dot while
// requests wait, the onboarding flag). POST "partners/invites" and "partners/suggestions" answer three a
// page by `last_evaluated_key` (the suggestions with the ids already invited); "partners/update-relation-
// status" accepts, denies, invites and dismisses, refusing with codes 75 (slots full), 83 (already
// partners), 84 (already invited) and 39 (an unknown player); "partners/play" refuses a bet not offered
// (22), a balance short of bet times price (10) and an unknown partnership (22), then charges, draws,
// adds the points and queues each milestone reached as a `partners_milestone` reward in the reward area,
// and the grand prize (`partners_grand_prize`) once all four partnerships are complete; "partners/seen-
// onboarding" clears the onboarding flag. Without a running event the event's paths answer code 76.
class PartnersArea : public BackendArea {
public:
    static constexpr int StartTokens = 1000;
    static constexpr int TokensPerBet = 20;
    static constexpr int PageSize = 3;
    // The player's points in a partnership as it starts, as the simulation gives them.
    static constexpr int AcceptedPoints = 100;
    // Coins paid for each token left when the event ends.
    static constexpr int CoinsPerLeftToken = 10;
    static constexpr int PlayerNotFoundCode = 39;
    static constexpr int SlotsFullCode = 75;
    static constexpr int NoEventCode = 76;
    static constexpr int AlreadyPartnersCode = 83;
    static constexpr int AlreadyInvitedCode = 84;
    static constexpr std::int64_t Week = 7 * 24 * 60 * 60;

    PartnersArea(BackendState& state, RewardArea& rewards);
    ~PartnersArea() override;
    void Install(BackendRoutes& routes) override;

    // The area's clock in Unix seconds (the system's unless a test sets one).
    void SetClock(std::function<std::int64_t()> nowUnixSeconds);
    // A new event from the rules, ending the seconds from now, with the balance and the onboarding flag.
    void StartEvent(std::int64_t secondsLeft = Week, int tokens = StartTokens, bool showOnboarding = false);
    // Ends the event a second ago; the tokens left are converted into a `partners_event_finish_reward`.
    void EndEvent();
    // The partner of the partnership at the position scores; the milestones reached are queued.
    void AddPartnerPoints(int position, int points);
    void SetTokens(int tokens);
    // The next play is taken (charged, drawn, rewarded) and its reply held.
    void HoldNextPlay();
    // The next plays answer 500 and take nothing.
    void FailNextPlays(int count);

    // The event as the area holds it; empty before any start.
    Api::PartnersEventResponse Event() const;
    int Tokens() const;
    // The plays taken and the onboarding-seen requests answered.
    int Plays() const;
    int SeenOnboarding() const;

private:
    struct Held;

    BackendState& state_;
    RewardArea& rewards_;
    std::unique_ptr<Held> held_;
};

}  // namespace Tovak::Backend
