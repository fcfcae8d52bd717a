/*
 * Moves the current round's cards and booster progress between the live round state and the
 * device's store. Saving and restoring both pick their cards through the same filter on the round
 * id, so cards of another round still in the map are left alone. Restoring needs a current round,
 * while saving without one does nothing.
 */
#include "bingo/RoundClientData.h"

#include "bingo/CardViewModel.h"
#include "bingo/RoundBoosters.h"
#include "framework/Config.h"
#include "platform/core/FrameLoop.h"
#include "protocol/api/ApplyBoosterResponse.pb.h"
#include "protocol/common/Card.pb.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/LuckyRocketCallResult.pb.h"
#include "protocol/common/Round.pb.h"

namespace Tovak::BingoClient {

RoundClientData::RoundClientData(BingoRoundState& state, RoundBoosters& boosters,
                                 std::shared_ptr<Framework::IFileStorage> fileStorage)
    : state_(state), boosters_(boosters), store_(std::move(fileStorage), Core::FrameLoop::Main().Clock()) {}

std::vector<std::shared_ptr<CardViewModel>> RoundClientData::CurrentRoundCards() const {
    std::vector<std::shared_ptr<CardViewModel>> cards;
    for (const auto& [id, card] : state_.CardsMap) {
        if (card->RoundId() == state_.Round->round_id()) {
            cards.push_back(card);
        }
    }
    return cards;
}

void RoundClientData::Restore() {
    store_.ClearOldClientRoundData();
    const auto progress = store_.LoadFromClientRoundData(
        Framework::Config::PlayerId(), state_.Round->round_id(), CurrentRoundCards(),
        [this, alive = alive_.Token()](CardViewModel& card) {
            // The store's callback can run after this object has gone, so the token is checked
            // before state_ is touched.
            if (!alive) {
                return;
            }
            // Looked up again by id: the card may have left the map by now, and the update takes
            // the map's shared pointer.
            const auto found = state_.CardsMap.find(card.CardId());
            if (found != state_.CardsMap.end()) {
                state_.UpdateCardState(found->second);
            }
        });
    if (progress) {
        // Nothing stored leaves the played flag and the meter as they are.
        state_.WasRoundPlayed = true;
        boosters_.RestoreProgress(*progress);
    }
}

void RoundClientData::Save() {
    if (!state_.Round) {
        return;
    }
    store_.SaveToClientRoundData(Framework::Config::PlayerId(), state_.Round->round_id(), CurrentRoundCards(),
                                 boosters_.Progress());
    // Within a frame the save waits for the frame's end, so that a frame of daubs writes the file once.
    const Core::FrameLoop* loop = Core::FrameLoop::Current();
    // Outside a frame there is no frame end to wait for, so the file is written now.
    if (loop == nullptr || !loop->IsInFrame()) {
        store_.Flush();
    }
}

}  // namespace Tovak::BingoClient
