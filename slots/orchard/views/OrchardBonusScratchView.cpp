/*
 * Runs the card phase around one pick index, _currentPlayerIndex, which selects the server's next
 * multiplier and moves on with each daub shown. Show resets the state, places the numbers and
 * starts the countdown. A tap starts RunPick, which waits for the server, shows the number, lets
 * friends daub the picks that follow and ends in EndPick. The countdown's end starts
 * RevealRemainingNumbers, which waits while a pick is running, so the two do not move the index at
 * the same time.
 */
#include "slots/orchard/views/OrchardBonusScratchView.h"

#include <algorithm>
#include <optional>
#include <string>

#include "framework/avatars/ProfileAvatarSpriteRendererView.h"
#include "framework/flyingtokens/FlyingTokenView.h"
#include "framework/formatting/NumberFormat.h"
#include "framework/images/IImageViewModel.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/Random.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/AText.h"
#include "platform/rx/Observable.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/ToTask.h"
#include "platform/tasks/Try.h"
#include "protocol/common/SlotRoomBonusRoundCardDetails.pb.h"
#include "protocol/common/SlotRoomBonusRoundFriend.pb.h"
#include "slots/contracts/ISlotViewModel.h"
#include "slots/orchard/views/OrchardBonusScratchCardView.h"
#include "slots/orchard/views/OrchardBonusScratchFriendView.h"
#include "slots/orchard/views/OrchardBonusTitleView.h"
#include "slots/orchard/views/OrchardBonusView.h"

namespace Tovak::SlotClient {

using Framework::Log;

namespace {

Core::TimeSpan Seconds(double seconds) {
    return Core::TimeSpan::FromSeconds(seconds);
}

void SetText(const Engine::Ref<Engine::AText>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

// True when the daub reached the server; false when it failed (its pop-up has been shown) or was dropped.
Tasks::Task<bool> SendDaub(ISlotViewModel& model, int cell, Tasks::CancellationToken token) {
    Tasks::Outcome<std::optional<Rx::Unit>> sent =
        co_await Tasks::Try(Tasks::ToTask<Rx::Unit>(model.Daub(cell), token));
    // Cancellation is passed on as an exception, so the waiting pick unwinds instead of handling
    // it as a failed daub.
    if (sent.IsCanceled()) {
        std::rethrow_exception(sent.Error());
    }
    // A call that succeeds without delivering a value counts as not recorded.
    co_return sent.Succeeded() && sent.Value().has_value();
}

}  // namespace

void OrchardBonusScratchView::InitScratch(std::shared_ptr<ISlotViewModel> slotViewModel,
                                          Di::Optional<Framework::IImageViewModel> imageViewModel) {
    _slotViewModel = std::move(slotViewModel);
    _imageViewModel = std::move(imageViewModel);
}

void OrchardBonusScratchView::OnStart() {
    ADisposableView::OnStart();
    if (OrchardBonusScratchCardView* card = _cardView.Get()) {
        // The handlers hold a Ref and test it, so a click that arrives after the view is gone does
        // nothing.
        Engine::Ref<OrchardBonusScratchView> self(this);
        Rx::Observable<>::FromEvent(card->OnClick())
            .Subscribe([self](int cell) {
                if (self) {
                    self->OnCellClick(cell);
                }
            })
            .AddTo(DisposeOnDestroy());
    }
}

void OrchardBonusScratchView::OnDestroy() {
    ADisposableView::OnDestroy();
    _timer->Dispose();
    _reveal->Dispose();
    _showSequence->Dispose();
    *_pick = Tasks::Task<>();
    // Only effects that finished their flight are in the pool; an entry may already be gone, hence
    // the test.
    for (const Engine::Ref<Framework::FlyingTokenView>& fx : *_friendDaubFlyFxsPool) {
        if (fx) {
            fx->Object().Destroy();
        }
    }
    _friendDaubFlyFxsPool->clear();
}

int OrchardBonusScratchView::PickCount() const {
    return _cardDetails != nullptr ? _cardDetails->player_numbers_size() : 0;
}

// A pick outside the card's list, or a missing card, gives 0 instead of reading past the end.
float OrchardBonusScratchView::PlayerNumber(int pick) const {
    return pick >= 0 && pick < PickCount() ? _cardDetails->player_numbers(pick) : 0;
}

void OrchardBonusScratchView::Show(CardDetails card, int duration) {
    if (_animator) {
        _animator->SetInteger(OrchardBonusTitleView::AnimatorStateHash(), 1);
    }
    *_pick = Tasks::Task<>();
    // EndPick normally clears these flags, but the pick they belonged to has just been dropped.
    // Left set, _isPickRunning would make this card's time-out wait for a pick that is not its
    // own.
    _isPickRunning = false;
    _isRevealPending = false;
    _reveal->Set(Rx::Disposable());
    _cardDetails = std::move(card);
    // The daubs are copied because the list grows during the phase while the card message is
    // const.
    _daubedIndexes.clear();
    if (_cardDetails != nullptr) {
        _daubedIndexes.assign(_cardDetails->daubed_indexes().begin(), _cardDetails->daubed_indexes().end());
    }
    _endTime = std::max(0, duration - 2);
    _currentPlayerIndex = 0;
    _isInputAllowed = false;

    Engine::Ref<OrchardBonusScratchView> self(this);
    // UpdateFriends comes before UpdatePicksLeft, which subtracts the friends' daubs counted
    // there.
    UpdateFriends();
    SetScore(_cardDetails != nullptr ? _cardDetails->current_score() : 0);
    UpdatePicksLeft();

    PlayClip(_revealQuestionMarkClip);
    if (OrchardBonusScratchCardView* cardView = _cardView.Get();
        cardView != nullptr && _cardDetails != nullptr) {
        const std::vector<float> numbers(_cardDetails->all_card_numbers().begin(),
                                         _cardDetails->all_card_numbers().end());
        const Rx::Observable<int> sequence = _daubedIndexes.empty()
                                                 ? cardView->ShowNumbers(numbers)
                                                 : cardView->RestoreNumbers(numbers, _daubedIndexes);
        // Input opens with the first animated cell; the rest of the animation runs on alone.
        auto opened = std::make_shared<bool>(false);
        _showSequence->Set(sequence.Subscribe([self, opened](int) {
            if (self && !*opened) {
                *opened = true;
                self->_isInputAllowed = true;
            }
        }));
    }
    PlayClip(_appearClip);
    // The countdown last: a card shown with no time left is revealed over the numbers just placed.
    _timer->Set(Rx::Observable<>::Timer(Core::TimeSpan(), Seconds(1)).Subscribe([self](std::int64_t) {
        if (self) {
            self->TimerStep();
        }
    }));
}

void OrchardBonusScratchView::Hide() {
    if (_animator) {
        _animator->SetInteger(OrchardBonusTitleView::AnimatorStateHash(), 0);
    }
}

void OrchardBonusScratchView::TimerStep() {
    // With a duration of 5, _endTime starts at 3: the ticks at 0, 1 and 2 s write :3s, :2s and
    // :1s, and the one at 3 s writes :0s and starts the reveal. _endTime is already 0 once :1s is
    // written, so taps are refused during that last second.
    if (_endTime < 1) {
        SetText(_timerText, ":0s");
        // The tick drops its own subscription, so the time-out is handled once per Show.
        _timer->Set(Rx::Disposable());
        if (IsPickLeft()) {
            RevealRemainingNumbers();
        }
        return;
    }
    SetText(_timerText, ":" + std::to_string(_endTime) + "s");
    _endTime -= 1;
}

void OrchardBonusScratchView::UpdateFriends() {
    _friendsDaubsCount = 0;
    const int friends = _cardDetails != nullptr ? _cardDetails->friends_size() : 0;
    for (int i = 0; i < friends; ++i) {
        _friendsDaubsCount += _cardDetails->friends(i).additional_daub_indexes_size();
    }
    // Views and friends are paired by position. A view without a friend is hidden, which also
    // takes it out of FriendAtCurrentPick, where its picks from an earlier card could still match.
    for (std::size_t k = 0; k < _friendViews.size(); ++k) {
        OrchardBonusScratchFriendView* view = _friendViews[k].Get();
        if (view == nullptr) {
            continue;
        }
        if (static_cast<int>(k) >= friends) {
            view->Object().SetActive(false);
            continue;
        }
        const Api::SlotRoomBonusRoundFriend& data = _cardDetails->friends(static_cast<int>(k));
        view->SetData(data);
        if (_imageViewModel && view->Avatar() != nullptr) {
            view->Avatar()->SetAvatarImage(
                _imageViewModel->RequestImageByHandle(data.base_player_info().profile_picture()));
        }
    }
}

void OrchardBonusScratchView::UpdateFriendsScore(
    const std::vector<std::shared_ptr<const Api::SlotRoomBonusRoundFriend>>& friends) {
    // Stops at the shorter of the two lists; a null entry leaves that friend's score as it was.
    for (std::size_t k = 0; k < _friendViews.size() && k < friends.size(); ++k) {
        if (OrchardBonusScratchFriendView* view = _friendViews[k].Get(); view != nullptr && friends[k]) {
            view->SetScore(friends[k]->score());
        }
    }
}

void OrchardBonusScratchView::UpdatePicksLeft() {
    // With 10 numbers, 2 friends' daubs to come and 3 cells daubed, this shows :5. A friend's daub
    // lowers the second figure and raises the third, so the player's count stays the same.
    const int left = PickCount() - _friendsDaubsCount - static_cast<int>(_daubedIndexes.size());
    SetText(_picksText, ":" + std::to_string(left));
}

void OrchardBonusScratchView::SetScore(int score) {
    SetText(_scoreText, Framework::FormatN0(static_cast<double>(score)));
}

void OrchardBonusScratchView::OnCellClick(int cell) {
    if (!_isInputAllowed || _currentPlayerIndex > PickCount() - 1 || _endTime <= 0 || !_slotViewModel) {
        return;
    }
    Log::Debug(Core::Format("OnCellClick({0})", cell));
    // Input shuts before the request goes out, so a second tap cannot start another pick during
    // the wait. EndPick decides whether it opens again.
    _isInputAllowed = false;
    _isPickRunning = true;
    *_pick = RunPick(cell, CancelOnDestroy());
}

Tasks::Task<> OrchardBonusScratchView::RunPick(int cell, Tasks::CancellationToken token) {
    if (OrchardBonusScratchCardView* card = _cardView.Get()) {
        // The dauber moves at the tap, while the number appears only after the server's answer.
        card->MoveDauber(cell);
    }
    const bool daubed = co_await SendDaub(*_slotViewModel, cell, token);
    if (!daubed) {
        // The server has no record of it: the cell stays free and the pick unused.
        Log::Warn(Core::Format("OnCellClick({0}): the daub failed; the cell stays undaubed", cell));
        EndPick();
        co_return;
    }
    // Still the index at which the tap was made: input is shut and a time-out during the wait only
    // sets _isRevealPending.
    const int pick = _currentPlayerIndex;
    const float multiplier = PlayerNumber(pick);
    Log::Debug(Core::Format("- daubed({0}): {1} = {2}", cell, pick, multiplier));
    // The cell joins the list before UpdatePicksLeft, which counts it, and before the friends'
    // turn, which must not choose it.
    _daubedIndexes.push_back(cell);
    if (OrchardBonusScratchCardView* card = _cardView.Get()) {
        card->DaubNumber(cell, multiplier);
    }
    PlayClip(_revealNumberClip);
    UpdateFriendsScore(_slotViewModel->BonusRoundCurrentFriendsScore());
    SetScore(_slotViewModel->BonusRoundCurrentScore());
    UpdatePicksLeft();
    // Moves on before RunFriendsDaubs, which looks for a friend at the new index. With 10 picks,
    // the daub at index 9 makes it 10 and raises Finished.
    ++_currentPlayerIndex;
    if (_currentPlayerIndex >= PickCount()) {
        _finished->Raise();
    }
    // _isPickRunning stays set through the friends' daubs, so a time-out's reveal waits for them
    // as well.
    co_await RunFriendsDaubs(token);
    EndPick();
}

void OrchardBonusScratchView::EndPick() {
    _isPickRunning = false;
    // The reveal takes over with input still shut.
    if (_isRevealPending) {
        _isRevealPending = false;
        RevealRemainingNumbers();
        return;
    }
    _isInputAllowed = _endTime > 0;
}

OrchardBonusScratchFriendView* OrchardBonusScratchView::FriendAtCurrentPick() const {
    for (const Engine::Ref<OrchardBonusScratchFriendView>& slot : _friendViews) {
        OrchardBonusScratchFriendView* view = slot.Get();
        if (view == nullptr || !view->Object().ActiveSelf()) {
            continue;
        }
        // The picks are compared with the zero-based index: a friend listed at 3 daubs once three
        // picks are used.
        const std::vector<int>& picks = view->AdditionalDaubIndexes();
        if (std::find(picks.begin(), picks.end(), _currentPlayerIndex) != picks.end()) {
            return view;
        }
    }
    return nullptr;
}

Tasks::Task<> OrchardBonusScratchView::RunFriendsDaubs(Tasks::CancellationToken token) {
    // Friends at consecutive picks daub one after another, since FlyFriendDaub advances the index
    // through AutoDaub. With friends at 3 and 4, the player is next at 5.
    while (IsPickLeft()) {
        OrchardBonusScratchFriendView* friendView = FriendAtCurrentPick();
        if (friendView == nullptr) {
            break;
        }
        --_friendsDaubsCount;
        const std::vector<int> free = FreeCellsShuffled();
        if (free.empty()) {
            break;
        }
        const int cell = free.front();
        // Sent before the flight, so a daub that fails shows nothing on the card.
        const bool daubed = co_await SendDaub(*_slotViewModel, cell, token);
        if (!daubed) {
            // The friend's daub is not recorded: its pick is left to the player.
            Log::Warn(Core::Format("The friend's daub of cell {0} failed; the pick is the player's", cell));
            // The friends' count is already one lower and no cell was added, so the player's picks
            // rise by one, from 5 to 6 for example. The index has not moved, so the next tap gets
            // this number.
            UpdatePicksLeft();
            break;
        }
        co_await FlyFriendDaub(*friendView, cell, token);
    }
}

Tasks::Task<> OrchardBonusScratchView::FlyFriendDaub(OrchardBonusScratchFriendView& friendView, int cell,
                                                     Tasks::CancellationToken token) {
    const Engine::Vector3 from = friendView.Object().Transform().Position();
    const Engine::Vector3 to = _cardView ? _cardView->GetCardCellPosition(cell) : from;
    // May be null when there is no effect to show; the daub then keeps the same timing without a
    // flight.
    Engine::Ref<Framework::FlyingTokenView> fx(TakeFlyFx(from));
    if (fx) {
        fx->Object().SetActive(true);
        fx->FlyToTarget(from, to, _friendDaubFlyTime, true);
    }
    // At 0.5 s the number appears as the flight ends; the effect stays another 0.25 s before it is
    // hidden and pooled.
    co_await Tasks::Delay(Seconds(_friendDaubFlyTime), token);
    AutoDaub(cell);
    PlayClip(_revealFriendNumberClip);
    co_await Tasks::Delay(Seconds(_friendDaubFlyTime / 2), token);
    if (fx) {
        fx->Object().SetActive(false);
        _friendDaubFlyFxsPool->push_back(fx);
    }
}

Framework::FlyingTokenView* OrchardBonusScratchView::TakeFlyFx(Engine::Vector3 at) {
    // Pooled entries whose object is gone are discarded until a live one turns up; a new copy is
    // made only when the pool runs out.
    while (!_friendDaubFlyFxsPool->empty()) {
        Engine::Ref<Framework::FlyingTokenView> pooled = _friendDaubFlyFxsPool->front();
        _friendDaubFlyFxsPool->pop_front();
        if (pooled) {
            return pooled.Get();
        }
    }
    if (_friendDaubFlyFx == nullptr) {
        return nullptr;
    }
    const std::shared_ptr<Di::ISceneObject> copy = _friendDaubFlyFx->Instantiate(&Object(), {});
    Engine::SceneObject& object = *Engine::SceneObject::From(copy.get());
    object.Transform().SetPosition(at);
    return object.GetComponent<Framework::FlyingTokenView>();
}

std::vector<int> OrchardBonusScratchView::FreeCellsShuffled() const {
    std::vector<int> free;
    const int cells = _cardView ? _cardView->CellsCount() : 0;
    for (int i = 0; i < cells; ++i) {
        if (std::find(_daubedIndexes.begin(), _daubedIndexes.end(), i) == _daubedIndexes.end()) {
            free.push_back(i);
        }
    }
    // A generator of its own, seeded from the round's source so that a seeded test repeats.
    Core::Random random(OrchardBonusView::Randomizer().NextUInt64());
    // Shuffles from the back, swapping each place with one drawn from those up to it; 4 free cells
    // take three swaps.
    for (std::size_t i = free.size(); i > 1; --i) {
        std::swap(free[i - 1], free[static_cast<std::size_t>(random.Next(static_cast<int>(i)))]);
    }
    return free;
}

// Shows a daub without contacting the server: a friend's has been recorded by then, and the
// time-out's is not sent. The multiplier is read before the index moves on.
void OrchardBonusScratchView::AutoDaub(int cell) {
    const int pick = _currentPlayerIndex;
    const float multiplier = PlayerNumber(pick);
    Log::Info(Core::Format("AutoDaub({0}): {1} / {2}", pick, cell, multiplier));
    _daubedIndexes.push_back(cell);
    if (OrchardBonusScratchCardView* card = _cardView.Get()) {
        card->DaubNumber(cell, multiplier);
    }
    UpdatePicksLeft();
    ++_currentPlayerIndex;
}

void OrchardBonusScratchView::RevealRemainingNumbers() {
    _isInputAllowed = false;
    // A pick still waiting for the server finishes first (the server may record it); the reveal follows.
    if (_isPickRunning) {
        _isRevealPending = true;
        return;
    }
    std::vector<int> cells = FreeCellsShuffled();
    // With 10 picks and the index at 7, the first 3 shuffled cells are kept, or fewer when fewer
    // are free.
    const auto left = static_cast<std::size_t>(std::max(0, PickCount() - _currentPlayerIndex));
    cells.resize(std::min(cells.size(), left));
    if (cells.empty()) {
        return;
    }
    auto order = std::make_shared<const std::vector<int>>(std::move(cells));
    Engine::Ref<OrchardBonusScratchView> self(this);
    // The timer ticks once per cell, so the tick number is a valid position in the order: 3 cells
    // are revealed at 0, 0.05 and 0.1 s.
    _reveal->Set(
        Rx::Observable<>::Timer(Core::TimeSpan(), Seconds(RevealStepSeconds), static_cast<int>(order->size()))
            .Subscribe([self, order](std::int64_t tick) {
                if (!self || !self->IsPickLeft()) {
                    return;
                }
                // A friend's pick revealed here leaves the friends' count before AutoDaub adds its
                // cell, so the picks shown as left do not drop for it.
                if (self->FriendAtCurrentPick() != nullptr) {
                    --self->_friendsDaubsCount;
                }
                self->AutoDaub((*order)[static_cast<std::size_t>(tick)]);
            }));
}

void OrchardBonusScratchView::PlayClip(const std::shared_ptr<Engine::AudioClip>& clip) {
    // Sound is optional: without a service or a clip the phase runs on silently.
    if (AudioService && clip != nullptr) {
        AudioService->PlaySound(clip, 0, 1);
    }
}

}  // namespace Tovak::SlotClient
