/*
 * Feeds the strip of called balls from the round's view model. OnStart subscribes to added balls,
 * to resets of the list and to the round's finish; an added ball goes through AddNewBall, the
 * other two through Clear. The pool vector is the shared state: its order is the order on screen,
 * newest first, and cleared balls stay in it switched off. Whatever switches balls on or off calls
 * ShowBarWithBalls afterwards, since the bar's visibility is worked out from them.
 */
#include "bingo/views/info/BallCallsHistoryView.h"

#include <algorithm>

#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient {

namespace {

// Balls of a game without rules.
constexpr int DefaultNumberOfBingoBalls = 75;
// Columns of the card: a column holds a fifth of the game's balls.
constexpr int CardSize = 5;

}  // namespace

void BallCallsHistoryView::OnStart() {
    ABingoView::OnStart();
    Engine::Ref<BallCallsHistoryView> self(this);
    const Rx::ReactiveCollection<int> balls = BingoViewModel->BallCalls();
    balls.ObserveAdd()
        .Subscribe([self](const Rx::CollectionAddEvent<int>& added) {
            if (self) {
                self->AddNewBall(added.value);
            }
        })
        .AddTo(DisposeOnDestroy());
    BingoViewModel->IsRoundFinishRoutineInProgress()
        .Subscribe([self](bool running) {
            // Only the start of the routine clears the strip; the change back to false does
            // nothing.
            if (self && running) {
                self->Clear();
            }
        })
        .AddTo(DisposeOnDestroy());
    balls.ObserveReset()
        .Subscribe([self](Rx::Unit) {
            if (self) {
                self->Clear();
            }
        })
        .AddTo(DisposeOnDestroy());
    if (_luckyDaubViewModel) {
        _luckyDaubViewModel->IsLuckyDaubRoutineInProgress()
            .Subscribe([self](bool running) {
                if (self) {
                    self->Object().SetActive(!running);
                }
            })
            .AddTo(DisposeOnDestroy());
    }
    ShowBarWithBalls();
}

void BallCallsHistoryView::ShowBarWithBalls() {
    if (Engine::SpriteRenderer* bar = _bar.Get()) {
        // ActiveSelf reads the ball's own switch, so the answer doesn't depend on the lucky daub
        // having switched the whole strip off.
        bar->SetEnabled(std::any_of(
            _bingoBallsPool.begin(), _bingoBallsPool.end(),
            [](const Engine::Ref<BallView>& ball) { return ball && ball->Object().ActiveSelf(); }));
    }
}

void BallCallsHistoryView::PlaceInSlot(BallView& ball, std::size_t slot) {
    // An index past the slots, or an unset slot, leaves the ball where it is.
    if (slot >= _bingoBallsPosition.size() || !_bingoBallsPosition[slot]) {
        return;
    }
    ball.Object().SetParent(&_bingoBallsPosition[slot]->Object());
    ball.GetTransform().SetLocalPosition(Engine::Vector3::Zero());
    ball.GetTransform().SetLocalScale(_ballScale);
}

void BallCallsHistoryView::AddNewBall(int number) {
    // Runs before the pool changes, while each index still tells the ball's old slot: the ball at
    // index 0 goes to slot 1, the one at 7 to slot 8. Hidden balls move along too.
    for (std::size_t index = 0; index < _bingoBallsPool.size(); ++index) {
        if (_bingoBallsPool[index]) {
            PlaceInSlot(*_bingoBallsPool[index], index + 1);
        }
    }
    Engine::Ref<BallView> ball;
    const auto oldest = static_cast<std::size_t>(PanelBallsCount);
    // With PanelBallsCount at 8, the tenth call finds nine balls in the pool and takes the one at
    // index 8 back to slot 0; the first nine calls each make a new one.
    if (_bingoBallsPool.size() > oldest) {
        ball = _bingoBallsPool[oldest];
        _bingoBallsPool.erase(_bingoBallsPool.begin() + static_cast<std::ptrdiff_t>(oldest));
        if (ball) {
            PlaceInSlot(*ball, 0);
        }
    } else if (_ballTemplate && !_bingoBallsPosition.empty() && _bingoBallsPosition[0]) {
        // A fresh copy does not pass through PlaceInSlot, so _ballScale first reaches it when the
        // next call moves it to slot 1.
        Engine::SceneObject& made =
            Engine::Instantiate(_ballTemplate->Root(), _bingoBallsPosition[0]->Object());
        ball = made.GetComponent<BallView>();
    }
    if (!ball) {
        return;
    }
    _bingoBallsPool.insert(_bingoBallsPool.begin(), ball);
    ball->Object().SetActive(true);
    const Api::RoundRules* rules = BingoViewModel->RoundRules();
    const int count = rules ? rules->number_of_bingo_balls() : DefaultNumberOfBingoBalls;
    ball->SetData(number, GetBingoSprite(number, count));
    if (_bingoBallsAnimator) {
        _bingoBallsAnimator->SetTrigger(_newBallAnimationTrigger);
    }
    ShowBarWithBalls();
}

void BallCallsHistoryView::Clear() {
    for (const Engine::Ref<BallView>& ball : _bingoBallsPool) {
        if (ball) {
            ball->Object().SetActive(false);
        }
    }
    ShowBarWithBalls();
}

std::shared_ptr<Engine::Sprite> BallCallsHistoryView::GetBingoSprite(int number,
                                                                     int numberOfBingoBalls) const {
    // With 75 balls a column holds 15: number 15 gives 14 / 15 = 0, number 16 gives 1 and 75 gives
    // 4. Fewer than five balls give a step of 0, which must not be divided by.
    const int step = numberOfBingoBalls / CardSize;
    const int index = step > 0 ? (number - 1) / step : -1;
    // The lower bound needs its own test: integer division rounds towards zero, so number 0 would
    // otherwise give index 0 and pass for the first column.
    if (step > 0 && number >= 1 && index < static_cast<int>(_bingoBallSprites.size())) {
        return _bingoBallSprites[static_cast<std::size_t>(index)];
    }
    Framework::Log::Error(
        Core::Format("The bingo ball number is out range: bingoBallNumber={0}, numberOfBingoBalls={1}",
                     number, numberOfBingoBalls));
    return _bingoBallSprites.empty() ? nullptr : _bingoBallSprites.front();
}

}  // namespace Tovak::BingoClient
