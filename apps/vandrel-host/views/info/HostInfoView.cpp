/*
 * Drives the host's info panel from view model and API events. OnStart wires the sources up, so
 * Init has to hand them over before it; a source that is null is skipped together with its
 * subscriptions. A reset of the called balls leads to FinishRound, which shows the countdown until
 * the next ball leads to StartRound, while the separate round-finished event triggers the
 * animation and the talking point. Jackpot gifts and followers collect in lists of their own: the
 * first redraws its rows at once, the second is drained by a timer.
 */
#include "apps/vandrel-host/views/info/HostInfoView.h"

#include <string>

#include "framework/utils/ViewExtensions.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/engine/ui/RichText.h"
#include "platform/rx/Observable.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/api/HostAppNotification.pb.h"
#include "protocol/api/HostFollowedNotification.pb.h"
#include "room/views/host/HostMessageView.h"

namespace Tovak::HostApplication::Views {

// The store is kept as a plain pointer and not owned here, so it has to outlive its use by these
// settings or be replaced by another call, null included.
void HostInfoView::Settings::UsePreferences(Engine::PreferencesStore* preferences) {
    preferences_ = preferences;
    // Read again from the new store at the next use.
    lowLevelPlayer_.reset();
}

// Reads the store once and answers from the cached value afterwards. Without a store the answer is
// 0, and that 0 is cached too until UsePreferences clears it.
std::int32_t HostInfoView::Settings::LowLevelPlayer() {
    if (!lowLevelPlayer_) {
        lowLevelPlayer_ = preferences_ != nullptr ? preferences_->GetInt(LowLevelPlayerKey, 0) : 0;
    }
    return *lowLevelPlayer_;
}

// The cache is updated even with no store, so a level of 3 set then is returned by LowLevelPlayer,
// but only until UsePreferences drops it.
void HostInfoView::Settings::SetLowLevelPlayer(std::int32_t level) {
    lowLevelPlayer_ = level;
    if (preferences_ != nullptr) {
        preferences_->SetInt(LowLevelPlayerKey, level);
    }
}

// Copies the base and the references to scene parts only. The view models, connections, queues and
// timers are not taken over, so a copy needs its own Init and builds its own subscriptions in
// OnStart. A new scene reference has to be added to this list, or copies will lack it.
HostInfoView::HostInfoView(const HostInfoView& other)
    : HostView(other),
      _loadingScreen(other._loadingScreen),
      _hostFollowersTransform(other._hostFollowersTransform),
      _hostFollowerTemplate(other._hostFollowerTemplate),
      _jackpotWinnerViews(other._jackpotWinnerViews),
      _textJackpotWinners(other._textJackpotWinners),
      _bingoCallsLeft(other._bingoCallsLeft),
      _nextRound(other._nextRound),
      _textNotificationsAnimator(other._textNotificationsAnimator),
      _menuView(other._menuView),
      _menuButton(other._menuButton),
      _goBackButton(other._goBackButton),
      _ballsCountText(other._ballsCountText),
      _playersOnlineText(other._playersOnlineText),
      _playersInRoundText(other._playersInRoundText) {}

void HostInfoView::Init(Di::Optional<IHostApplicationViewModel> hostApplicationViewModel,
                        Di::Optional<BingoClient::IBingoViewModel> bingoViewModel,
                        Di::Optional<Application::IGiftViewModel> giftViewModel,
                        Di::Optional<Application::IShowApiViewModel> showApiViewModel,
                        Di::Optional<Net::ILiveShowViewModel> liveShowViewModel,
                        Di::Optional<Net::IBingoApiService> bingoApiService,
                        Di::Optional<Net::IShowGameApiService> showGameApiService) {
    _hostApplicationViewModel = std::move(hostApplicationViewModel);
    _bingoViewModel = std::move(bingoViewModel);
    _giftViewModel = std::move(giftViewModel);
    _showApiViewModel = std::move(showApiViewModel);
    _liveShowViewModel = std::move(liveShowViewModel);
    _bingoApiService = std::move(bingoApiService);
    _showGameApiService = std::move(showGameApiService);
}

// Stores the connection in the list that OnDestroy clears. Handlers capture `this`, so an event
// connected without going through here could call into a destroyed view.
template <class TEvent, class THandler>
void HostInfoView::Follow(TEvent& event, THandler handler) {
    _connections->push_back(event.Connect(std::move(handler)));
}

// Adapts an event carrying a shared pointer to a HostView handler taking a reference. A null value
// is dropped here, because the handler has no way to be told of one.
template <class TEvent, class TValue>
void HostInfoView::ForwardTo(TEvent& event, void (HostView::*handler)(const TValue&)) {
    Follow(event, [this, handler](const std::shared_ptr<TValue>& value) {
        if (value != nullptr) {
            (this->*handler)(*value);
        }
    });
}

void HostInfoView::OnStart() {
    HostView::OnStart();
    if (HostNextRoundView* next = _nextRound.Get()) {
        next->SetActive(false);
    }
    // The cover starts shown and stays so until LoadingScreenStateChanged reports otherwise.
    if (Engine::SceneObject* cover = _loadingScreen.Get()) {
        cover->SetActive(true);
    }
    _hostFollowerViews->reserve(FollowerCapacity);
    _hostFollowers->clear();
    _liveHostChanged = false;
    if (_bingoViewModel != nullptr) {
        const Rx::ReactiveCollection<int> balls = _bingoViewModel->BallCalls();
        DisposeOnDestroy().Add(balls.ObserveCountChanged(true).Subscribe(
            [this](int count) { SetText(_ballsCountText, std::to_string(count)); }));
        // The reset of the balls, not RoundFinished, switches the panel to the countdown;
        // RoundFinished below only brings the animation and the talking point.
        DisposeOnDestroy().Add(balls.ObserveReset().Subscribe([this](Rx::Unit) { FinishRound(); }));
        DisposeOnDestroy().Add(_bingoViewModel->BingoLeft().Subscribe([this](int left) {
            if (BingoClient::BingoCallsLeftView* counter = _bingoCallsLeft.Get()) {
                counter->UpdateBingoCallsLeft(left);
            }
            UpdateBingoLeftProgress(left);
        }));
        Follow(_bingoViewModel->RoundFinished(), [this] { OnRoundFinished(); });
    }
    if (IHostApplicationViewModel* host = _hostApplicationViewModel.get()) {
        DisposeOnDestroy().Add(host->PlayersOnline().Subscribe(
            [this](int online) { SetText(_playersOnlineText, std::to_string(online)); }));
        DisposeOnDestroy().Add(host->PlayersInRound().Subscribe(
            [this](int playing) { SetText(_playersInRoundText, std::to_string(playing)); }));
        // Followers are only queued here. The interval below takes out one per tick, so three who
        // follow at the same moment appear over three ticks.
        Follow(host->HostFollowed(), [this](const std::shared_ptr<Api::HostFollowedNotification>& followed) {
            if (followed != nullptr) {
                _hostFollowers->push_back(followed);
            }
        });
        Follow(host->LoadingScreenStateChanged(), [this](bool shown) {
            if (Engine::SceneObject* cover = _loadingScreen.Get()) {
                cover->SetActive(shown);
            }
        });
        // Only marks the change, whatever the new status is; AddNewHostFollower acts on the mark
        // at its next tick.
        Follow(host->LiveShowStatusChanged(),
               [this](Api::LiveShowStatus, const std::string&) { _liveHostChanged = true; });
        Follow(host->RoundInfoDataReset(), [this] { RefreshCounters(); });
        Follow(host->HostAppMessageReceived(),
               [this](const std::shared_ptr<Api::HostAppNotification>& message) {
                   if (message != nullptr && _hostMessageView) {
                       _hostMessageView->DisplayNotification(*message);
                   }
               });
        Follow(host->RecognizeModeChanged(), [this](bool on) { Object().SetActive(!on); });
    }
    if (Net::IBingoApiService* bingoApi = _bingoApiService.get()) {
        ForwardTo(bingoApi->GameJoined(), &HostView::OnGameJoined);
        ForwardTo(bingoApi->RoundStartTimeChanged(), &HostView::OnRoundStartTimeChanged);
    }
    if (Net::ILiveShowViewModel* liveShow = _liveShowViewModel.get()) {
        ForwardTo(liveShow->VideoRoundBreakScheduled(), &HostView::OnVideoRoundBreakScheduled);
        ForwardTo(liveShow->VideoRoundBreakStarted(), &HostView::OnVideoRoundBreakStarted);
        ForwardTo(liveShow->VideoRoundBreakStopped(), &HostView::OnVideoRoundBreakStopped);
    }
    if (Net::IShowGameApiService* showGames = _showGameApiService.get()) {
        ForwardTo(showGames->ShowGameScheduled(), &HostView::OnShowGameScheduled);
    }
    if (_giftViewModel != nullptr) {
        Follow(_giftViewModel->GiftReceived(), [this](const std::shared_ptr<Api::GiftNotification>& gift) {
            // Other gifts are ignored. Each jackpot gift is an entry of its own, so a player who
            // sends two counts as two winners.
            if (gift != nullptr && gift->gift_id() == Api::JackpotGift) {
                _jackpotWinners->push_back(gift);
                UpdateJackpotWinners();
            }
        });
    }
    DisposeOnDestroy().Add(Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(FollowerSeconds))
                               .Subscribe([this](std::int64_t) { AddNewHostFollower(); }));
    if (Engine::Button* menu = _menuButton.Get()) {
        Follow(menu->OnClick(), [this] {
            if (Engine::SceneObject* panel = _menuView.Get()) {
                panel->SetActive(!panel->ActiveSelf());
            }
        });
    }
    if (Engine::Button* back = _goBackButton.Get()) {
        Follow(back->OnClick(), [this] {
            // Ends the Rx subscriptions before leaving, so that ball counts, resets and follower
            // ticks no longer reach the view while GoBack runs. Connections made through Follow
            // last until OnDestroy.
            DisposeOnDestroy().Dispose();
            if (_hostApplicationViewModel != nullptr) {
                _hostApplicationViewModel->GoBack();
            }
        });
    }
    // Brings the heading and rows in line with the empty list before the first gift arrives.
    ClearJackpotWinners();
}

// The view's own connections and pending waits go before the base is torn down, since their
// callbacks use `this`.
void HostInfoView::OnDestroy() {
    _connections->clear();
    _talkingPointsDisposable->Dispose();
    _nextBallWait->Dispose();
    HostView::OnDestroy();
}

void HostInfoView::FinishRound() {
    HostView::FinishRound();
    // With balls already called the round is running. ObserveAdd reports only later balls, so
    // waiting for one would leave the countdown up in the middle of a round.
    if (_bingoViewModel != nullptr && _bingoViewModel->BallCalls().Count() > 0) {
        StartRound();
        return;
    }
    if (HostNextRoundView* next = _nextRound.Get()) {
        next->SetActive(true);
    }
    if (BingoClient::BingoCallsLeftView* counter = _bingoCallsLeft.Get()) {
        counter->Object().SetActive(false);
    }
    if (_bingoViewModel == nullptr) {
        return;
    }
    // The round starts with its first ball, once.
    _nextBallWait->Set(
        _bingoViewModel->BallCalls().ObserveAdd().Subscribe([this](const Rx::CollectionAddEvent<int>&) {
            _nextBallWait->Set(Rx::Disposable());
            StartRound();
        }));
}

// Winners belong to one round, so they are emptied here and stay visible through the countdown
// before it.
void HostInfoView::StartRound() {
    ClearJackpotWinners();
    RefreshCounters();
    if (HostNextRoundView* next = _nextRound.Get()) {
        next->SetActive(false);
    }
    if (BingoClient::BingoCallsLeftView* counter = _bingoCallsLeft.Get()) {
        counter->Object().SetActive(true);
        // The counter was hidden during the countdown, so it is given the current value and need
        // not wait for the next change.
        counter->Show(_bingoViewModel != nullptr ? _bingoViewModel->BingoLeft().Value() : 0);
    }
}

// Reads the present values directly, which corrects the texts even when no change event follows.
void HostInfoView::RefreshCounters() {
    if (_bingoViewModel != nullptr) {
        SetText(_ballsCountText, std::to_string(_bingoViewModel->BallCalls().Count()));
    }
    if (const IHostApplicationViewModel* host = _hostApplicationViewModel.get()) {
        SetText(_playersOnlineText, std::to_string(host->PlayersOnline().Value()));
        SetText(_playersInRoundText, std::to_string(host->PlayersInRound().Value()));
    }
}

void HostInfoView::ClearJackpotWinners() {
    _jackpotWinners->clear();
    UpdateJackpotWinners();
}

// Rebuilds all rows from the list. The heading is set first, so it stays right even when there is
// no row to copy from.
void HostInfoView::UpdateJackpotWinners() {
    const int count = static_cast<int>(_jackpotWinners->size());
    SetText(_textJackpotWinners, Core::Format("{0} Jackpot Winners", count));
    std::vector<HostJackpotWinnerView*> rows;
    for (const Engine::Ref<HostJackpotWinnerView>& row : _jackpotWinnerViews) {
        if (row) {
            rows.push_back(row.Get());
        }
    }
    if (rows.empty()) {
        return;
    }
    Framework::ValidateViewsCount(rows, count);
    // The rows are matched to the count and stored back, so that the next update starts from the
    // same set. The loop below indexes up to `count` and relies on at least that many rows being
    // there.
    _jackpotWinnerViews.assign(rows.begin(), rows.end());
    for (int i = 0; i < count; ++i) {
        rows[static_cast<std::size_t>(i)]->SetData(*(*_jackpotWinners)[static_cast<std::size_t>(i)]);
    }
}

void HostInfoView::AddNewHostFollower() {
    // After a status change the tick empties the queue and adds nothing. Rows already on screen
    // stay, and followers queued between the change and this tick are dropped too.
    if (_liveHostChanged) {
        _hostFollowers->clear();
        _liveHostChanged = false;
        return;
    }
    if (_hostFollowers->empty()) {
        return;
    }
    const std::shared_ptr<Api::HostFollowedNotification> followed = _hostFollowers->front();
    // Taken off the queue before the scene parts are checked, so a panel without a follower list
    // drains its queue and does not let it grow.
    _hostFollowers->pop_front();
    Engine::SceneObject* container = _hostFollowersTransform.Get();
    HostFollowerItem* templateItem = _hostFollowerTemplate.Get();
    if (container == nullptr || templateItem == nullptr) {
        return;
    }
    HostFollowerItem* item = nullptr;
    if (_hostFollowerViews->size() < static_cast<std::size_t>(MaxFollowerItems)) {
        // The list runs newest first, so that its fourth item is the oldest one shown.
        item = &Engine::Instantiate(*templateItem, *container);
        _hostFollowerViews->insert(_hostFollowerViews->begin(), item);
    } else {
        // A full list reuses its oldest row. With rows D, C, B, A and a new follower E, A's row
        // leaves the end, is put first and gets E's data, giving E, D, C, B.
        item = (*_hostFollowerViews)[MaxFollowerItems - 1];
        _hostFollowerViews->erase(_hostFollowerViews->begin() + (MaxFollowerItems - 1));
        _hostFollowerViews->insert(_hostFollowerViews->begin(), item);
    }
    item->Object().SetActive(true);
    // The vector's order and the scene's sibling order are separate, so the row has to be moved to
    // the front in both.
    item->Object().SetAsFirstSibling();
    item->SetFittedName(followed->player_name());
    item->SetIcon(followed->profile_image());
    item->PlayAnimation();
}

void HostInfoView::OnRoundFinished() {
    if (Engine::Animator* animator = _textNotificationsAnimator.Get()) {
        animator->SetTrigger(RoundOverTrigger);
    }
    const std::shared_ptr<const Application::TalkingPointsConfig> config =
        _showApiViewModel != nullptr ? _showApiViewModel->TalkingPointsConfig() : nullptr;
    if (config == nullptr) {
        return;
    }
    // The day is taken in local time, so the talking points change at the host's midnight and not
    // at UTC's.
    const Core::DateTime today = Core::FrameLoop::Main().Clock().UtcNow().ToLocalTime().Date();
    const Application::TalkingPoints* points = nullptr;
    for (const Application::TalkingPoints& entry : config->TalkingPoints) {
        // Compares the calendar day only, and the first matching entry wins.
        if (entry.Date.Date().Year() == today.Year() && entry.Date.Date().Month() == today.Month() &&
            entry.Date.Date().Day() == today.Day()) {
            points = &entry;
            break;
        }
    }
    if (points == nullptr || points->Messages.empty()) {
        return;
    }
    // The counter runs on from round to round and from day to day, so it may lie past the end of
    // today's list. With three messages the rounds show 0, 1, 2, and then 3 wraps to 0.
    if (_talkingPointsCounter >= static_cast<int>(points->Messages.size())) {
        _talkingPointsCounter = 0;
    }
    const float ttl = static_cast<float>(config->Ttl);
    if (config->Delay < 1) {
        ShowTalkingPoint(points->Messages[static_cast<std::size_t>(_talkingPointsCounter++)], ttl);
        return;
    }
    // The message is chosen when the delay ends.
    std::vector<std::string> messages = points->Messages;
    _talkingPointsDisposable->Set(
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(config->Delay))
            .Subscribe([this, messages = std::move(messages), ttl](std::int64_t) {
                // Checked again because the counter may have moved during the delay, and the index
                // has to fit this copied list.
                if (_talkingPointsCounter >= static_cast<int>(messages.size())) {
                    _talkingPointsCounter = 0;
                }
                ShowTalkingPoint(messages[static_cast<std::size_t>(_talkingPointsCounter++)], ttl);
            }));
}

// With no message view the text is dropped, though the caller has already moved the counter on.
void HostInfoView::ShowTalkingPoint(const std::string& message, float ttl) {
    if (_hostMessageView) {
        _hostMessageView->DisplayTalkingPoint(message, ttl);
    }
}

void HostInfoView::SetText(const Engine::Ref<Engine::AText>& text, const std::string& value) const {
    if (text) {
        text->SetText(value);
    }
}

}  // namespace Tovak::HostApplication::Views
