/*
 * Plays the booster side of a round from public fields. The getters read those fields,
 * ApplyBooster and the two methods with out-of-line bodies write to calls, and the events are
 * raised by the test. ApplyBooster has no effect beyond its line: no progress is reset and no
 * event follows, so a test drives the outcome itself.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/IBoostersViewModel.h"

namespace Tovak::BingoClient {

// The booster side of a round with values a test sets and events it raises; records "ApplyBooster",
// "IsBoosterApplicable(9, 0)" and "AnimateItemOnCell(0, 7, 9)" in calls, which a test may share with
// other fakes. AnimateItemOnCell yields at once, or fails when animateItemOnCellFails is set.
class FakeBoostersViewModel final : public IBoostersViewModel {
public:
    FakeBoostersViewModel();
    ~FakeBoostersViewModel() override;

    int DaubsDoneForBooster() const override { return daubsDoneForBooster; }
    Core::DateTime BoosterCoolDownEndTime() const override { return boosterCoolDownEndTime; }
    // A borrowed pointer that is valid until a test replaces nextBooster or the fake is destroyed.
    const Api::Booster* NextBooster() const override { return nextBooster.get(); }
    Core::Event<>& BoosterProgressUpdated() override { return boosterProgressUpdated; }
    Core::Event<const CardEffects*>& ApplyBoosterToCards() override { return applyBoosterToCards; }
    Core::Event<const CardEffects*, const std::vector<Api::LuckyRocketCallResult>*>& ApplyLuckyDaubToCards()
        override {
        return applyLuckyDaubToCards;
    }
    Core::Event<Api::ItemId, const std::shared_ptr<ICardViewModel>&, int>& BoosterAppliedToCardCell()
        override {
        return boosterAppliedToCardCell;
    }
    Core::Event<>& NextBoosterUpdated() override { return nextBoosterUpdated; }
    void ApplyBooster() override { calls->emplace_back("ApplyBooster"); }
    // One count serves all cards, as the card index is ignored.
    int GetFreeCellsCount(int) const override { return freeCellsCount; }
    bool IsBoosterApplicable(Api::ItemId item, int cardIndex) override;
    BoosterState GetBoosterState() const override { return boosterState; }
    Rx::Observable<Rx::Unit> AnimateItemOnCell(int cardIndex, int cellIndex, Api::ItemId item) override;

    int daubsDoneForBooster = 0;
    Core::DateTime boosterCoolDownEndTime = Core::DateTime::MinValue();
    // Null for no next booster.
    std::unique_ptr<Api::Booster> nextBooster;
    int freeCellsCount = 0;
    // True by default, so a test that wants a booster refused has to clear it.
    bool isBoosterApplicable = true;
    bool animateItemOnCellFails = false;
    // Independent of nextBooster: setting a booster leaves this at NoBoosters, so a test sets both
    // for a booster that is ready.
    BoosterState boosterState = BoosterState::NoBoosters;
    Core::Event<> boosterProgressUpdated;
    Core::Event<const CardEffects*> applyBoosterToCards;
    Core::Event<const CardEffects*, const std::vector<Api::LuckyRocketCallResult>*> applyLuckyDaubToCards;
    Core::Event<Api::ItemId, const std::shared_ptr<ICardViewModel>&, int> boosterAppliedToCardCell;
    Core::Event<> nextBoosterUpdated;
    // Never null by default and must stay so, because the recording methods do not check it.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::BingoClient
