#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bingo/BingoRoundState.h"
#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class RewardWinner;
class RoundFinishedNotification;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IApplicationService;
class IAudioService;
class IInventoryViewModel;
class IKeyValueStorage;
class IPushNotificationService;
class ITransparentLoadingScreenViewModel;
class ServiceLifetime;
}  // namespace Tovak::Framework

namespace Tovak::Application {
class ICrmViewModel;
class IEmailCollectionViewModel;
class IEventService;
class IMomentsViewModel;
class IPlayerViewModel;
class IPostTutorialService;
class IPullTabPartyViewModel;
class IRewardViewModel;
class IShowViewModel;
class IWaitingFlowsService;
}  // namespace Tovak::Application

namespace Tovak::BingoClient {

class IBingoPopUpViewModel;
class ILuckyDaubService;
class RoundBallCalls;
class RoundBingoCalls;
class RoundCardShop;
class RoundDaubs;
class RoundJoining;
class RoundMiniGame;
class RoundStartTimes;
class RoundWins;

// What the round's end works with: its rewards, prompts and pop-ups. None may be null but the preferences.
struct RoundFinishDependencies {
    std::shared_ptr<IBingoPopUpViewModel> BingoPopUps;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> TransparentLoadingScreen;
    std::shared_ptr<Application::IRewardViewModel> Rewards;
    std::shared_ptr<Application::IMomentsViewModel> Moments;
    std::shared_ptr<Framework::IAudioService> Audio;
    std::shared_ptr<ILuckyDaubService> LuckyDaub;
    std::shared_ptr<Application::IWaitingFlowsService> WaitingFlows;
    std::shared_ptr<Application::IPostTutorialService> PostTutorial;
    std::shared_ptr<Framework::IInventoryViewModel> Inventory;
    std::shared_ptr<Framework::IPushNotificationService> PushNotifications;
    std::shared_ptr<Framework::IApplicationService> Application;
    std::shared_ptr<Application::IPlayerViewModel> Player;
    std::shared_ptr<Application::ICrmViewModel> Crm;
    std::shared_ptr<Application::IEmailCollectionViewModel> EmailCollection;
    std::shared_ptr<Application::IEventService> Events;
    std::shared_ptr<Application::IPullTabPartyViewModel> PullTabParty;
    std::shared_ptr<Application::IShowViewModel> Show;
    // The current room's scheduled live host (its show schedule's live_host_id), empty when none.
    std::function<std::string()> LiveHostId;
    // The device's preferences (where the pull-tab introduction's offer is kept); may be null: nothing kept.
    std::shared_ptr<Framework::IKeyValueStorage> Preferences;
};

// The other parts of the round that its end reads or sets going.
struct RoundFinishParts {
    RoundMiniGame& MiniGame;
    RoundWins& Wins;
    RoundBingoCalls& BingoCalls;
    RoundBallCalls& Balls;
    RoundDaubs& Daubs;
    RoundCardShop& CardShop;
    RoundStartTimes& StartTimes;
    RoundJoining& Joining;
};

// The round's end: the round's analytics, then a fixed chain of steps that offers the lucky daub, moves to
// the next round and shows, one after the other, the results, the pending rewards, the prompts and the
// event pop-ups. A room that closes takes a shorter chain to the main room. Main thread only; the chain
// hangs on its owner's life, the room's closing chain on nothing of the round.
class RoundFinish {
public:
    RoundFinish(BingoRoundState& state, Framework::ServiceLifetime& owner, RoundFinishParts parts,
                RoundFinishDependencies dependencies);

    void OnRoundFinished(const std::shared_ptr<Api::RoundFinishedNotification>& notification);
    // The chain of steps from the lucky-daub offer to the last pop-up.
    void RunRoundFinishRoutine(const std::shared_ptr<Api::RoundFinishedNotification>& notification,
                               int bingosWon);
    // A round with a next one has ended: its chain is due, with the player's bingos of it. The composite
    // runs it (RunRoundFinishRoutine, or the host mode's own).
    Core::Event<const std::shared_ptr<Api::RoundFinishedNotification>&, int>& RoutineDue() {
        return routineDue_;
    }

    // The winner pop-up when one of the cards belongs to the round and the player is among the winners,
    // then the "Please Wait..." loading screen; else it completes at once.
    static Rx::Observable<Rx::Unit> DisplayRoundResults(
        const RoundFinishDependencies& services, const std::vector<Api::RewardWinner>& winners,
        const std::string& roundId, const std::vector<std::shared_ptr<ICardViewModel>>& cards);
    static bool HasPlayerParticipatedInRound(std::string_view roundId,
                                             const std::vector<std::shared_ptr<ICardViewModel>>& cards);
    static bool HasPlayerWonInRound(const std::vector<Api::RewardWinner>& rewardWinners);

private:
    struct RoundFinishRun;
    struct RoundFinishStep;

    void SendRoundFinishAnalytics(int bingosWon);
    std::vector<RoundFinishStep> RoundFinishSteps(const std::shared_ptr<RoundFinishRun>& run);
    Rx::Observable<Rx::Unit> ShowLogInPrompt(const RoundFinishRun& run);
    void RunRoundFinishRoutineWithRoomChange(
        const std::shared_ptr<Api::RoundFinishedNotification>& notification);

    BingoRoundState& state_;
    Framework::ServiceLifetime& owner_;
    RoundFinishParts parts_;
    RoundFinishDependencies services_;
    Core::Event<const std::shared_ptr<Api::RoundFinishedNotification>&, int> routineDue_;
};

}  // namespace Tovak::BingoClient
