#include "apps/vandrel-play/probes/ShowGameProbe.h"

#include "apps/vandrel-play/UiScreenPoints.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "room/views/showgames/TriviaAnswerItemView.h"
#include "room/views/showgames/TriviaGameView.h"
#include "room/views/showgames/WedgeViews.h"
#include "room/views/showgames/WheelGameView.h"

namespace Tovak::Play {

namespace {

namespace Views = Application::Views;

const Views::TriviaAnswerItemView* AnswerOf(const Engine::World& world, int index) {
    const auto* trivia = world.FindObjectOfType<Views::TriviaGameView>();
    const auto at = static_cast<std::size_t>(index);
    return trivia != nullptr && index >= 0 && at < trivia->_answerItemViews.size()
               ? trivia->_answerItemViews[at].Get()
               : nullptr;
}

}  // namespace

ShowGameProbe::ShowGameProbe(ProbeScope scope) : scope_(scope) {}

bool ShowGameProbe::TriviaUp() const {
    return scope_.world.FindObjectOfType<Views::TriviaGameView>() != nullptr;
}

std::optional<Engine::Vector2> ShowGameProbe::TriviaAnswer(int index) const {
    const Views::TriviaAnswerItemView* answer = AnswerOf(scope_.world, index);
    return answer != nullptr && answer->_answerButton ? UiScreenPoint(*answer->_answerButton) : std::nullopt;
}

bool ShowGameProbe::TriviaAnswerable(int index) const {
    const auto* trivia = scope_.world.FindObjectOfType<Views::TriviaGameView>();
    const Views::TriviaAnswerItemView* answer = AnswerOf(scope_.world, index);
    return trivia != nullptr && trivia->IsShown() && answer != nullptr && answer->Interactable();
}

bool ShowGameProbe::TriviaResultShown(int index) const {
    const Views::TriviaAnswerItemView* answer = AnswerOf(scope_.world, index);
    return answer != nullptr && answer->_resultStateText && answer->_resultStateText->Object().ActiveSelf();
}

bool ShowGameProbe::TriviaWinnersShown() const {
    const auto* trivia = scope_.world.FindObjectOfType<Views::TriviaGameView>();
    return trivia != nullptr && trivia->_rewardState && trivia->_rewardState->ActiveSelf() &&
           trivia->IsShown();
}

bool ShowGameProbe::WheelUp() const {
    return scope_.world.FindObjectOfType<Views::WheelGameView>() != nullptr;
}

bool ShowGameProbe::WheelWonOn(int wedge) const {
    const auto* wheel = scope_.world.FindObjectOfType<Views::WheelGameView>();
    const auto at = static_cast<std::size_t>(wedge);
    return wheel != nullptr && wedge >= 0 && at < wheel->_wedges.size() && wheel->_wedges[at] &&
           wheel->_wedges[at]->_animator && wheel->_wedges[at]->_animator->GetBool("win");
}

}  // namespace Tovak::Play
