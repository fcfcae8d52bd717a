/*
 * Builds a card's model from the server's message and announces changes to it through events.
 * Index, ids, cells, place and multiplier are copied out at construction, while state and features
 * are read from and written to the shared message. The bad-bingo countdown runs as a one-second
 * interval that calls Tick until the time is used up. Handlers may destroy the model, so code that
 * goes on after raising an event checks a liveness token first.
 */
#include "bingo/CardViewModel.h"

#include <utility>

#include "framework/logging/Log.h"
#include "protocol/common/Card.pb.h"

namespace Tovak::BingoClient {
namespace {

constexpr Core::TimeSpan OneSecond = Core::TimeSpan(Core::TimeSpan::TicksPerSecond);

}  // namespace

// A null card is replaced by an empty message, so card_ is never null after construction. The
// initializers rely on the declaration order of the fields: card_ comes first, and cells_ comes
// before the daub arrays that take its size.
CardViewModel::CardViewModel(std::shared_ptr<Api::Card> card)
    : card_(card ? std::move(card) : std::make_shared<Api::Card>()),
      index_(card_->index()),
      cardId_(card_->card_id()),
      roundId_(card_->round_id()),
      cells_(card_->cells().begin(), card_->cells().end()),
      daubs_(cells_.size()),
      consumedDaubs_(cells_.size()),
      hintedDaubs_(cells_.size()),
      missingDaubs_(cells_.size()),
      isBuddy_(card_->is_buddy()),
      cardPlace_(card_->place()),
      multiplier_(card_->multiplier()) {
    // Only the first jackpot reward counts, and in it only the first Coins payout; without one the
    // coins won stay 0.
    for (const Api::RoundRewardItem& reward : card_->rewards()) {
        if (reward.type() != Api::jackpot) {
            continue;
        }
        hasJackpotAnimation_ = reward.animate_jackpot();
        for (const Api::RewardItem& payout : reward.payout()) {
            if (payout.item_id() == Api::Coins) {
                cardJackpotCoinsWon_ = payout.amount();
                break;
            }
        }
        break;
    }
    // Taken from the first reward of whatever type, not from the jackpot found above.
    if (card_->rewards_size() > 0) {
        ballCallsOnBingo_ = card_->rewards(0).ball_call();
    }
    Framework::Log::Debug("#collection CardViewModel, CardId " + cardId_);
}

CardViewModel::CardViewModel(const Api::Card& card) : CardViewModel(std::make_shared<Api::Card>(card)) {}

CardViewModel::~CardViewModel() {
    alive_.Kill();
    countdown_.Dispose();
}

const Api::CardFeatures& CardViewModel::CardFeatures() const {
    return card_->card_features();
}

Api::CardFeatures& CardViewModel::CardFeatures() {
    return *card_->mutable_card_features();
}

Api::CardState CardViewModel::CardState() const {
    return card_->card_state();
}

void CardViewModel::SetCardState(Api::CardState state) {
    card_->set_card_state(state);
}

void CardViewModel::Dispose() {
    countdown_.Dispose();
}

void CardViewModel::SetCardPlace(int place) {
    cardPlace_ = place;
    cardPlaceUpdated_.Raise(place);
}

void CardViewModel::SetCardJackpotCoinsWon(int coins) {
    cardJackpotCoinsWon_ = coins;
    cardPrizeUpdated_.Raise(coins);
}

void CardViewModel::SetBingoTimeout(Core::TimeSpan timeout, std::function<void()> onTimeout) {
    // Ends the running countdown before the new time and callback are stored, so an old tick
    // cannot use them up.
    countdown_.Set(Rx::Disposable());
    bingoTimeout_ = timeout;
    onTimeout_ = std::move(onTimeout);
    // Taken before the event is raised: if a handler destroys the model, the members, alive_
    // included, can no longer be touched.
    const Core::LivenessToken token = alive_.Token();
    cardStateUpdated_.Raise();
    if (!token) {
        return;
    }
    // On the game clock, the first tick a second from now.
    countdown_.Set(Rx::Observable<>::Interval(OneSecond).Subscribe([this, token] {
        if (token) {
            Tick();
        }
    }));
}

// A timeout of 3 s passes through 2 and 1 and ends on the third tick; 2.5 s also ends on the
// third, at -0.5.
void CardViewModel::Tick() {
    bingoTimeout_ -= OneSecond;
    const Core::LivenessToken token = alive_.Token();
    cardStateUpdated_.Raise();
    // A handler may have disposed the model, or started another countdown.
    if (!token || bingoTimeout_ > Core::TimeSpan::Zero()) {
        return;
    }
    countdown_.Set(Rx::Disposable());
    SetCardState(Api::playable);
    // The callback is moved out before it runs, so it can start a new countdown with its own
    // callback without replacing the function being executed.
    if (const std::function<void()> onTimeout = std::exchange(onTimeout_, nullptr)) {
        onTimeout();
    }
}

void CardViewModel::SetWaitingForServerResponse() {
    enteredWaitingState_.Raise();
}

void CardViewModel::DenyBadBingo() {
    cardBadBingoDenied_.Raise();
}

void CardViewModel::UpdateCardState() {
    cardStateUpdated_.Raise();
}

void CardViewModel::UpdateColumn(int cellIndex) {
    columnUpdated_.Raise(cellIndex);
}

void CardViewModel::UpdateCell(int cellIndex) {
    cellUpdated_.Raise(cellIndex);
}

Rx::Observable<Rx::Unit> CardViewModel::ClaimPrizes(int cellIndex) {
    return prizesClaimedAsync_.PublishAsync(cellIndex);
}

Rx::Observable<Rx::Unit> CardViewModel::AnimateItemOnCell(int cellIndex, Api::ItemId item) {
    return animateItemOnCellAsync_.PublishAsync(cellIndex, item)
        .Do([this, token = alive_.Token(), cellIndex] {
            if (token) {
                cellUpdated_.Raise(cellIndex);
            }
        });
}

}  // namespace Tovak::BingoClient
