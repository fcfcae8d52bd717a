/*
 * OnStart hides the balls, then moves randomly drawn ones from _ballsAll to _ballsActive and shows
 * them, until _ballsNumber is reached or none is left.
 */
#include "bingo/views/background/TA_BGAnimations_BallSpawnerRotation.h"

#include "platform/core/Random.h"

void TA_BGAnimations_BallSpawnerRotation::OnStart() {
    Tovak::Core::Random& random = Tovak::Core::Random::Shared();
    _ballsNumber = random.Next(static_cast<int>(_ballsCount.x), static_cast<int>(_ballsCount.y));
    for (const auto& ball : _balls) {
        if (ball) {
            ball->SetActive(false);
            _ballsAll.push_back(ball);
        }
    }
    for (int shown = 0; shown < _ballsNumber && !_ballsAll.empty(); ++shown) {
        const auto index = static_cast<std::size_t>(random.Next(static_cast<int>(_ballsAll.size())));
        _ballsActive.push_back(_ballsAll[index]);
        _ballsAll[index]->SetActive(true);
        // Erased last, because the lines above still read this index; the removal prevents a
        // second draw.
        _ballsAll.erase(_ballsAll.begin() + static_cast<std::ptrdiff_t>(index));
    }
}
