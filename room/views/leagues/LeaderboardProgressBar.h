#pragma once

#include <string>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Slider.h"

namespace Tovak::Application::Views {

// The player's progress in a league: "2,000 / 3,000" and the slider's share of the way from the league's
// start score to its target (full when the two are equal), the top league's plain score, or a league above
// the player's with the score it starts from.
class LeaderboardProgressBar : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    Engine::Ref<Engine::Label> _progressText;
    Engine::Ref<Engine::Label> _progressTextOnLast;
    Engine::Ref<Engine::Label> _startScoreText;
    std::string _startScoreTextFormat = "Score {0}";
    Engine::Ref<Engine::Slider> _progressBarSlider;
    Engine::Ref<Engine::SceneObject> _normalState;
    Engine::Ref<Engine::SceneObject> _lastState;
    Engine::Ref<Engine::SceneObject> _futureState;
    using Level = Di::Level<LeaderboardProgressBar>;
    using References =
        Engine::References<&LeaderboardProgressBar::_progressText, &LeaderboardProgressBar::_progressTextOnLast,
                           &LeaderboardProgressBar::_startScoreText, &LeaderboardProgressBar::_progressBarSlider,
                           &LeaderboardProgressBar::_normalState, &LeaderboardProgressBar::_lastState,
                           &LeaderboardProgressBar::_futureState>;

    // The share of the way from start to target; 1 when there is no way to go (start at or past target).
    static float Fraction(int current, int start, int target);

    void SetValue(int current, int start, int target, bool isLast);
    void SetFuture(int start);
};

}  // namespace Tovak::Application::Views
