/*
 * Shows the called balls of a round as a strip with the newest at index 0, plus one large current
 * ball. OnStart clears the display and subscribes to the view model's ball collection: an added
 * ball goes through AddNewBall, a reset through Clear. _ballsCounter tracks how many places have
 * been revealed and stops at the strip's length.
 */
#include "apps/vandrel-host/views/info/HostBallCallsHistoryView.h"

#include "bingo/Bingo75Utils.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::HostApplication::Views {

// The view model and the counter are not taken over: a copy begins with no revealed balls and
// needs its own injection.
HostBallCallsHistoryView::HostBallCallsHistoryView(const HostBallCallsHistoryView& other)
    : ADisposableView(other),
      _hugeCurrentBall(other._hugeCurrentBall),
      _hugeCurrentBallAnimation(other._hugeCurrentBallAnimation),
      _firstBallAnimation(other._firstBallAnimation),
      _bingoBalls(other._bingoBalls),
      _bingoBallSprites(other._bingoBallSprites) {}

void HostBallCallsHistoryView::OnStart() {
    ADisposableView::OnStart();
    Clear();
    if (_bingoViewModel == nullptr) {
        return;
    }
    const Rx::ReactiveCollection<int> balls = _bingoViewModel->BallCalls();
    DisposeOnDestroy().Add(balls.ObserveAdd().Subscribe(
        [this](const Rx::CollectionAddEvent<int>& added) { AddNewBall(added.value); }));
    // The subscriptions capture this view and are therefore tied to its destruction.
    DisposeOnDestroy().Add(balls.ObserveReset().Subscribe([this](Rx::Unit) { Clear(); }));
}

void HostBallCallsHistoryView::Clear() {
    // Hides the balls without wiping their data; a place is shown again once AddNewBall reaches
    // it.
    for (const Engine::Ref<HostBallView>& ball : _bingoBalls) {
        if (ball) {
            ball->Object().SetActive(false);
        }
    }
    _ballsCounter = 0;
    if (_hugeCurrentBall) {
        _hugeCurrentBall->Object().SetActive(false);
    }
}

void HostBallCallsHistoryView::AddNewBall(int ballNumber) {
    const Api::RoundRules* rules = _bingoViewModel != nullptr ? _bingoViewModel->RoundRules() : nullptr;
    const std::shared_ptr<Engine::Sprite> sprite =
        GetBingoSprite(ballNumber, rules != nullptr ? rules->number_of_bingo_balls() : DefaultNumberOfBalls);
    if (_hugeCurrentBall && !_hugeCurrentBall->Object().ActiveSelf()) {
        _hugeCurrentBall->Object().SetActive(true);
    }
    // Runs from the last place down to 1, so a ball is copied onward before its own place is
    // overwritten; the other direction would spread the first ball over the strip. With seven
    // places, 5 goes to 6 first and 0 to 1 last. An empty strip skips the loop.
    for (std::size_t place = _bingoBalls.size(); place-- > 1;) {
        if (_bingoBalls[place] && _bingoBalls[place - 1]) {
            _bingoBalls[place]->SetData(*_bingoBalls[place - 1]);
        }
    }
    if (!_bingoBalls.empty() && _bingoBalls[0]) {
        _bingoBalls[0]->SetData(ballNumber, sprite);
    }
    if (Engine::Animator* first = _firstBallAnimation.Get()) {
        first->SetTrigger(NewBallTrigger);
    }
    if (_hugeCurrentBall) {
        _hugeCurrentBall->SetData(ballNumber, sprite);
    }
    if (Engine::Animator* huge = _hugeCurrentBallAnimation.Get()) {
        huge->SetTrigger(NewBallTrigger);
    }
    // The first ball reveals place 0, the third place 2. Once the places are used up the shift
    // alone moves the strip on.
    if (_ballsCounter < static_cast<int>(_bingoBalls.size())) {
        if (const Engine::Ref<HostBallView>& revealed =
                _bingoBalls[static_cast<std::size_t>(_ballsCounter)]) {
            revealed->Object().SetActive(true);
        }
        ++_ballsCounter;
    }
}

std::shared_ptr<Engine::Sprite> HostBallCallsHistoryView::GetBingoSprite(int ballNumber,
                                                                         int numberOfBingoBalls) const {
    const int columns = BingoClient::Bingo75Utils::ColumnsCount();
    // With 75 balls and five columns a column spans 15 numbers: 15 gives index 0, 16 gives 1 and
    // 75 gives 4. Zero columns give a step of 0, which is kept from the division below.
    const int step = columns > 0 ? numberOfBingoBalls / columns : 0;
    const int index = step > 0 ? (ballNumber - 1) / step : -1;
    // The test for numbers below 1 cannot be left to the index: integer division rounds towards
    // zero, so ball 0 would give -1 / 15 = 0 and pass as the first column.
    if (ballNumber < 1 || index < 0 || index >= static_cast<int>(_bingoBallSprites.size())) {
        Framework::Log::Error(
            Core::Format("The bingo ball number is out range: bingoBallNumber={0}, numberOfBingoBalls={1}",
                         ballNumber, numberOfBingoBalls));
        return _bingoBallSprites.empty() ? nullptr : _bingoBallSprites.front();
    }
    return _bingoBallSprites[static_cast<std::size_t>(index)];
}

}  // namespace Tovak::HostApplication::Views
