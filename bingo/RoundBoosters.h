#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "bingo/BingoRoundState.h"
#include "bingo/ClientRoundDataStore.h"
#include "bingo/contracts/IBoostersViewModel.h"
#include "platform/core/Liveness.h"

namespace Tovak::Api {
class ApplyBoosterResponse;
}  // namespace Tovak::Api

namespace Tovak::Net {
class IBingoApiService;
}  // namespace Tovak::Net

namespace Tovak::Framework {
class IGenericPopUpViewModel;
class IInventoryViewModel;
class ServiceLifetime;
}  // namespace Tovak::Framework

namespace Tovak::Application {
class IEventService;
class IPostTutorialService;
}  // namespace Tovak::Application

namespace Tovak::BingoClient {

class RoundCellPrizes;

// What the round's booster part works with. None may be null.
struct RoundBoostersDependencies {
    std::shared_ptr<Net::IBingoApiService> BingoApi;
    std::shared_ptr<Framework::IInventoryViewModel> Inventory;
    std::shared_ptr<Application::IPostTutorialService> PostTutorial;
    std::shared_ptr<Application::IEventService> Events;
    std::shared_ptr<Framework::IGenericPopUpViewModel> GenericPopUps;
};

// The round's boosters: the meter's progress from consumed daubs, the cooldown, the next booster, firing
// it and merging its effects into the cards, and the item that flies onto a cell. The views see it as
// IBoostersViewModel. Main thread only; its requests hang on its owner's life.
class RoundBoosters final : public IBoostersViewModel {
public:
    using BoosterProgress = ClientRoundDataStore::BoosterProgress;

    RoundBoosters(BingoRoundState& state, Framework::ServiceLifetime& owner, RoundCellPrizes& cellPrizes,
                  RoundBoostersDependencies dependencies);

    int DaubsDoneForBooster() const override { return progress_.daubsDoneForBooster; }
    Core::DateTime BoosterCoolDownEndTime() const override { return progress_.boosterCoolDownEndTime; }
    const Api::Booster* NextBooster() const override { return nextBooster_.get(); }
    Core::Event<>& BoosterProgressUpdated() override { return boosterProgressUpdated_; }
    Core::Event<const CardEffects*>& ApplyBoosterToCards() override { return applyBoosterToCards_; }
    Core::Event<const CardEffects*, const std::vector<Api::LuckyRocketCallResult>*>& ApplyLuckyDaubToCards()
        override {
        return applyLuckyDaubToCards_;
    }
    Core::Event<Api::ItemId, const std::shared_ptr<ICardViewModel>&, int>& BoosterAppliedToCardCell()
        override {
        return boosterAppliedToCardCell_;
    }
    Core::Event<>& NextBoosterUpdated() override { return nextBoosterUpdated_; }
    void ApplyBooster() override;
    int GetFreeCellsCount(int cardIndex) const override;
    bool IsBoosterApplicable(Api::ItemId item, int cardIndex) override;
    BoosterState GetBoosterState() const override;
    Rx::Observable<Rx::Unit> AnimateItemOnCell(int cardIndex, int cellIndex, Api::ItemId item) override;

    // A consumed daub's number moves the meter on, once per round, while a booster is owned and cool.
    void AdvanceBoosterProgress(int number);
    // Asks for the next booster when the inventory changed and none is known yet.
    void OnInventoryChanged();
    // The booster the server names next, null for none; the views hear of it with the next update.
    void SetNextBooster(const Api::Booster* booster);
    // The lucky daub used the next booster's turn.
    void ClearNextBooster();
    const BoosterProgress& Progress() const { return progress_; }
    void RestoreProgress(const BoosterProgress& progress) { progress_ = progress; }
    // New cards start the meter and the cooldown afresh.
    void ResetProgress() { progress_ = BoosterProgress{}; }
    // A fired booster's effects were merged into the cards: the round's data is stored again.
    Core::Event<>& BoosterFired() { return boosterFired_; }

private:
    void OnBoosterApplied(const Api::ApplyBoosterResponse& reply, Api::ItemId fired);
    void OnBoosterFailed(std::exception_ptr error);

    BingoRoundState& state_;
    Framework::ServiceLifetime& owner_;
    RoundCellPrizes& cellPrizes_;
    RoundBoostersDependencies services_;
    BoosterProgress progress_;
    std::unique_ptr<Api::Booster> nextBooster_;
    Core::Event<> boosterProgressUpdated_;
    Core::Event<const CardEffects*> applyBoosterToCards_;
    Core::Event<const CardEffects*, const std::vector<Api::LuckyRocketCallResult>*> applyLuckyDaubToCards_;
    Core::Event<Api::ItemId, const std::shared_ptr<ICardViewModel>&, int> boosterAppliedToCardCell_;
    Core::Event<> nextBoosterUpdated_;
    Core::Event<> boosterFired_;
    // Last: the item-on-cell callbacks, which the views' animations may hold past the part, check it.
    Core::Liveness alive_;
};

}  // namespace Tovak::BingoClient
