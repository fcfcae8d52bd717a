/*
 * Plays live show games from server notifications. A trigger, a result and a winners notification
 * each become a chain of timed steps that holds pop-ups back, makes a view, tells the views what
 * to do and waits out the gaps; the result and winners chains also take the views down. Each kind
 * of notification has its own disposable, so a new chain replaces the one before it. Two slots
 * hold the game view and the winners view, each with the number of the chain that made it, by
 * which an ending chain spares newer views.
 */
#include "room/views/showgames/ShowGameService.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>

#include "app/contracts/IPlayerViewModel.h"
#include "economy/contracts/IRewardViewModel.h"
#include "framework/Config.h"
#include "framework/contracts/IMiniGameContainerService.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeHelper.h"
#include "framework/time/DateTimeUtils.h"
#include "net/IShowGameApiService.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/ITutorialViewModel.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/FormatException.h"
#include "platform/core/FrameLoop.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/rx/Observable.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/BingoCallNotification.pb.h"
#include "protocol/api/LiveShowGameNotification.pb.h"
#include "protocol/api/LiveShowGameResultNotification.pb.h"
#include "protocol/api/LiveShowGameWinnersNotification.pb.h"
#include "room/contracts/IChatService.h"
#include "room/views/showgames/AShowGameView.h"

namespace Tovak::Application::Views {
namespace {

using Step = Rx::Observable<Rx::Unit>;
constexpr const char* GameFinished = "Game is finished, ignore LiveShow Game";
constexpr const char* WinnersFinished = "Game is finished, ignore LiveShow Game Winners";
// The post-tutorial guide lets show games through from this step on.
constexpr int PostTutorialShowGameStep = 4;

// Runs the action when the chain reaches it.
Step Run(std::function<void()> action) {
    return Rx::Observable<>::Defer([action = std::move(action)] {
        action();
        return Rx::Observable<>::ReturnUnit();
    });
}

// A wait on the game clock, tested once a frame; none or less ends on the next frame.
Step Gap(double seconds) {
    if (seconds > 0) {
        return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(seconds)).AsUnitObservable();
    }
    return Rx::Observable<>::TimerFrame(1).AsUnitObservable();
}

Step OneFrame() {
    return Rx::Observable<>::TimerFrame(1).AsUnitObservable();
}

// A gap less the chain's lateness (the time it waited for a pop-up); what the gap cannot absorb stays for
// the next one.
Step LateGap(double seconds, std::shared_ptr<double> late) {
    // The lateness is read inside Defer because the wait that adds to it runs long after the chain
    // is built. With a gap of 5 s and 3 s of lateness this waits 2 s and clears the lateness. With
    // a gap of 1 s, left is -2: the step ends on the next frame and 2 s stay for the next gap.
    return Rx::Observable<>::Defer([seconds, late] {
        const double left = seconds - *late;
        *late = std::max(0.0, -left);
        return Gap(left);
    });
}

double GameTime() {
    return Core::FrameLoop::Main().Time();
}

// Runs the steps one after another, each subscribed when the one before it completes. An error is
// logged and ends the chain quietly, so the steps after the failed one do not run.
Step Chain(std::vector<Step> steps) {
    return Rx::Observable<>::Concat(std::move(steps)).Catch([](std::exception_ptr error) {
        Framework::Log::Error("ShowGameService: a show-game step failed", error);
        return Rx::Observable<>::Empty<Rx::Unit>();
    });
}

Core::DateTime Now() {
    return Framework::DateTimeHelper::UtcServerTime();
}

Core::DateTime ParseTime(const std::string& text) {
    return Framework::DateTimeUtils::ParseFromIso(text);
}

double Seconds(Core::TimeSpan span) {
    return span.TotalSeconds();
}

}  // namespace

// The two pop-up view models are optional: they may be null and are checked before use. The other
// services are used unchecked, so they have to be there before Initialize runs.
void ShowGameService::Init(std::shared_ptr<Net::IShowGameApiService> showGameApi,
                           std::shared_ptr<Framework::IMiniGameContainerService> miniGameContainer,
                           std::shared_ptr<IFeaturesUnlockService> featuresUnlock,
                           std::shared_ptr<IPostTutorialService> postTutorial,
                           std::shared_ptr<ITutorialViewModel> tutorial,
                           std::shared_ptr<IWaitingFlowsService> waitingFlows,
                           std::shared_ptr<IChatService> chat, std::shared_ptr<IRewardViewModel> rewards,
                           std::shared_ptr<IPlayerViewModel> player,
                           std::shared_ptr<Di::Instantiator> instantiator,
                           Di::Optional<Framework::IOverlayPopUpViewModel> popUps,
                           Di::Optional<BingoClient::IBingoPopUpViewModel> roundPopUps) {
    showGameApi_ = std::move(showGameApi);
    miniGameContainer_ = std::move(miniGameContainer);
    featuresUnlock_ = std::move(featuresUnlock);
    postTutorial_ = std::move(postTutorial);
    tutorial_ = std::move(tutorial);
    waitingFlows_ = std::move(waitingFlows);
    chat_ = std::move(chat);
    rewards_ = std::move(rewards);
    player_ = std::move(player);
    instantiator_ = std::move(instantiator);
    popUps_ = std::move(popUps);
    roundPopUps_ = std::move(roundPopUps);
}

void ShowGameService::Initialize() {
    AMonoService::Initialize();
    // For two settings with the same id the later one wins, since the assignment replaces the
    // entry.
    for (const ShowGameSetting& setting : _showGameSettings) {
        _showGameSettingsMap[setting.ShowGameId] = setting;
    }
    // Each handler catches a bad time text: the notification is dropped with an error, the room goes on.
    const auto guarded = [this](const char* name, auto handler) {
        return [this, name, handler](const auto& notification) {
            try {
                (this->*handler)(notification);
            } catch (const Core::FormatException&) {
                // This covers the time texts parsed while the handler itself runs. The steps it
                // schedules run later, outside this try, and their errors end in Chain's Catch.
                Framework::Log::Error(
                    Core::Format("ShowGameService::{0}(): a time is not in the ISO form", name),
                    std::current_exception());
            }
        };
    };
    connections_->push_back(showGameApi_->BallCalled().Connect(
        [this](const std::shared_ptr<Api::BallCallNotification>& call) { OnBallCalled(call); }));
    connections_->push_back(showGameApi_->BingoCalled().Connect(
        [this](const std::shared_ptr<Api::BingoCallNotification>& call) { OnBingoCalled(call); }));
    connections_->push_back(showGameApi_->ShowGameTriggered().Connect(
        guarded("OnShowGameTriggered", &ShowGameService::OnShowGameTriggered)));
    connections_->push_back(showGameApi_->ShowGameCompleted().Connect(
        guarded("OnShowGameCompleted", &ShowGameService::OnShowGameCompleted)));
    connections_->push_back(showGameApi_->ShowGameRewarded().Connect(
        guarded("OnShowGameRewarded", &ShowGameService::OnShowGameRewarded)));
    _roundFinishSubscription->Set(
        miniGameContainer_->IsRoundFinishRoutineInProgress().AsObservable().Subscribe(
            [this](bool) { UpdatePopUpsHeld(); }));
}

// The connections go first, so that no notification starts a chain during the teardown. Disposing
// a chain that is still inside HoldingPopUps recomputes the hold, which a view still in its slot
// can keep up; the final SetPopUpsHeld(false) therefore comes after the chains and releases the
// pop-ups in any case.
void ShowGameService::Dispose() {
    connections_->clear();
    SetHandsDisabled(false);
    _triggerChainDisposable->Dispose();
    _resultsChainDisposable->Dispose();
    _rewardsChainDisposable->Dispose();
    _roundFinishSubscription->Dispose();
    SetPopUpsHeld(false);
    AMonoService::Dispose();
}

Rx::Observable<Rx::Unit> ShowGameService::SendAnswer(int answerIndex) {
    return showGameApi_->SendShowGameAnswer(_liveShowGameId, _liveShowGameRoundId, answerIndex);
}

// With the tutorial finished, an active guide at step 3 still blocks show games and one at step 4
// lets them through. With no guide active the step does not count.
bool ShowGameService::AreConditionsSatisfying() const {
    const bool tutorialFinished = tutorial_->IsTutorialFinished();
    const bool postTutorialActive = postTutorial_->IsActiveNow();
    const int step = postTutorial_->CurrentStep();
    Framework::Log::Info(
        Core::Format("AreConditionsSatisfying(): {0}, {1}, {2}", tutorialFinished, postTutorialActive, step));
    return tutorialFinished && (!postTutorialActive || step >= PostTutorialShowGameStep);
}

Rx::Observable<Rx::Unit> ShowGameService::WaitForBingoRoundRoutine() const {
    const Rx::ReadOnlyReactiveProperty<bool> inProgress =
        miniGameContainer_->IsRoundFinishRoutineInProgress();
    if (!inProgress.Value()) {
        return Rx::Observable<>::ReturnUnit();
    }
    Framework::Log::Warn("WaitForBingoRoundRoutine(): wait until routine is completed");
    // Where drops the current true, and Take(1) completes the stream at the first false. Without
    // it the stream would stay open, and a chain waiting for its completion would not go on.
    return inProgress.AsObservable().Where([](bool running) { return !running; }).Take(1).AsUnitObservable();
}

Rx::Observable<Rx::Unit> ShowGameService::WaitForFeatureUnlockRoutine() const {
    if (!Framework::Config::FeaturesUnlockEnabled() || !featuresUnlock_->IsAnimationNow().Value()) {
        return Rx::Observable<>::ReturnUnit();
    }
    Framework::Log::Info("WaitForFeatureUnlockRoutine(): wait until feature unlock is completed");
    std::shared_ptr<IFeaturesUnlockService> unlocks = featuresUnlock_;
    return Rx::Observable<>::EveryUpdate()
        .Where([unlocks](std::int64_t) { return !unlocks->IsAnimationNow().Value(); })
        .Take(1)
        .AsUnitObservable();
}

// Acts on a change alone, so repeated triggers switch the hands off once, and DestroyShowGame can
// call it whether or not they were off.
void ShowGameService::SetHandsDisabled(bool disabled) {
    if (disabled == _postftueHandsDisabled) {
        return;
    }
    postTutorial_->SetHandsActive(!disabled, 0);
    _postftueHandsDisabled = disabled;
}

void ShowGameService::SetRoomChromeShown(bool shown) {
    if (shown) {
        chat_->ShowChatPanel();
    } else {
        chat_->HideChatPanel();
    }
    miniGameContainer_->SetRoundTimerActive(shown);
}

void ShowGameService::OnShowGameTriggered(
    const std::shared_ptr<Api::LiveShowGameNotification>& notification) {
    const Core::DateTime now = Now();
    Framework::Log::Info("ShowGameService::OnShowGameTriggered(): " + notification->server_time() + " / " +
                         now.ToIsoString());
    if (!AreConditionsSatisfying()) {
        return;
    }
    // The times are all parsed before the first change of state, so a bad text leaves the stored
    // ids and the running chain as they were.
    const Core::DateTime startGameTime = ParseTime(notification->start_time());
    // An empty answer time counts as now. That makes answerGap 0 whatever the start, so answering
    // opens on the frame after the game is raised.
    const Core::DateTime startAnswerTime =
        notification->start_answer_time().empty() ? now : ParseTime(notification->start_answer_time());
    const Core::DateTime finishGameTime = ParseTime(notification->finish_time());
    SetHandsDisabled(true);
    _liveShowGameId = notification->live_show_game_id();
    _liveShowGameRoundId = notification->live_show_game_round_id();
    StartAnswerGameTime_ = startAnswerTime;
    FinishGameTime_ = finishGameTime;
    Framework::Log::Info("_liveShowGameId / _liveShowGameRoundId = " + _liveShowGameId + " / " +
                         _liveShowGameRoundId);
    Framework::Log::Info(Core::Format(
        "DateTime.UtcNow = {0} : startGameTime / StartAnswerGameTime / FinishGameTime = {1} / {2} / {3}",
        now.ToIsoString(), startGameTime.ToIsoString(), startAnswerTime.ToIsoString(),
        finishGameTime.ToIsoString()));

    const double startDelay = Seconds(startGameTime - now);
    const double answerDelay = Seconds(startAnswerTime - now);
    const double finishDelay = Seconds(finishGameTime - now);
    // A game with too little time left is not shown. The earlier trigger's pending steps are
    // dropped too, so they do not act under the ids and times just overwritten.
    if (finishDelay < MinimumFinishSeconds) {
        Framework::Log::Info(GameFinished);
        _triggerChainDisposable->Set(Rx::Disposable());
        return;
    }
    // Turns moments counted from now into waits that follow each other and add up to finishDelay.
    // Start, answer and finish in 4, 10 and 30 s give gaps of 4, 6 and 20. For a player who comes
    // in late, with -3, 5 and 20, they are 0, 5 and 15.
    const double startGap = std::max(0.0, startDelay);
    const double answerGap = std::max(0.0, answerDelay - startGap);
    const double finishGap = finishDelay - (startGap + answerGap);
    Framework::Log::Info(Core::Format("startGameDelay / startAnswerDelay / finishGameDelay = {0} / {1} / {2}",
                                      startDelay, answerDelay, finishDelay));
    Framework::Log::Info(Core::Format("startGameGap / startAnswerGap / finishGameGap = {0} / {1} / {2}",
                                      startGap, answerGap, finishGap));

    // The steps run after this call has returned, so they capture copies of the id and of the
    // shared notification pointer.
    const Api::ShowGameId id = notification->id();
    const GameNotification game = notification;
    const int chain = NextChain();
    _triggerChainId = id;
    auto late = std::make_shared<double>(0);
    // The view is made inside HoldingPopUps, so when the count of due games falls, the filled slot
    // already keeps the hold up. An open pop-up can delay the view by at most answerGap +
    // finishGap, the time from the start to the finish.
    std::vector<Step> steps{
        HoldingPopUps({
            Run([this] { featuresUnlock_->PostponeAnimations(); }),
            Gap(startGap),
            WaitForOpenPopUps(late, answerGap + finishGap),
            Run([this, id, chain] { CreateShowGame(id, true, chain); }),
        }),
        // The view made a step ago has run its start step, in which it subscribes.
        OneFrame(),
        Run([this, game] {
            SetRoomChromeShown(false);
            showGameTriggered_->Raise(game);
        }),
        LateGap(answerGap, late),
        Run([this] { unlockGame_->Raise(); }),
    };
    // The kind decides how the game part ends: a trivia is locked, a wheel goes to its finish
    // state, and another kind ends with the unlock. No view is taken down here; that is left to a
    // result or winners chain, a newer view or a ball or bingo call.
    if (id == Api::trivia) {
        steps.push_back(LateGap(finishGap, late));
        steps.push_back(Run([this] { lockGame_->Raise(); }));
    } else if (id == Api::show_game_wheel) {
        steps.push_back(LateGap(finishGap, late));
        steps.push_back(Run([this] { WheelGameTriggeredFinishState(); }));
    }
    // The new chain is subscribed before Set drops the old one. If the old one was still holding
    // pop-ups, the count goes from 1 to 2 and back to 1, so the hold does not lapse in between.
    _triggerChainDisposable->Set(Chain(std::move(steps)).Subscribe([](Rx::Unit) {}));
}

void ShowGameService::OnShowGameCompleted(
    const std::shared_ptr<Api::LiveShowGameResultNotification>& notification) {
    const Core::DateTime now = Now();
    Framework::Log::Info("ShowGameService::OnShowGameCompleted(): " + notification->server_time() + " / " +
                         now.ToIsoString());
    if (!AreConditionsSatisfying()) {
        return;
    }
    const Core::DateTime finishResultTime = ParseTime(notification->result_time());
    Framework::Log::Info(Core::Format("DateTime.UtcNow = {0} : finishResultTime = {1}", now.ToIsoString(),
                                      finishResultTime.ToIsoString()));
    // A result ends its game's steps still pending, such as the lock; a newer game of another kind goes on.
    if (_triggerChainId == notification->id()) {
        _triggerChainDisposable->Set(Rx::Disposable());
    }
    // Dropped before the time check, so an earlier result's chain ends even when this result comes
    // too late to be shown.
    _resultsChainDisposable->Set(Rx::Disposable());
    const double resultGap = Seconds(finishResultTime - now);
    if (resultGap < MinimumFinishSeconds) {
        Framework::Log::Info(GameFinished);
        return;
    }
    Framework::Log::Info(Core::Format("finishResultGap = {0}", resultGap));
    const Api::ShowGameId id = notification->id();
    const ResultNotification result = notification;
    const int chain = NextChain();
    auto late = std::make_shared<double>(0);
    std::vector<Step> steps{
        HoldingPopUps({
            Run([this] { featuresUnlock_->PostponeAnimations(); }),
            WaitForOpenPopUps(late, resultGap),
            Run([this, id, chain] { CreateShowGame(id, true, chain); }),
        }),
        OneFrame(),
        Run([this, result] {
            SetRoomChromeShown(false);
            showGameCompleted_->Raise(result);
        }),
        LateGap(resultGap, late),
        Run([this, chain] {
            // The hide event reaches whichever views are up, and the chat panel and round timer
            // have to stay away under a newer game. With a newer view up, the chain therefore
            // takes down just the older views and touches nothing else.
            if (!EndedUnderANewerShowGame(chain)) {
                SetRoomChromeShown(true);
                hideGame_->Raise();
            }
        }),
        Gap(_transitionAnimationDuration),
        Run([this, chain] {
            // The transition gap lets the view leave the screen before it is destroyed. Newer
            // views are looked for again, since one can have come up during that gap.
            DestroyShowGamesUpTo(chain);
            featuresUnlock_->TryToUpdateLevelStates();
        }),
    };
    _resultsChainDisposable->Set(Chain(std::move(steps)).Subscribe([](Rx::Unit) {}));
}

void ShowGameService::OnShowGameRewarded(
    const std::shared_ptr<Api::LiveShowGameWinnersNotification>& notification) {
    const Core::DateTime now = Now();
    Framework::Log::Info("ShowGameService::OnShowGameRewarded(): " + notification->server_time() + " / " +
                         now.ToIsoString());
    if (!AreConditionsSatisfying()) {
        return;
    }
    const Core::DateTime startWinnerTime = ParseTime(notification->start_time());
    const Core::DateTime finishWinnerTime = ParseTime(notification->finish_time());
    Framework::Log::Info(
        Core::Format("DateTime.UtcNow = {0} : startWinnerTime / finishWinnerTime = {1} / {2}",
                     now.ToIsoString(), startWinnerTime.ToIsoString(), finishWinnerTime.ToIsoString()));
    _rewardsChainDisposable->Set(Rx::Disposable());
    const double startSpan = Seconds(startWinnerTime - now);
    const double finishSpan = Seconds(finishWinnerTime - now);
    Framework::Log::Info(
        Core::Format("startWinnerTime / finishWinnerTime = {0} / {1}", startSpan, finishSpan));
    if (finishSpan < MinimumFinishSeconds) {
        Framework::Log::Info(WinnersFinished);
        return;
    }
    // A start already past counts as 0: a start 2 s ago with a finish in 8 s gives gaps of 0 and
    // 8.
    const double startGap = std::max(0.0, startSpan);
    const double finishGap = finishSpan - startGap;
    Framework::Log::Info(Core::Format("startWinnerGap / finishWinnerGap = {0} / {1}", startGap, finishGap));
    const Api::ShowGameId id = notification->id();
    const WinnersNotification winners = notification;
    const bool playerWon = IsPlayerAmongWinners(*notification);
    const int chain = NextChain();
    auto late = std::make_shared<double>(0);
    std::vector<Step> steps{
        HoldingPopUps({
            Run([this] { featuresUnlock_->PostponeAnimations(); }),
            Gap(startGap),
            WaitForOpenPopUps(late, finishGap),
            Run([this, id, chain] { CreateShowGame(id, false, chain); }),
        }),
        OneFrame(),
        Run([this, winners] {
            SetRoomChromeShown(false);
            ShowGameRewards(winners);
        }),
        LateGap(finishGap, late),
        Run([this, chain] {
            if (!EndedUnderANewerShowGame(chain)) {
                SetRoomChromeShown(true);
                HideGameInternal();
            }
        }),
        Gap(_transitionAnimationDuration),
        Run([this, chain] {
            DestroyShowGamesUpTo(chain);
            featuresUnlock_->TryToUpdateLevelStates();
        }),
        // A failed fetch completes without a value: the pending prize-wheel rewards are not shown then.
        Rx::Observable<>::Defer([this, playerWon] {
            // A winner's rewards are fetched before they are shown. For the others ReturnUnit
            // supplies the one value SelectMany needs, so rewards still pending from earlier are
            // shown to them as well.
            const Step fetched =
                playerWon ? rewards_->FetchRewards().Take(1) : Rx::Observable<>::ReturnUnit();
            std::shared_ptr<IRewardViewModel> rewards = rewards_;
            return fetched.SelectMany([rewards](Rx::Unit) { return rewards->ShowPendingWheelGameRewards(); });
        }),
    };
    _rewardsChainDisposable->Set(Chain(std::move(steps)).Subscribe([](Rx::Unit) {}));
}

bool ShowGameService::IsPlayerAmongWinners(const Api::LiveShowGameWinnersNotification& notification) const {
    const std::string& playerId = Framework::Config::PlayerId();
    for (const Api::RewardWinner& winner : notification.winners()) {
        // The name counts just for a winner sent without an id. A winner with another player's id
        // is no match, even under the same display name.
        if (!winner.player_id().empty() ? winner.player_id() == playerId
                                        : winner.display_name() == player_->Name()) {
            return true;
        }
    }
    return false;
}

void ShowGameService::CreateShowGame(Api::ShowGameId id, bool isGameState) {
    CreateShowGame(id, isGameState, _chainCount);
}

void ShowGameService::CreateShowGame(Api::ShowGameId id, bool isGameState, int chain) {
    const auto found = _showGameSettingsMap.find(id);
    if (found == _showGameSettingsMap.end()) {
        Framework::Log::Error(
            Core::Format("Can't find settings for show game: id={0}", static_cast<int>(id)));
        return;
    }
    const ShowGameSetting& setting = found->second;
    const std::shared_ptr<Engine::SceneTemplate>& source =
        isGameState ? setting.GameTemplate : setting.WinnersTemplate;
    if (source == nullptr) {
        Framework::Log::Error(Core::Format("The {0} template of show game id={1} is not set",
                                           isGameState ? "game" : "winners", static_cast<int>(id)));
        return;
    }
    Engine::Ref<AShowGameView>& active = isGameState ? _activeGameInstance : _activeWinnerInstance;
    // A view of the same kind is kept and reused, for instance by the result that follows its
    // trigger. It keeps the chain number it was made under.
    if (active && active->IsOwnGame(id)) {
        return;
    }
    const bool replacing = static_cast<bool>(active);
    if (replacing) {
        // Another kind's view is still up (a wheel stays after its spin until its winners): the newer game
        // takes its place, or its question would never show.
        Framework::Log::Info(Core::Format(
            "CreateShowGame(): the {0} view of show game id={1} goes for id={2}",
            isGameState ? "game" : "winners", static_cast<int>(active->GameKind), static_cast<int>(id)));
        active->Object().Destroy();
        active = nullptr;
    }
    // The world root is for game views whose setting is not a canvas game. Winners views go under
    // the canvas root whatever the setting says.
    Engine::Transform* parent = isGameState && !setting.IsCanvasGame ? _showGameRootTransform.Get()
                                                                     : _showGameRootCanvasTransform.Get();
    const std::shared_ptr<Di::ISceneObject> made =
        instantiator_->InstantiateTemplate(*source, parent != nullptr ? &parent->Object() : nullptr);
    Engine::SceneObject* object = Engine::SceneObject::From(made.get());
    AShowGameView* view = object != nullptr ? object->GetComponent<AShowGameView>() : nullptr;
    if (view == nullptr) {
        Framework::Log::Error(
            Core::Format("The template of show game id={0} holds no show-game view", static_cast<int>(id)));
        if (object != nullptr) {
            object->Destroy();
        }
        // When the old view has already gone to make room and nothing else is up, the active flag
        // it left behind has to be lowered. Without a replacement nothing had changed yet.
        if (replacing && !_activeGameInstance && !_activeWinnerInstance) {
            SetShowGameActive(false);
        }
        return;
    }
    // The slot is filled before SetShowGameActive(true) below, because the pop-up hold is worked
    // out from the slots and not from that call's argument.
    active = view;
    (isGameState ? _activeGameChain : _activeWinnerChain) = chain;
    view->GameKind = id;
    view->IsWinnersView = !isGameState;
    view->IsTransparentBackground = setting.TransparentBackground;
    // One show game on screen: the other slot's view still shown, of an earlier game or an earlier step of
    // this one (a result under its winners), gives way; a wheel finishes its spin and goes on its own.
    Engine::Ref<AShowGameView>& other = isGameState ? _activeWinnerInstance : _activeGameInstance;
    // The chain numbers tell which view is older. A result view made by chain 3 goes when chain 4
    // makes the winners view, but a step of chain 3 that runs late does not remove a view of chain
    // 4.
    if (other && other->IsShown() && !other->LeavesOnItsOwn() &&
        (isGameState ? _activeWinnerChain : _activeGameChain) < chain) {
        Framework::Log::Info(Core::Format("CreateShowGame(): the {0} view of show game id={1} gives way",
                                          isGameState ? "winners" : "game",
                                          static_cast<int>(other->GameKind)));
        other->Object().Destroy();
        other = nullptr;
    }
    SetShowGameActive(true);
}

// Empties both slots whatever their chains, and does so before SetShowGameActive(false), so that
// the hold is recomputed without them. The chains are not stopped: a result's pending steps still
// bring back the chat panel and the round timer.
void ShowGameService::DestroyShowGame() {
    Framework::Log::Info("DestroyShowGame()");
    SetHandsDisabled(false);
    for (Engine::Ref<AShowGameView>* active : {&_activeGameInstance, &_activeWinnerInstance}) {
        if (AShowGameView* view = active->Get()) {
            view->Object().Destroy();
        }
        *active = nullptr;
    }
    SetShowGameActive(false);
}

bool ShowGameService::EndedUnderANewerShowGame(int chain) {
    if (!IsNewerGameUp(chain) && !IsNewerWinnersUp(chain)) {
        return false;
    }
    DestroyShowGamesUpTo(chain);
    return true;
}

// With no newer view up, this is the full DestroyShowGame. Otherwise just the slot without a newer
// view is emptied, while the disabled hands and the active flag stay as they are for the game that
// remains.
void ShowGameService::DestroyShowGamesUpTo(int chain) {
    const bool newerGame = IsNewerGameUp(chain);
    const bool newerWinners = IsNewerWinnersUp(chain);
    if (!newerGame && !newerWinners) {
        DestroyShowGame();
        return;
    }
    Framework::Log::Info("DestroyShowGame(): a newer show game stays");
    if (!newerGame && _activeGameInstance) {
        _activeGameInstance->Object().Destroy();
        _activeGameInstance = nullptr;
    }
    if (!newerWinners && _activeWinnerInstance) {
        _activeWinnerInstance->Object().Destroy();
        _activeWinnerInstance = nullptr;
    }
}

void ShowGameService::SetShowGameActive(bool active) {
    UpdatePopUpsHeld();
    waitingFlows_->SetIsShowGameActiveNow(active);
    Framework::Log::Debug(Core::Format("#waitingflow - _waitingFlowService.IsShowGameActiveNow = {0}",
                                       waitingFlows_->IsShowGameActiveNow()));
}

Rx::Observable<Rx::Unit> ShowGameService::HoldingPopUps(std::vector<Rx::Observable<Rx::Unit>> steps) {
    // Defer raises the count when the chain starts, not when it is built. A count is needed
    // because trigger, result and winners chains can be due together, and a plain flag would be
    // cleared by the first to finish. The callback runs on completion, error and disposal alike,
    // so each rise is matched by one fall.
    return Rx::Observable<>::Defer([this, steps = std::move(steps)] {
        ++_showGamesDue;
        UpdatePopUpsHeld();
        return Rx::Observable<>::Concat(steps).DoOnCancelOrTerminate([this] {
            --_showGamesDue;
            UpdatePopUpsHeld();
        });
    });
}

void ShowGameService::UpdatePopUpsHeld() {
    const bool due = _showGamesDue > 0 || _activeGameInstance || _activeWinnerInstance;
    // A view waits for the round's finish sequence to be over before it shows, so the sequence's pop-ups go
    // first; a view already on screen keeps them back until it has gone.
    const bool onScreen = (_activeGameInstance && _activeGameInstance->IsShown()) ||
                          (_activeWinnerInstance && _activeWinnerInstance->IsShown());
    // A game that is due while the round's finish sequence runs leaves pop-ups free until the
    // sequence ends or a view is on screen. Outside the sequence, being due is enough to hold
    // them.
    SetPopUpsHeld(due && (onScreen || !miniGameContainer_->IsRoundFinishRoutineInProgress().Value()));
}

void ShowGameService::SetPopUpsHeld(bool held) {
    if (held == _popUpsHeld) {
        return;
    }
    if (popUps_ != nullptr) {
        popUps_->SetPopUpsLocked(held);
    }
    if (roundPopUps_ != nullptr) {
        roundPopUps_->SetPopUpsLocked(held);
    }
    _popUpsHeld = held;
}

Rx::Observable<Rx::Unit> ShowGameService::WaitForOpenPopUps(std::shared_ptr<double> late,
                                                            double limit) const {
    const auto anyOpen = [popUps = popUps_, roundPopUps = roundPopUps_] {
        return (popUps != nullptr && popUps->IsAnyPopupOpened()) ||
               (roundPopUps != nullptr && roundPopUps->IsAnyPopupOpened());
    };
    return Rx::Observable<>::Defer([anyOpen, late, limit]() -> Step {
        if (!anyOpen()) {
            return Rx::Observable<>::ReturnUnit();
        }
        Framework::Log::Info("ShowGameService: the show game waits for the open pop-up to close");
        const double from = GameTime();
        // The wait ends when the pop-ups are closed or the limit is reached, and the time spent is
        // added to the lateness. With answer and finish gaps of 6 and 20 s, a pop-up open for 8 s
        // uses up the first gap, leaves 2 s of lateness and cuts the second to 18, so the game
        // still ends at 26.
        return Rx::Observable<>::EveryUpdate()
            .Where([anyOpen, from, limit](std::int64_t) { return !anyOpen() || GameTime() - from >= limit; })
            .Take(1)
            .Do([late, from](std::int64_t) { *late += GameTime() - from; })
            .AsUnitObservable();
    });
}

void ShowGameService::OnBallCalled(const std::shared_ptr<Api::BallCallNotification>&) {
    // A called ball means that the round is running, so a show game left on screen goes at once,
    // without its hide step.
    if (_activeGameInstance || _activeWinnerInstance) {
        Framework::Log::Warn(
            "OnBallCalled(): Bingo round is started, but LiveShow Game is still active, destroy.");
        DestroyShowGame();
    }
}

void ShowGameService::OnBingoCalled(const std::shared_ptr<Api::BingoCallNotification>&) {
    if (_activeGameInstance || _activeWinnerInstance) {
        Framework::Log::Warn("OnBingoCalled(): Winner is added, but LiveShow Game is still active, destroy.");
        DestroyShowGame();
    }
}

}  // namespace Tovak::Application::Views
