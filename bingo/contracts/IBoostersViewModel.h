#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/BoosterState.h"
#include "bingo/contracts/ICardViewModel.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class Booster;
class CardFeatures;
class LuckyRocketCallResult;
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::BingoClient {

// The booster side of the round: the meter's progress, the cooldown, the next booster and its effects
// on the cards.
class IBoostersViewModel {
public:
    // Card id to the effect on that card.
    using CardEffects = std::map<std::string, Api::CardFeatures>;

    virtual ~IBoostersViewModel() = default;

    virtual int DaubsDoneForBooster() const = 0;
    // UTC; the earliest date when there is no cooldown.
    virtual Core::DateTime BoosterCoolDownEndTime() const = 0;
    // None when no booster is next.
    virtual const Api::Booster* NextBooster() const = 0;
    virtual Core::Event<>& BoosterProgressUpdated() = 0;
    // A booster's effects, before they are merged into the cards; null when the application failed.
    virtual Core::Event<const CardEffects*>& ApplyBoosterToCards() = 0;
    // A lucky daub's effects and its bingo results; both null when it failed.
    virtual Core::Event<const CardEffects*, const std::vector<Api::LuckyRocketCallResult>*>&
    ApplyLuckyDaubToCards() = 0;
    virtual Core::Event<Api::ItemId, const std::shared_ptr<ICardViewModel>&, int>&
    BoosterAppliedToCardCell() = 0;
    virtual Core::Event<>& NextBoosterUpdated() = 0;
    virtual void ApplyBooster() = 0;
    virtual int GetFreeCellsCount(int cardIndex) const = 0;
    virtual bool IsBoosterApplicable(Api::ItemId item, int cardIndex) = 0;
    virtual BoosterState GetBoosterState() const = 0;
    // Plays the item's landing on the cell, then raises BoosterAppliedToCardCell.
    virtual Rx::Observable<Rx::Unit> AnimateItemOnCell(int cardIndex, int cellIndex, Api::ItemId item) = 0;
};

}  // namespace Tovak::BingoClient
