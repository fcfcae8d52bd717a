#pragma once

#include <memory>
#include <vector>

#include "bingo/BingoRoundState.h"
#include "platform/core/Event.h"

namespace Tovak::Api {
class BingoCall;
class Card;
class Round;
class RoundFinishedNotification;
class RoundState;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class ServiceLifetime;
}  // namespace Tovak::Framework

namespace Tovak::Application {
class ICellTransformRequester;
class ICollectionsService;
class ICrmViewModel;
class IPlayerViewModel;
class IPostTutorialService;
class IShowViewModel;
class IVideoBreakViewModel;
class IWaitingFlowsService;
}  // namespace Tovak::Application

namespace Tovak::BingoClient {

class IMultiplierCardsService;
class RoundBallCalls;
class RoundBoosters;
class RoundClientData;
class RoundDaubs;
class RoundMiniGame;
class RoundStartTimes;
class RoundWins;

// What the round's joining part works with. None may be null.
struct RoundJoiningDependencies {
    std::shared_ptr<Application::ICrmViewModel> Crm;
    std::shared_ptr<Application::IVideoBreakViewModel> VideoBreak;
    std::shared_ptr<Application::IPostTutorialService> PostTutorial;
    std::shared_ptr<Application::IPlayerViewModel> Player;
    std::shared_ptr<Application::IWaitingFlowsService> WaitingFlows;
    std::shared_ptr<Application::IShowViewModel> Show;
    std::shared_ptr<IMultiplierCardsService> Multipliers;
    std::shared_ptr<Application::ICellTransformRequester> CellTransforms;
    std::shared_ptr<Application::ICollectionsService> Collections;
};

// The other parts of the round that joining a round and switching to the next one set going.
struct RoundJoiningParts {
    RoundMiniGame& MiniGame;
    RoundWins& Wins;
    RoundBoosters& Boosters;
    RoundClientData& ClientData;
    RoundBallCalls& Balls;
    RoundDaubs& Daubs;
    RoundStartTimes& StartTimes;
};

// Joining a round and the round's state: the round and the next one, the player's cards of both, the
// restored daubs, the winning shape, the bingo calls as joined, and the switch to the next round. Main
// thread only; its requests hang on its owner's life.
class RoundJoining {
public:
    RoundJoining(BingoRoundState& state, Framework::ServiceLifetime& owner, RoundJoiningParts parts,
                 RoundJoiningDependencies dependencies);

    void OnGameJoined(const std::shared_ptr<Api::RoundState>& state);
    // Starts the next round; with the cards discarded, those of the round that ended go.
    void SwitchToNextRound(const Api::RoundFinishedNotification& notification, bool isCardsDiscarded);
    // The player's cards of both rounds, null for none; the current round's list follows with UpdateCards.
    void SetCards(const std::vector<std::shared_ptr<Api::Card>>* cards);
    void ClearCardsMap();
    // The current round's cards, in their order on the screen.
    void UpdateCards();
    // No cards: stored, the mini game disabled and refreshed.
    void ResetCards();
    // The mask every bingo must cover, from the round's rules.
    void TrySetCustomShape();
    // A join that set the round up; raised at its very end.
    Core::Event<>& RoundJoined() { return roundJoined_; }

private:
    void StartPostFtue();
    void SetRound(const Api::Round& round, const Api::Round* scheduledRound);
    void DiscardRoundCards();
    void SetBingoCalls(const std::vector<std::shared_ptr<const Api::BingoCall>>& calls, int count);
    void RoundChangedForCollections();

    BingoRoundState& state_;
    Framework::ServiceLifetime& owner_;
    RoundJoiningParts parts_;
    RoundJoiningDependencies services_;
    Core::Event<> roundJoined_;
};

}  // namespace Tovak::BingoClient
