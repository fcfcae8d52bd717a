/*
 * Plays the pull-tab event in memory and imitates a server's delay. PurchaseCard and RevealRow
 * first ask the rules for a refusal, then change the balance, cards and points at once, and return
 * a timer stream that raises the events and hands over the prepared reply. Callbacks that touch
 * the service first check a liveness token, because a caller may hold a stream longer than the
 * service lives. The null service's end time is defined here as well.
 */
#include "mocks/scenes/pulltab/PullTabPartySimulationService.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "framework/logging/Log.h"
#include "liveops/contracts/PullTabRules.h"
#include "liveops/pulltab/simulation/PullTabPartyRules.h"
#include "platform/core/FrameLoop.h"
#include "protocol/api/PullTabCardPurchaseResponse.pb.h"
#include "protocol/api/PullTabRowRevealResponse.pb.h"
#include "protocol/common/PullTabCard.pb.h"
#include "protocol/common/PullTabMilestone.pb.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Mock {
namespace {

namespace Rules = PullTabPartyRules;

// The pretended server delay, used for the first configuration and for the configuration, purchase
// and reveal replies.
constexpr double ReplySeconds = 0.1;

// Turns a refusal into a stream that fails with a logic_error, so the caller meets it in its error
// handler and not as an exception thrown from the call.
template <class T>
Rx::Observable<T> Refused(const std::string& message) {
    return Rx::Observable<>::Throw<T>(std::make_exception_ptr(std::logic_error(message)));
}

}  // namespace

// The balance starts at the full limit, so IsTokenLimitReached is true from the start. With a
// seed, the same calls in the same order draw from the same random sequence.
PullTabPartySimulationService::PullTabPartySimulationService(std::optional<std::uint64_t> seed)
    : random_(seed ? Core::Random(*seed) : Core::Random()),
      tokensBalance_(Rules::TokenLimit),
      milestones_(Rules::Milestones()) {}

PullTabPartySimulationService::~PullTabPartySimulationService() {
    // Callbacks still waiting hold a raw this. After Kill their tokens report the service as gone,
    // so they skip every access to it, though a pending reply is still delivered.
    alive_.Kill();
}

void PullTabPartySimulationService::Initialize() {
    AService::Initialize();
    // The first configuration a moment after start; it ends with the service.
    const Core::LivenessToken alive = alive_.Token();
    // The delay gives listeners that subscribe during startup the chance to hear this first event.
    Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(ReplySeconds))
        .Subscribe([this, alive](std::int64_t) {
            if (alive.IsAlive()) {
                eventConfigChanged_.RaiseSafe();
            }
        })
        .AddTo(*DisposeWithService);
}

Rx::Observable<Rx::Unit> PullTabPartySimulationService::CollectMilestoneRewardByIndex(int milestoneIndex) {
    Framework::Log::Info(
        fmt::format("Pull Tab Party Simulation: Collected reward for milestone {0}", milestoneIndex));
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> PullTabPartySimulationService::CollectPendingRewards() {
    Framework::Log::Info("Pull Tab Party Simulation: Collecting pending rewards");
    return Rx::Observable<>::ReturnUnit();
}

void PullTabPartySimulationService::CreateOnboardingCard() {
    Framework::Log::Info("Pull Tab Party Simulation: Creating onboarding card (not implemented)");
}

void PullTabPartySimulationService::SetIntroSeen() {
    introSeen_ = true;
    Framework::Log::Info("Pull Tab Party Simulation: Intro seen");
}

int PullTabPartySimulationService::GetCardPrice(Api::PullTabCardRarity rarity) const {
    return Rules::Price(rarity);
}

Core::DateTime PullTabPartySimulationService::GetEndTime() const {
    // Counted from the present at each call, so the end stays seven days ahead and the event never
    // runs out.
    return Core::FrameLoop::Main().Clock().UtcNow() + Core::TimeSpan::FromDays(7);
}

Rx::Observable<Rx::Unit> PullTabPartySimulationService::GetEventConfig() {
    const Core::LivenessToken alive = alive_.Token();
    // Each subscription starts its own timer and raises the event again. Listeners of the event
    // are called before the subscriber gets its value.
    return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(ReplySeconds))
        .Select([this, alive](std::int64_t) {
            if (alive.IsAlive()) {
                eventConfigChanged_.RaiseSafe();
            }
            return Rx::Unit{};
        });
}

std::vector<Api::PullTabMilestone> PullTabPartySimulationService::GetPendingMilestoneRewards() const {
    return Rules::Reached(points_);
}

int PullTabPartySimulationService::GetTotalRowsByRarity(Api::PullTabCardRarity rarity) const {
    return Application::PullTabRules::TotalRows(rarity);
}

bool PullTabPartySimulationService::IsCompleted() const {
    // Relies on the milestones being non-empty and on the last one asking for the most points.
    return points_ >= milestones_.back().required_points();
}

bool PullTabPartySimulationService::IsTokenLimitReached() const {
    // The cast keeps this from being an integer division, which would give 0 for any balance under
    // the limit. With a limit of 1000, 900 tokens count as reached and 899 do not.
    return static_cast<double>(tokensBalance_) / Rules::TokenLimit >= 0.9;
}

bool PullTabPartySimulationService::IsWinningCombination(
    const std::vector<Api::RewardItem>& rowSymbols) const {
    return Application::PullTabRules::IsWinningCombination(rowSymbols);
}

std::optional<std::vector<Api::PullTabMilestone>> PullTabPartySimulationService::Milestones() const {
    return milestones_;
}

int PullTabPartySimulationService::GetTokensAmountForMultiplier(int multiplier) const {
    return Rules::TokensForMultiplier(multiplier);
}

Rx::Observable<Rx::Unit> PullTabPartySimulationService::ShowPopUp() {
    isPopUpOpened_ = true;
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Application::IPullTabPartyViewModel::PurchaseReply>
PullTabPartySimulationService::PurchaseCard(Api::PullTabCardRarity cardType, int quantity) {
    // Checked before anything changes, so a refused purchase costs no tokens and adds no cards.
    if (const std::optional<std::string> refused = Rules::CheckPurchase(cardType, quantity, tokensBalance_)) {
        return Refused<PurchaseReply>(*refused);
    }
    tokensBalance_ -= quantity * Rules::Price(cardType);
    // The reply is filled with copies of the cards. RevealRow later opens rows on the stored
    // cards, and that must not alter a reply already handed out.
    auto reply = std::make_shared<Api::PullTabCardPurchaseResponse>();
    for (int made = 0; made < quantity; ++made) {
        auto card = std::make_shared<Api::PullTabCard>(*Rules::DrawCard(cardType, random_));
        activeCards_.Put(Rules::CardId(random_), card);
        *reply->add_cards() = *card;
    }
    reply->set_tokens_balance(tokensBalance_);
    const Core::LivenessToken alive = alive_.Token();
    // The purchase is already done, so subscribing twice repeats the event but does not buy again.
    // Without a subscription the cards exist but CardsChanged stays silent.
    return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(ReplySeconds))
        .Select([this, alive, reply](std::int64_t) -> PurchaseReply {
            if (alive.IsAlive()) {
                cardsChanged_.RaiseSafe();
            }
            return reply;
        });
}

Rx::Observable<Application::IPullTabPartyViewModel::RevealReply>
PullTabPartySimulationService::RevealOnboardingRow(const std::string& cardId, int rowIndex) {
    Framework::Log::Info(
        fmt::format("Pull Tab Party Simulation: Revealing onboarding row {0} for card {1} (not implemented)",
                    rowIndex, cardId));
    // Completes without a value and changes no card or point.
    return Rx::Observable<>::Empty<RevealReply>();
}

Rx::Observable<Application::IPullTabPartyViewModel::RevealReply> PullTabPartySimulationService::RevealRow(
    const std::string& cardId, int rowIndex) {
    const Application::PullTabCards::Card card = activeCards_.Find(cardId);
    // The card pointer goes to the rules before it is used here. The code below relies on a passed
    // check to mean that the card exists and has a row with this index.
    if (const std::optional<std::string> refused = Rules::CheckReveal(card.get(), cardId, rowIndex)) {
        return Refused<RevealReply>(*refused);
    }
    Api::PullTabRow* row = nullptr;
    for (Api::PullTabRow& candidate : *card->mutable_rows()) {
        if (candidate.row_index() == rowIndex) {
            row = &candidate;
        }
    }
    row->set_is_open(true);
    ++points_;
    const int rows = GetTotalRowsByRarity(card->card_rarity());
    // The row was marked open above, so it is counted too: on a card of three rows with two open
    // before, open is now 3 and the card is complete.
    int open = 0;
    for (const Api::PullTabRow& each : card->rows()) {
        open += each.is_open() ? 1 : 0;
    }
    // True only when this row completes the card and wins itself. It affects nothing but the delay
    // of CardsChanged below.
    const bool wonLast = open >= rows && IsWinningCombination({row->symbols().begin(), row->symbols().end()});
    if (open >= rows) {
        // The local card pointer keeps the card alive after its removal, which the reply needs,
        // since it still reads from row.
        activeCards_.Remove(cardId);
    }
    auto reply = std::make_shared<Api::PullTabRowRevealResponse>();
    *reply->mutable_row() = *row;
    *reply->mutable_payout() = row->symbols();
    const Core::LivenessToken alive = alive_.Token();
    const auto disposeWith = DisposeWithService;
    return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(ReplySeconds))
        .Select([this, alive, reply, wonLast, disposeWith](std::int64_t) -> RevealReply {
            if (alive.IsAlive()) {
                CheckTokenLimit();
                // The service's own timer: it ends with the service, not with the caller's subscription.
                if (disposeWith != nullptr && !disposeWith->IsDisposed()) {
                    // Counted from the reply: 1200 ms after a winning last row, 700 ms after any
                    // other, so about 1.3 s or 0.8 s after subscription. The card is already gone
                    // from activeCards_ by then; listeners just learn of it later.
                    Rx::Observable<>::Timer(Core::TimeSpan::FromMilliseconds(100 + (wonLast ? 1100 : 600)))
                        .Subscribe([this, alive](std::int64_t) {
                            if (alive.IsAlive()) {
                                cardsChanged_.RaiseSafe();
                            }
                        })
                        .AddTo(*disposeWith);
                }
            }
            return reply;
        });
}

// Reports each whole percentage from 90 up once in a row. At 950 tokens it raises 95, and stays
// silent at the next reveal if the balance is unchanged; 899 tokens give 89, which clears the
// memory so that 90 or more would be reported anew.
void PullTabPartySimulationService::CheckTokenLimit() {
    const int percent = static_cast<int>(static_cast<double>(tokensBalance_) / Rules::TokenLimit * 100);
    if (percent <= 89) {
        lastReachedPercentage_ = 0;
    } else if (percent != lastReachedPercentage_) {
        lastReachedPercentage_ = percent;
        tokenLimitPercentageReached_.RaiseSafe(percent);
    }
}

Core::DateTime MockPullTabPartyService::GetEndTime() const {
    // The present moment, so the null event has no time left whenever it is asked.
    return Core::FrameLoop::Main().Clock().UtcNow();
}

}  // namespace Tovak::Mock
