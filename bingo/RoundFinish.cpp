/*
 * Handles the end of a round in one of two ways. With a next round announced, the bingos are
 * counted, the analytics sent and routineDue_ raised; the routine then runs a long chain of
 * numbered steps covering the switch to the next round, the results, rewards and pop-ups. Without
 * one, a shorter chain shows results and rewards and joins the main room. Both chains share the
 * helpers that defer and log a step and turn an error into a jump forward. The finished round's id
 * and cards are copied before the first step, because the state moves on while a chain runs.
 */
#include "bingo/RoundFinish.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "app/contracts/IPlayerViewModel.h"
#include "bingo/Bingo75Utils.h"
#include "bingo/CardViewModel.h"
#include "bingo/RoundBallCalls.h"
#include "bingo/RoundBingoCalls.h"
#include "bingo/RoundCardShop.h"
#include "bingo/RoundDaubs.h"
#include "bingo/RoundJoining.h"
#include "bingo/RoundMiniGame.h"
#include "bingo/RoundStartTimes.h"
#include "bingo/RoundWins.h"
#include "bingo/contracts/IBingoPopUpViewModel.h"
#include "bingo/contracts/ILuckyDaubService.h"
#include "collections/contracts/IMomentsViewModel.h"
#include "economy/contracts/ICrmViewModel.h"
#include "economy/contracts/IRewardViewModel.h"
#include "framework/Config.h"
#include "framework/ServiceLifetime.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IPushNotificationService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/logging/Log.h"
#include "liveops/contracts/IEventService.h"
#include "liveops/contracts/IPullTabPartyViewModel.h"
#include "liveops/contracts/PullTabIntroductionOffer.h"
#include "onboarding/contracts/IEmailCollectionViewModel.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "platform/logging/GlobalContext.h"
#include "platform/tasks/ToObservable.h"
#include "protocol/RoundPushExtensions.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/common/CardFeatures.pb.h"
#include "room/contracts/IShowViewModel.h"

namespace Tovak::BingoClient {

namespace {

// An error before this step skips to it; an error from it on skips to the last step.
constexpr int ResumeStep = 25;

// The analytics and the debug log use these capitalised words, unlike the lower-case ones fmt
// would print for a bool.
const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// Emits one unit and completes, which is how a step with nothing to do lets the chain go on.
Rx::Observable<Rx::Unit> Done() {
    return Rx::Observable<>::ReturnUnit();
}

// A step's stream, made when the step is reached; its error is logged with the step's number.
Rx::Observable<Rx::Unit> LoggedStep(std::string_view chain, int number,
                                    std::function<Rx::Observable<Rx::Unit>()> run) {
    // Deferred, so the step's function runs only when the chain reaches it and sees the state the
    // earlier steps left.
    return Rx::Observable<>::Defer(std::move(run))
        .DoOnError([name = std::string(chain), number](std::exception_ptr error) {
            // This only logs; the error still travels on and ends the group of steps in Recovered.
            Framework::Log::Error(fmt::format("{0}(): step {1} failed", name, number), error);
        });
}

// Goes on after an error, which the step has logged.
Rx::Observable<Rx::Unit> Recovered(std::vector<Rx::Observable<Rx::Unit>> steps) {
    // The catch sits around the whole group, not around each step: the first error skips the rest
    // of the group, and the empty stream then completes it normally so that whatever follows can
    // start.
    return Rx::Observable<>::Concat(std::move(steps)).Catch([](std::exception_ptr) {
        return Rx::Observable<>::Empty<Rx::Unit>();
    });
}

}  // namespace

// The state of one run of the chain, taken when it starts.
struct RoundFinish::RoundFinishRun {
    // Shared, so the message lives until the last step that reads it.
    std::shared_ptr<Api::RoundFinishedNotification> Notification;
    // Needed because step 2 moves the state to the next round, after which state_.RoundId() no
    // longer serves for the results.
    std::string FinishedRoundId;
    std::vector<std::shared_ptr<ICardViewModel>> FinishedCards;
    // Counts every card in the list at the start, not only those of the finished round.
    int CardsCount = 0;
    // Fixed at the start: step 1 shows the lucky daub when it is set, and step 3 then skips
    // waiting for the mini game.
    bool LuckyDaubTriggering = false;
    // Written by the level-up steps and read by the log-in prompt at step 23.
    bool LevelUpTriggered = false;
    int BingosWon = 0;
};

struct RoundFinish::RoundFinishStep {
    // Used in the error log and compared with ResumeStep, so adding or renumbering a step can
    // change which steps an error skips.
    int Number = 0;
    std::function<Rx::Observable<Rx::Unit>()> Run;
};

namespace {

// A step that does its work and goes straight on.
std::function<Rx::Observable<Rx::Unit>()> Side(std::function<void()> action) {
    // The action runs when the step is reached, not when the list is built, and the step completes
    // as soon as it returns.
    return [action = std::move(action)] {
        action();
        return Done();
    };
}

// Turns a reward method without arguments into a step. The step shares ownership of the view
// model, so it can run after its maker has gone; methods that take arguments are written out as
// lambdas instead.
std::function<Rx::Observable<Rx::Unit>()> RewardStep(
    std::shared_ptr<Application::IRewardViewModel> rewards,
    Rx::Observable<Rx::Unit> (Application::IRewardViewModel::*show)()) {
    return [rewards = std::move(rewards), show] { return ((*rewards).*show)(); };
}

}  // namespace

RoundFinish::RoundFinish(BingoRoundState& state, Framework::ServiceLifetime& owner, RoundFinishParts parts,
                         RoundFinishDependencies dependencies)
    : state_(state), owner_(owner), parts_(parts), services_(std::move(dependencies)) {}

// Entry point for the server's notice that a round is over. It settles what belongs to the
// finished round while the state still holds it, then picks the path by whether a next round
// follows.
void RoundFinish::OnRoundFinished(const std::shared_ptr<Api::RoundFinishedNotification>& notification) {
    const std::string currentRoundId = state_.RoundId().value_or("");
    // A notice for another round is ignored. One without a round id is taken as meant for the
    // current round.
    if (!notification->round_id().empty() && notification->round_id() != currentRoundId) {
        return;
    }
    // Comes first, ahead of the counting and the analytics below, which read the cards' states.
    parts_.BingoCalls.SettleClaimsFromWinners(*notification);
    state_.WasRoundPlayed = false;
    // Runs beside the rest: the round's end does not wait for it, and a failure is only logged.
    services_.Moments->UpdateMomentsStatus()
        .Subscribe(
            [](const Rx::Unit&) {},
            [](std::exception_ptr error) { Framework::Log::Error("UpdateMomentsStatus failed", error); },
            [] {})
        .AddTo(*owner_.DisposeWithService);

    // Without a next round the method ends in this branch, so neither RoundFinished, the analytics
    // nor routineDue_ follow.
    if (!Api::RoundPushExtensions::HasNextRound(*notification)) {
        if (!state_.IsLiveShow) {
            services_.Audio->PlayVoice(Framework::AudioItem::VORoundOver);
        }
        Framework::Config::RoomClosed = true;
        RunRoundFinishRoutineWithRoomChange(notification);
        return;
    }

    // The pending ball call is dropped before the listeners hear that the round is over.
    parts_.Balls.DisposeNextBallCallDue();
    state_.RoundFinished.Raise();
    // Counted now and handed on as a number, since the cards may belong to the next round by the
    // time a later step asks. Buddy cards count too.
    const int bingosWon =
        static_cast<int>(std::count_if(state_.Cards.begin(), state_.Cards.end(), [&](const auto& card) {
            return card->RoundId() == currentRoundId && card->CardState() == Api::bingo;
        }));
    SendRoundFinishAnalytics(bingosWon);
    if (state_.Cards.Count() > 0) {
        parts_.MiniGame.DisableMiniGame();
    }
    // The long chain is not started directly; the event carries what RunRoundFinishRoutine takes
    // as its arguments.
    routineDue_.Raise(notification, bingosWon);
}

void RoundFinish::SendRoundFinishAnalytics(int bingosWon) {
    const std::string roundId = state_.RoundId().value_or("");
    int lost = 0;
    int buddyWon = 0;
    for (const auto& card : state_.Cards) {
        if (card->RoundId() != roundId) {
            continue;
        }
        // Lost means still playable at the end; a card in any other state but bingo counts
        // nowhere. With one playable card, one own bingo and one buddy bingo, lost is 1, buddyWon
        // is 1 and bingosWon is 2.
        lost += card->CardState() == Api::playable ? 1 : 0;
        buddyWon += card->IsBuddy() && card->CardState() == Api::bingo ? 1 : 0;
    }
    // Autobuy checks for an empty id first, because without a current round roundId is empty as
    // well and the two would match.
    Framework::AnalyticsData data{
        {"bingo_won", bingosWon},
        {"bingo_lost", lost},
        {"cards_played", state_.Cards.Count()},
        {"balls_called", state_.BallCalls.Count()},
        {"daub_count", parts_.Daubs.NumbersDaubed()},
        {"autobuy", !parts_.CardShop.AutoPurchasedCardsForRoundId().empty() &&
                        parts_.CardShop.AutoPurchasedCardsForRoundId() == roundId},
        {"mode", parts_.Wins.GameMode()},
        {"buddy_won", buddyWon},
    };
    // Keys start at card_1 and follow the order of the list. Unlike the sums above, this loop
    // takes every card, whatever its round.
    int position = 1;
    for (const auto& card : state_.Cards) {
        const auto& extra = card->CardFeatures().extra_daubs();
        // The extra daubs are copied into a bit array, the form the helper takes for all three
        // arguments.
        const int missed = Bingo75Utils::GetMissedDaubsCount(Api::BitArray(extra.begin(), extra.end()),
                                                             card->Daubs(), card->MissingDaubs());
        // The value packs bingo, matched patterns, missed daubs and buddy in this order: an own
        // first card with a bingo and two missed daubs gives card_1 the value "True,True,2,False",
        // if its patterns matched.
        data.Set(fmt::format("card_{0}", position++),
                 fmt::format("{0},{1},{2},{3}", BoolText(card->CardState() == Api::bingo),
                             BoolText(card->HasMatchedPatterns()), missed, BoolText(card->IsBuddy())));
    }
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::round_finish, std::move(data), {"round_id"});
}

// Takes the snapshot of the finished round, locks its cards and starts the chain. It returns at
// once; the steps run later as each one before them completes.
void RoundFinish::RunRoundFinishRoutine(const std::shared_ptr<Api::RoundFinishedNotification>& notification,
                                        int bingosWon) {
    Framework::Log::Debug("RunRoundFinishRoutine(): '" + notification->round_start_time() + "' Round: '" +
                          notification->next_round().round_id() + "'");
    // Shared by the steps' lambdas, which outlive this call and also pass results on to each other
    // through it.
    auto run = std::make_shared<RoundFinishRun>();
    run->Notification = notification;
    run->FinishedRoundId = state_.RoundId().value_or("");
    run->CardsCount = state_.Cards.Count();
    run->BingosWon = bingosWon;
    bool anyFinishedCardPlayable = false;
    for (const std::shared_ptr<CardViewModel>& card : state_.CardModels()) {
        if (card->RoundId() == run->FinishedRoundId) {
            // Finished cards take no more daubs nor bingo calls.
            card->SetIsLocked(true);
            anyFinishedCardPlayable = anyFinishedCardPlayable || card->CardState() == Api::playable;
            run->FinishedCards.push_back(card);
        }
    }
    // The lucky daub needs a finished card that was still in play; if each one has ended, step 1
    // has nothing to show.
    run->LuckyDaubTriggering =
        services_.LuckyDaub->IsLuckyDaubAvailableForPlayer() && anyFinishedCardPlayable;
    Framework::Log::Debug(fmt::format("- isLuckyDaubTriggering: {0}", BoolText(run->LuckyDaubTriggering)));
    // Set before the chain subscribes, and cleared only by the last step. Forced, so that
    // listeners are told even if the value was already true.
    state_.IsRoundFinishRoutineInProgress.SetValueAndForceNotify(true);

    std::vector<Rx::Observable<Rx::Unit>> beforeResume;
    std::vector<Rx::Observable<Rx::Unit>> fromResume;
    std::function<Rx::Observable<Rx::Unit>()> last;
    std::vector<RoundFinishStep> steps = RoundFinishSteps(run);
    // Read before the loop moves the steps' functions out. The last entry of the list is the
    // closing step, so a new step must go in above it.
    const int lastStep = steps.back().Number;
    // Splits the list in three: steps up to 24 form the first group, 25 to 31 the second, and 32
    // stands alone. An error in step 7 skips 8 to 24 and goes on at 25; an error in step 27 skips
    // 28 to 31, and 32 still runs.
    for (RoundFinishStep& step : steps) {
        if (step.Number == lastStep) {
            last = std::move(step.Run);
            continue;
        }
        (step.Number < ResumeStep ? beforeResume : fromResume)
            .push_back(LoggedStep("RunRoundFinishRoutine", step.Number, std::move(step.Run)));
    }
    // The last step runs whatever happened before it, so bingo calls are never refused for good.
    Recovered(std::move(beforeResume))
        .Concat(Recovered(std::move(fromResume)))
        .Concat(Rx::Observable<>::Defer(std::move(last)))
        .Subscribe()
        .AddTo(*owner_.DisposeWithService);
}

// The chain, read top to bottom; each step waits for the one before it. Side steps go straight on.
std::vector<RoundFinish::RoundFinishStep> RoundFinish::RoundFinishSteps(
    const std::shared_ptr<RoundFinishRun>& run) {
    // The steps may use this because their subscription hangs on the owner's dispose list. The
    // copies of the shared pointers are for calls that can run on by themselves.
    const std::shared_ptr<Application::IRewardViewModel>& rewards = services_.Rewards;
    using Rewarding = Application::IRewardViewModel;
    // Used for two steps, as the rewards fetched again at step 19 can bring another level-up. The
    // pending count is read before the rewards are shown.
    auto levelUp = [this, run, rewards] {
        run->LevelUpTriggered = rewards->GetPendingLevelUpCount() > 0;
        return rewards->ShowPendingLevelUpRewards();
    };
    return {
        {1,
         [this, run] {
             // Comes before step 2, while the finished round is still the current one.
             if (!run->LuckyDaubTriggering) {
                 return Done();
             }
             return Tasks::ToObservable([luckyDaub = services_.LuckyDaub] { return luckyDaub->Show(); });
         }},
        {2, Side([this, run] {
             // From here on the state belongs to the next round, so later steps take the finished
             // round's data from run.
             const Api::RoundFinishedNotification& notification = *run->Notification;
             services_.WaitingFlows->RoundFinish();
             services_.PostTutorial->ClearHintsData();
             parts_.StartTimes.SetRoundStartTimer(notification.next_round().round_id(),
                                                  notification.round_start_time());
             parts_.Joining.SwitchToNextRound(notification, true);
         })},
        {3,
         [this, run] {
             // Without cards OnRoundFinished never told the mini game to stop, so there is no
             // ending to wait for.
             if (run->CardsCount < 1 || run->LuckyDaubTriggering) {
                 return Done();
             }
             // Take(1) completes the step at the first signal; a stream that stayed open would
             // hold up every step after it.
             return parts_.MiniGame.MiniGameAnimationsFinishedAsObservable().Take(1);
         }},
        {4,
         [this, run, rewards] {
             // The rewards are fetched while the results are on show, and the next step waits for
             // both.
             std::vector<Rx::Observable<Rx::Unit>> both{
                 DisplayRoundResults(
                     services_, {run->Notification->winners().begin(), run->Notification->winners().end()},
                     run->FinishedRoundId, run->FinishedCards),
                 rewards->FetchRewards()};
             return Rx::Observable<>::WhenAll(std::move(both));
         }},
        {5, Side([this] { services_.TransparentLoadingScreen->SetLoadingScreenActive(false); })},
        {6, RewardStep(rewards, &Rewarding::ShowPendingCollectionRewards)},
        {7, RewardStep(rewards, &Rewarding::ShowPendingRoundRewards)},
        {8, RewardStep(rewards, &Rewarding::ShowPendingStudioRewards)},
        {9, RewardStep(rewards, &Rewarding::ShowPendingLeagueChangeRewards)},
        {10, RewardStep(rewards, &Rewarding::ShowPendingLeagueCompleteRewards)},
        {11, RewardStep(rewards, &Rewarding::ShowPendingWheelGameRewards)},
        {12, RewardStep(rewards, &Rewarding::ShowPendingBingoHallMilestoneRewards)},
        {13, RewardStep(rewards, &Rewarding::ShowPendingBingoHallPullTabRewards)},
        {14, [this] { return services_.Inventory->UpdateInventory(false); }},
        {15, levelUp},
        {16, Side([this, run] {
             services_.PushNotifications->RegisterNotificationsFromGame(run->BingosWon > 0);
             // Outside a room game there is no game, and the id is sent empty. The live host's
             // function may be unset as well.
             const auto game = services_.Application->CurrentRoomGame();
             services_.Player->UpdateBingoRoundsPlayed(
                 services_.Crm->GetRateShowCampaignIds(), game ? game->GameId : std::string(),
                 services_.LiveHostId ? services_.LiveHostId() : std::string());
             // Log lines from here on carry the next round's id.
             Logging::GlobalContext::Set("round_id", run->Notification->next_round().round_id());
         })},
        {17, [this] { return services_.BingoPopUps->ShowNotEnoughBoostersPopUp(); }},
        {18,
         [this] {
             // Triggered first, because the check below asks whether a pop-up has been triggered
             // for the round location.
             services_.Crm->TriggerCrmPopup(Api::game_round_finished);
             if (!services_.Crm->AnyPopupTriggeredInLocation(Api::round)) {
                 return Done();
             }
             return services_.Crm->ShowCrmPopup(Api::round);
         }},
        {19, RewardStep(rewards, &Rewarding::FetchRewards)},
        {20, RewardStep(rewards, &Rewarding::ShowPendingLeagueChangeRewards)},
        {21, RewardStep(rewards, &Rewarding::ShowPendingLeagueCompleteRewards)},
        {22, levelUp},
        {23, [this, run] { return ShowLogInPrompt(*run); }},
        {24,
         [this] {
             return Tasks::ToObservable(
                 [email = services_.EmailCollection] { return email->TryShowEmailSharePopUp(); });
         }},
        {25, Side([this] { parts_.Joining.TrySetCustomShape(); })},
        {26, [this] { return services_.Events->RefreshActiveEvents(); }},
        {27, [rewards] { return rewards->ShowPendingEventRewards(false); }},
        {28, RewardStep(rewards, &Rewarding::ShowPendingWildEggReward)},
        {29, RewardStep(rewards, &Rewarding::ShowPendingGoldenBallEventFinishReward)},
        {30, [this] { return services_.Events->ShowAllNeededEventPopUps(); }},
        {31,
         [this] {
             // The checks run left to right and taking the offer comes last, so the one offer is
             // used up only when the party is active and enabled and its introduction is unseen.
             const Application::IPullTabPartyViewModel& party = *services_.PullTabParty;
             // Offered once on the device, as the lobby's is: otherwise a player who leaves the practice
             // card untorn meets the rules at every round's end.
             if (!party.IsActive() || !party.IsEnabled() || party.IsIntroSeen() ||
                 !Application::TakePullTabIntroductionOffer(services_.Preferences.get())) {
                 return Done();
             }
             return services_.PullTabParty->ShowPopUp();
         }},
        {32, Side([this] { state_.IsRoundFinishRoutineInProgress.SetValueAndForceNotify(false); })},
    };
}

// Shown once, when the player has played the configured number of rounds, unless a level-up came first.
Rx::Observable<Rx::Unit> RoundFinish::ShowLogInPrompt(const RoundFinishRun& run) {
    // A limit of zero or less turns the prompt off.
    const int roundsTillPrompt = Framework::Config::RoundsTillLogInPrompt();
    Application::IPlayerViewModel& player = *services_.Player;
    if (roundsTillPrompt <= 0 || player.IsLogInPromptShown()) {
        return Done();
    }
    // The count stops at the limit. With a limit of 3 and one round added each time, the first two
    // finishes stop below and the third shows the prompt. If a level-up gets in the way then, the
    // count stays at 3 and a later finish can still show it.
    if (player.RoundsPlayedBeforeLogInPrompt() < roundsTillPrompt) {
        player.RoundPlayedBeforeLogInPrompt();
    }
    if (run.LevelUpTriggered || player.RoundsPlayedBeforeLogInPrompt() < roundsTillPrompt) {
        return Done();
    }
    // The tutorial's hands are hidden while the pop-up is open; its callback brings them back and
    // holds the service by itself.
    services_.PostTutorial->SetHandsActive(false, 0.0f);
    // Marked before the pop-up opens, so a prompt cut short is not shown a second time.
    player.SetLogInPromptShown();
    return services_.BingoPopUps->ShowLogInPromptPopUp(
        [guide = services_.PostTutorial] { guide->SetHandsActive(true, 0.0f); });
}

// Works from its arguments alone, without the object, so the room-change chain can use it after
// the round service has gone.
Rx::Observable<Rx::Unit> RoundFinish::DisplayRoundResults(
    const RoundFinishDependencies& services, const std::vector<Api::RewardWinner>& winners,
    const std::string& roundId, const std::vector<std::shared_ptr<ICardViewModel>>& cards) {
    // The winners are shown only to a player who had a card in the round and is among the winners;
    // otherwise the step completes at once.
    if (!HasPlayerParticipatedInRound(roundId, cards) || !HasPlayerWonInRound(winners)) {
        return Done();
    }
    // The loading screen goes up when the pop-up emits, covering the wait for the rewards still
    // being fetched. The step after this one in either chain takes it down.
    return services.BingoPopUps->ShowWinnerPopUp(winners, false)
        .Do([loading = services.TransparentLoadingScreen](const Rx::Unit&) {
            loading->SetLoadingText("Please Wait...");
            loading->SetLoadingScreenActive(true);
        });
}

bool RoundFinish::HasPlayerParticipatedInRound(std::string_view roundId,
                                               const std::vector<std::shared_ptr<ICardViewModel>>& cards) {
    // No cards gives false, so a player who only watched sees no results.
    return std::any_of(cards.begin(), cards.end(),
                       [roundId](const auto& card) { return card->RoundId() == roundId; });
}

bool RoundFinish::HasPlayerWonInRound(const std::vector<Api::RewardWinner>& rewardWinners) {
    // An empty winners list gives false.
    const std::string& playerId = Framework::Config::PlayerId();
    return std::any_of(
        rewardWinners.begin(), rewardWinners.end(),
        [&playerId](const Api::RewardWinner& winner) { return winner.player_id() == playerId; });
}

// Runs to its end even when the scene goes: it holds the services it calls, never the round service.
void RoundFinish::RunRoundFinishRoutineWithRoomChange(
    const std::shared_ptr<Api::RoundFinishedNotification>& notification) {
    // The id and the cards are copied out now, since the steps must not reach back into state_.
    const std::string finishedRoundId = state_.RoundId().value_or("");
    std::vector<std::shared_ptr<ICardViewModel>> finishedCards;
    for (const std::shared_ptr<CardViewModel>& card : state_.CardModels()) {
        if (card->RoundId() == finishedRoundId) {
            finishedCards.push_back(card);
        }
    }
    // A copy of all the services, for the lambdas to hold in place of this.
    const RoundFinishDependencies services = services_;
    const std::shared_ptr<Application::IRewardViewModel>& rewards = services.Rewards;
    using Rewarding = Application::IRewardViewModel;
    // The numbers are only for the log here; there is no resume step, so the list forms a single
    // group.
    const std::vector<RoundFinishStep> steps{
        {1,
         [services, notification, finishedRoundId, finishedCards] {
             std::vector<Rx::Observable<Rx::Unit>> both{
                 DisplayRoundResults(services,
                                     {notification->winners().begin(), notification->winners().end()},
                                     finishedRoundId, finishedCards),
                 services.Rewards->FetchRewards()};
             return Rx::Observable<>::WhenAll(std::move(both));
         }},
        {2, Side([loading = services.TransparentLoadingScreen] { loading->SetLoadingScreenActive(false); })},
        {3, RewardStep(rewards, &Rewarding::ShowPendingRoundRewards)},
        {4, RewardStep(rewards, &Rewarding::ShowPendingStudioRewards)},
        {5, RewardStep(rewards, &Rewarding::ShowPendingLeagueChangeRewards)},
        {6, RewardStep(rewards, &Rewarding::ShowPendingLeagueCompleteRewards)},
        {7, RewardStep(rewards, &Rewarding::ShowPendingLevelUpRewards)},
    };
    // An error in step 3 skips steps 4 to 7, but the main room is still joined, as that call
    // stands outside the recovered group.
    std::vector<Rx::Observable<Rx::Unit>> rewardSteps;
    for (const RoundFinishStep& step : steps) {
        rewardSteps.push_back(LoggedStep("RunRoundFinishRoutineWithRoomChange", step.Number, step.Run));
    }
    // Not on the dispose list: the chain ends in the main room even when the scene has gone.
    (void)Recovered(std::move(rewardSteps))
        .Concat(Rx::Observable<>::Defer([show = services.Show] { return show->JoinMainRoom(); }))
        .Subscribe([](const Rx::Unit&) {},
                   [](std::exception_ptr error) { Framework::Log::Error("JoinMainRoom failed", error); },
                   [] {});
}

}  // namespace Tovak::BingoClient
