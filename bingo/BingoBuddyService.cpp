/*
 * Daubs called balls on cards after a delay, calls bingo where the card allows it, and tracks the
 * time window of the buddy feature. A joined game or a next round goes to SetData, which keeps the
 * round id and arms a timer for the window's start or end. Called balls, and earlier balls
 * replayed for a newly added buddy card, go through TryDaubCellAsync to TryCallBingo; a daub
 * booster leads there directly.
 */
#include "bingo/BingoBuddyService.h"

#include <algorithm>

#include "bingo/Bingo75Utils.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeUtils.h"
#include "protocol/CardPurchaseRules.h"
#include "protocol/CellPrizeExtensions.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/common/BingoBuddyConfig.pb.h"
#include "protocol/common/CardFeatures.pb.h"
#include "protocol/common/CellPrize.pb.h"
#include "protocol/common/Round.pb.h"
#include "protocol/common/RoundState.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"

namespace Tovak::BingoClient::BingoBuddy {

namespace {

// The moment, or the minimum date (so that it counts as passed) with the error logged.
Core::DateTime ParseBuddyTime(const std::string& text, const char* what) {
    if (std::optional<Core::DateTime> parsed = Framework::DateTimeUtils::TryParseFromIso(text)) {
        return *parsed;
    }
    Framework::Log::Error(std::string("Failed to parse bingo buddy ") + what + " time: " + text);
    return Core::DateTime::MinValue();
}

}  // namespace

BingoBuddyService::BingoBuddyService(std::shared_ptr<Net::IBingoApiService> bingoApi,
                                     std::shared_ptr<IBingoViewModel> bingo,
                                     std::shared_ptr<IBoostersViewModel> boosters,
                                     std::shared_ptr<Framework::IKeyValueStorage> storage)
    : bingoApi_(std::move(bingoApi)),
      bingo_(std::move(bingo)),
      boosters_(std::move(boosters)),
      storage_(std::move(storage)) {}

BingoBuddyService::~BingoBuddyService() {
    // Set before anything is disposed: disposing the pending daubs runs their callbacks, which can
    // lead to TryCallBingo, and this flag stops it from calling bingo during teardown.
    ending_ = true;
    cancelUpdateState_.Dispose();
    cancelOnResetCards_->Dispose();
}

void BingoBuddyService::Initialize() {
    ADisposableService::Initialize();
    ending_ = false;
    // A composite that has been disposed disposes at once whatever is added to it, so after
    // Dispose a new one is needed for the daub timers to run.
    cancelOnResetCards_ = std::make_shared<Rx::CompositeDisposable>();
    const IBingoViewModel::CardList cards = bingo_->Cards();
    cards.ObserveReset().Subscribe([this](const Rx::Unit&) { ResetCards(); }).AddTo(*DisposeWithService);
    cards.ObserveAdd()
        .Subscribe([this](const Rx::CollectionAddEvent<std::shared_ptr<ICardViewModel>>& added) {
            ValidateCard(added.value);
        })
        .AddTo(*DisposeWithService);
    connections_.push_back(bingoApi_->BallCalled().Connect([this](const auto& ball) {
        if (ball) {
            OnBallCalled(*ball);
        }
    }));
    connections_.push_back(bingoApi_->GameJoined().Connect([this](const auto& state) {
        if (state && state->has_round()) {
            SetData(state->round());
        }
    }));
    connections_.push_back(bingoApi_->RoundFinished().Connect([this](const auto& finished) {
        if (finished && finished->has_next_round()) {
            SetData(finished->next_round());
        }
    }));
    connections_.push_back(boosters_->BoosterAppliedToCardCell().Connect(
        [this](Api::ItemId item, const std::shared_ptr<ICardViewModel>& card, int) {
            OnBoosterAppliedToCardCell(item, card);
        }));
}

void BingoBuddyService::Dispose() {
    ending_ = true;
    ADisposableService::Dispose();
    cancelUpdateState_.Dispose();
    cancelOnResetCards_->Dispose();
    connections_.clear();
}

bool BingoBuddyService::IsEnabled() const {
    const Api::BingoBuddyConfig* config = Framework::Config::BingoBuddyConfig();
    return isEnabled_ && (config == nullptr || config->enabled());
}

bool BingoBuddyService::IsActive() const {
    return IsEnabled() && IsStarted() && IsBuddyRound() && !IsEnded();
}

// The stored choice is read once and cached. While the buddy is not active the answer is false,
// but the choice itself is kept and applies again once it is.
bool BingoBuddyService::IsOn() const {
    if (!isOn_) {
        isOn_ = storage_->GetBool(IsOnKey, false);
    }
    return IsActive() && *isOn_;
}

void BingoBuddyService::SetIsOn(bool value) {
    if (isOn_ && *isOn_ == value) {
        return;
    }
    isOn_ = value;
    storage_->SetBool(IsOnKey, value);
    stateChanged_.Raise();
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::buddy_feature,
                                    Framework::AnalyticsData{{"state", std::string(value ? "ON" : "OFF")}},
                                    std::vector<std::string>{"round_id"});
}

std::int64_t BingoBuddyService::CardMultiplier() const {
    return Api::CardPurchaseRules::GetBuddyCardFactor(Framework::Config::BingoBuddyConfig(), IsOn());
}

// The old timer is cancelled first so that it cannot fire for the previous round, and isEnabled_
// is set before IsEnabled() is asked. UpdateState then raises stateChanged_ whether or not the
// buddy is enabled.
void BingoBuddyService::SetData(const Api::Round& round) {
    roundId_ = round.round_id();
    cancelUpdateState_.Set(Rx::Disposable());
    const Api::RoundRules& rules = round.round_rules();
    isEnabled_ = rules.is_buddy_enabled();
    if (IsEnabled()) {
        startsIn_ = Framework::LifeSpan(ParseBuddyTime(rules.buddy_start_time(), "start"));
        endsIn_ = Framework::LifeSpan(ParseBuddyTime(rules.buddy_end_time(), "end"));
        isEndTimeVisible_ = rules.is_buddy_end_time_visible();
        isBuddyRound_ = rules.is_buddy_round();
    }
    UpdateState();
}

// Moves through the window by re-arming itself. With the start 10 minutes away and the end 40, it
// waits 10 minutes, then the remaining 30, then finds the window over and stops.
void BingoBuddyService::UpdateState() {
    if (IsEnabled()) {
        if (IsStarted() && IsEnded()) {
            stateChanged_.Raise();
            return;
        }
        UpdateStateDelayed(IsStarted() ? endsIn_.TimeLeft() : startsIn_.TimeLeft());
    }
    stateChanged_.Raise();
}

void BingoBuddyService::UpdateStateDelayed(Core::TimeSpan delay) {
    cancelUpdateState_.Set(Rx::Observable<>::Timer(delay).Subscribe([this](std::int64_t) { UpdateState(); }));
}

void BingoBuddyService::OnBallCalled(const Api::BallCallNotification& notification) {
    if (roundId_.empty() || notification.round_id() != roundId_) {
        return;
    }
    for (const std::shared_ptr<ICardViewModel>& card : bingo_->GetCards(true)) {
        if (card->CardState() == Api::playable) {
            TryDaubCell(card, notification.ball_call());
        }
    }
}

void BingoBuddyService::TryDaubCell(const std::shared_ptr<ICardViewModel>& card, int ball) {
    // The bingo check follows whatever the daub's result, so even a ball that is not on the card
    // triggers it; ValidateCard instead waits for all its balls.
    TryDaubCellAsync(card, ball, [this, card](bool) { TryCallBingo(card); });
}

void BingoBuddyService::TryDaubCellAsync(const std::shared_ptr<ICardViewModel>& card, int ball,
                                         std::function<void(bool)> done) {
    // For a number not on the card, done runs before this call returns; otherwise it runs later,
    // from the timer or on cancellation. Callers must cope with both.
    const int cell = Bingo75Utils::FindCellIndexInCard(card->Cells(), ball);
    if (cell < 0) {
        done(false);
        return;
    }
    // Ended without an answer by a reset of the card list: the attempts after it run with no daub.
    auto answered = std::make_shared<bool>(false);
    // The callbacks hold the card by shared pointer, so it stays alive until the timer fires or is
    // cancelled.
    cancelOnResetCards_->Add(
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(DaubCellDelaySeconds), Core::TimeKind::Unscaled)
            .DoOnCancelOrTerminate([answered, done] {
                // The flag is set before the daub below, so neither the timer's normal end nor a
                // reset during the daub reports false on top of it.
                if (!std::exchange(*answered, true)) {
                    done(false);
                }
            })
            .Subscribe([this, card, cell, answered, done](std::int64_t) {
                *answered = true;
                try {
                    bingo_->DaubCell(card->Index(), cell);
                    done(true);
                } catch (...) {
                    // A failed daub still has to answer, or the count in ValidateCard would never
                    // reach 0.
                    Framework::Log::Error("BingoBuddy: the daub failed", std::current_exception());
                    done(false);
                }
            }));
}

void BingoBuddyService::TryCallBingo(const std::shared_ptr<ICardViewModel>& card) {
    if (!ending_ && card->HasMatchedPatterns() && CanCallBingo(*card)) {
        bingo_->CallBingo(card->Index(), false);
    }
}

// While the threshold is not valid, bingo is held back as long as the card has an uncollected
// prize that is a collection or a collectable item. A card without such prizes passes.
bool BingoBuddyService::CanCallBingo(const ICardViewModel& card) const {
    if (bingo_->IsAutoplayBingoCallThresholdValid()) {
        return true;
    }
    const auto& prizes = card.CardFeatures().cell_prizes();
    return std::none_of(prizes.begin(), prizes.end(), [](const Api::CellPrize& prize) {
        const bool collectable = Api::CellPrizeExtensions::HasCollection(&prize) ||
                                 Api::ItemIdExtensions::IsCollectableItem(prize.item_id());
        return collectable && !prize.is_collected();
    });
}

void BingoBuddyService::ValidateCard(const std::shared_ptr<ICardViewModel>& card) {
    if (!card || !card->IsBuddy() || bingo_->BallCalls().Count() == 0) {
        return;
    }
    const std::vector<int> balls = bingo_->BallCalls().Items();
    struct Wait {
        std::size_t left = 0;
        bool anyDaubed = false;
    };
    auto wait = std::make_shared<Wait>();
    // The full count is set before the loop because balls missing from the card answer at once.
    // With 4 balls of which 1 is on the card, three answers bring left to 1 and the later daub
    // brings it to 0, so bingo is checked once. If nothing was daubed there is no check.
    wait->left = balls.size();
    for (int ball : balls) {
        TryDaubCellAsync(card, ball, [this, card, wait](bool daubed) {
            wait->anyDaubed = wait->anyDaubed || daubed;
            if (--wait->left == 0 && wait->anyDaubed) {
                TryCallBingo(card);
            }
        });
    }
}

void BingoBuddyService::OnBoosterAppliedToCardCell(Api::ItemId item,
                                                   const std::shared_ptr<ICardViewModel>& card) {
    // No cell is daubed here; the booster may have completed a pattern, so only the bingo check
    // runs, and only on a playable buddy card.
    if (card && card->IsBuddy() && card->CardState() == Api::playable &&
        Api::ItemIdExtensions::IsDaubBooster(item)) {
        TryCallBingo(card);
    }
}

void BingoBuddyService::ResetCards() {
    // The new composite is in place before the old one is disposed, because disposing runs the
    // callbacks of pending daubs and a timer they add must land in a live composite. Those
    // callbacks may still call bingo, as ending_ is not set here.
    auto pending = std::exchange(cancelOnResetCards_, std::make_shared<Rx::CompositeDisposable>());
    pending->Dispose();
}

}  // namespace Tovak::BingoClient::BingoBuddy
