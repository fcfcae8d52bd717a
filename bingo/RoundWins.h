#pragma once

#include <exception>
#include <memory>
#include <string>

#include "bingo/BingoRoundState.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Framework {
class IApplicationService;
class IAudioService;
class IGenericPopUpViewModel;
class ServiceLifetime;
}  // namespace Tovak::Framework

namespace Tovak::Application {
class IEventService;
class IPostTutorialService;
}  // namespace Tovak::Application

namespace Tovak::BingoClient {

class IMultiplierCardsService;

// What the round's wins part works with. None may be null.
struct RoundWinsDependencies {
    std::shared_ptr<Framework::IGenericPopUpViewModel> GenericPopUps;
    std::shared_ptr<Framework::IAudioService> Audio;
    std::shared_ptr<IMultiplierCardsService> Multipliers;
    std::shared_ptr<Application::IEventService> Events;
    std::shared_ptr<Application::IPostTutorialService> PostTutorial;
    std::shared_ptr<Framework::IApplicationService> Application;
};

// What a card's bingo is checked by and what a won one sets off, shared by the bingo calls, the instant
// wins and the lucky daub: the card's pattern check with its missing-daub hint, the grand slam, the
// jackpot's sound and analytics, the bingo-won analytics, and the "round not active" answer. Main thread
// only; its timers hang on its owner's life.
class RoundWins {
public:
    RoundWins(BingoRoundState& state, Framework::ServiceLifetime& owner, RoundWinsDependencies dependencies);

    // Checks the card at the index against the round's winning shapes and marks its missing daubs.
    void MatchPatterns(int cardIndex);
    // The grand slam: every own card placed, as many as the largest package holds. Fires each time it holds.
    void CheckBigWin();
    // The jackpot sound once the card's jackpot animation has started, and the jackpot analytics.
    void AnnounceJackpot(const CardViewModel& card, int daubs);
    // "bingo_won" for the card's bingo at the place, with the daubs it took.
    void SendBingoWonAnalytics(const CardViewModel& card, int daubs, int place);
    // A round that is no longer active (server error 3) shows the "Sorry..." pop-up, whose stream takes the
    // failed call's place; any other error passes on.
    Rx::Observable<Rx::Unit> HandleBingoRoundNotActive(std::exception_ptr error);
    // The daubs of the card that count: called numbers, extra daubs and the star, as a mask.
    int ValidDaubsMask(const CardViewModel& card) const;
    bool MatchesWinningShape(int validDaubs) const;
    // The current room's game type, regular when no room is known.
    Api::GameType GameType() const;
    // "speed_bingo" or "normal".
    std::string GameMode() const;

private:
    void ShowMissingDaubsForBingo(CardViewModel& card, int validDaubs);

    BingoRoundState& state_;
    Framework::ServiceLifetime& owner_;
    RoundWinsDependencies services_;
};

}  // namespace Tovak::BingoClient
