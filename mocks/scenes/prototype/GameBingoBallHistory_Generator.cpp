/*
 * Keeps a row of balls, newest first: older balls move one place on, then a clone of the template
 * takes the first place.
 */
#include "mocks/scenes/prototype/GameBingoBallHistory_Generator.h"

#include "platform/engine/scene/Instantiate.h"

namespace Tovak::Mock {

void GameBingoBallHistory_Generator::AddNewBall() {
    for (std::size_t i = 0; i < _balls.size(); ++i) {
        Engine::SceneObject* ball = _balls[i].Get();
        if (!ball) {
            continue;
        }
        if (static_cast<int>(i) > _maxBallCount) {
            ball->SetActive(false);
            break;
        }
        // Ball i goes to place i + 1. With three places, balls 0 and 1 move to places 1 and 2,
        // while ball 2 finds no place 3 and stays put.
        if (i + 1 < _ballsPosition.size() && _ballsPosition[i + 1]) {
            ball->SetParent(&_ballsPosition[i + 1]->Object(), false);
            ball->Transform().SetLocalPosition({0, 0, 0});
            ball->Transform().SetLocalScale({HistoryScale, HistoryScale, HistoryScale});
        }
    }
    if (_ballTemplate && !_ballsPosition.empty() && _ballsPosition[0]) {
        Engine::SceneObject& ball = Engine::Instantiate(*_ballTemplate, _ballsPosition[0]->Object());
        ball.SetActive(true);
        // Inserted after the loop, so the new ball is not shifted with the others.
        _balls.insert(_balls.begin(), Engine::Ref<Engine::SceneObject>(&ball));
    }
    ++_curBall;
    if (_animator) {
        _animator->SetTrigger("AddBall");
    }
}

void GameBingoBallHistory_Generator::DestroyLastBall() {
    if (static_cast<int>(_balls.size()) > _maxBallCount + 1) {
        _balls.pop_back();
    }
}

}  // namespace Tovak::Mock
