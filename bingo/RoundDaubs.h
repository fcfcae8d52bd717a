#pragma once

#include <memory>
#include <string>

#include "bingo/BingoRoundState.h"
#include "platform/core/Liveness.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Api {
class CellPrize;
class RoundState;
}  // namespace Tovak::Api

namespace Tovak::Net {
class IBingoApiService;
}  // namespace Tovak::Net

namespace Tovak::Framework {
class IAudioService;
class IInventoryViewModel;
class ServiceLifetime;
}  // namespace Tovak::Framework

namespace Tovak::Application {
class ICollectionsService;
class IPostTutorialService;
}  // namespace Tovak::Application

namespace Tovak::BingoClient {

class IAutoDaubViewModel;
class IMultiplierCardsService;
class RoundBoosters;
class RoundCellPrizes;
class RoundClientData;

// What the round's daub part works with. None may be null.
struct RoundDaubsDependencies {
    std::shared_ptr<Net::IBingoApiService> BingoApi;
    std::shared_ptr<Application::IPostTutorialService> PostTutorial;
    std::shared_ptr<Framework::IAudioService> Audio;
    std::shared_ptr<IMultiplierCardsService> Multipliers;
    std::shared_ptr<IAutoDaubViewModel> AutoDaub;
    std::shared_ptr<Framework::IInventoryViewModel> Inventory;
    std::shared_ptr<Application::ICollectionsService> Collections;
};

// The player's daubs: a tap toggles a cell; the first daub on a called number is consumed (experience,
// booster progress, prizes, the daub request); a daub on an uncalled number is taken back shortly after
// unless its ball comes in time. On a join, the daubs the server lacks are sent again. Main thread only;
// its timers hang on its owner's life.
class RoundDaubs {
public:
    RoundDaubs(BingoRoundState& state, Framework::ServiceLifetime& owner, RoundBoosters& boosters,
               RoundCellPrizes& cellPrizes, RoundClientData& clientData, RoundDaubsDependencies dependencies);

    // A tap on the cell of the current round's card at the index.
    void DaubCell(int cardIndex, int cellIndex);
    // The joined round's daubs that are stored on the device and not on the server.
    void SendRestoredDaubs(const Api::RoundState& state);
    // The called numbers already daubed count for the booster meter no more.
    void CalculateConsumedBallCalls();
    // The consumed daubs of the round so far.
    int NumbersDaubed() const { return numbersDaubed_; }
    void ResetNumbersDaubed() { numbersDaubed_ = 0; }
    // Drops the pending collection count; the service's end calls it.
    void Stop() { daubCellDispose_.Dispose(); }

private:
    void DaubCell(const std::string& cardId, int cellIndex);
    void ConsumeDaub(const std::shared_ptr<CardViewModel>& card, int cellIndex, int number);
    void UndoUncalledDaubLater(const std::shared_ptr<CardViewModel>& card, int cellIndex, int number);
    void UndoRefusedDaub(CardViewModel& card, int cellIndex);
    // The first prize of the cell that carries a collection item, null for none.
    static const Api::CellPrize* FindItemForCollection(const CardViewModel& card, int cellIndex);

    BingoRoundState& state_;
    Framework::ServiceLifetime& owner_;
    RoundBoosters& boosters_;
    RoundCellPrizes& cellPrizes_;
    RoundClientData& clientData_;
    RoundDaubsDependencies services_;
    int numbersDaubed_ = 0;
    // The delayed collection count of the most recent consumed daub.
    Rx::Disposable daubCellDispose_;
    // Last: the undone daubs' timers check it.
    Core::Liveness alive_;
};

}  // namespace Tovak::BingoClient
