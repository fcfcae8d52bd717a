/*
 * Finds the show-game views by asking each ShowGameService in the world which view it holds, for
 * the running game or for the winners, and testing that view's type. Trivia and wheel questions
 * then read the view's own fields, with answers and wedges picked by a zero-based index. The two
 * held views are separate sources: answers and wedges come from the running game, the winners
 * screen from the other. A missing view or an index out of range reads as false or no point.
 */
#include "apps/vandrel-play/probes/ShowGameProbe.h"

#include "apps/vandrel-play/UiScreenPoints.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "room/views/showgames/ShowGameService.h"
#include "room/views/showgames/TriviaAnswerItemView.h"
#include "room/views/showgames/TriviaGameView.h"
#include "room/views/showgames/WedgeViews.h"
#include "room/views/showgames/WheelGameView.h"

namespace Tovak::Play {

namespace {

namespace Views = Application::Views;

// The view a room's show-game service made and holds as its game view (or its winners view), when it is a T;
// none otherwise. Views of a game no service holds any more (one on its way out) are never read.
template <class T>
const T* ServiceView(const Engine::World& world,
                     Views::AShowGameView* (Views::ShowGameService::*held)() const) {
    // The first service whose held view has the wanted type wins. A service holding another kind
    // of game is passed over, and so is one holding none, since casting null gives null.
    for (const Views::ShowGameService* service : world.FindObjectsOfType<Views::ShowGameService>(true)) {
        if (const auto* view = dynamic_cast<const T*>((service->*held)())) {
            return view;
        }
    }
    return nullptr;
}

template <class T>
const T* GameView(const Engine::World& world) {
    // The accessor is passed as a pointer to member, so the same search serves both held views and
    // differs only in which one it asks for.
    return ServiceView<T>(world, &Views::ShowGameService::ActiveGameInstance);
}

template <class T>
const T* WinnersView(const Engine::World& world) {
    return ServiceView<T>(world, &Views::ShowGameService::ActiveWinnerInstance);
}

const Views::TriviaAnswerItemView* AnswerOf(const Engine::World& world, int index) {
    const auto* trivia = GameView<Views::TriviaGameView>(world);
    // A negative index turns into a huge unsigned value here, and the index >= 0 test below
    // rejects it before use. With four answers, 3 is accepted and 4 is not.
    const auto at = static_cast<std::size_t>(index);
    return trivia != nullptr && index >= 0 && at < trivia->_answerItemViews.size()
               ? trivia->_answerItemViews[at].Get()
               : nullptr;
}

}  // namespace

ShowGameProbe::ShowGameProbe(ProbeScope scope) : scope_(scope) {}

bool ShowGameProbe::TriviaUp() const {
    // Either held view is enough, so trivia still counts as up when the service holds it only as
    // its winners view.
    return GameView<Views::TriviaGameView>(scope_.world) != nullptr ||
           WinnersView<Views::TriviaGameView>(scope_.world) != nullptr;
}

std::optional<Engine::Vector2> ShowGameProbe::TriviaAnswer(int index) const {
    const Views::TriviaAnswerItemView* answer = AnswerOf(scope_.world, index);
    return answer != nullptr && answer->_answerButton ? UiScreenPoint(*answer->_answerButton) : std::nullopt;
}

bool ShowGameProbe::TriviaAnswerable(int index) const {
    const auto* trivia = GameView<Views::TriviaGameView>(scope_.world);
    const Views::TriviaAnswerItemView* answer = AnswerOf(scope_.world, index);
    // Both levels must agree: the view as a whole is shown and this one answer is interactable.
    return trivia != nullptr && trivia->IsShown() && answer != nullptr && answer->Interactable();
}

bool ShowGameProbe::TriviaResultShown(int index) const {
    const Views::TriviaAnswerItemView* answer = AnswerOf(scope_.world, index);
    // The answer is reached through the running game, so once the service no longer holds that
    // game this is false, even if the winners are showing.
    return answer != nullptr && answer->_resultStateText && answer->_resultStateText->Object().ActiveSelf();
}

bool ShowGameProbe::TriviaWinnersShown() const {
    const auto* trivia = WinnersView<Views::TriviaGameView>(scope_.world);
    // The winners view being held does not suffice; its reward state must be switched on and the
    // view itself shown.
    return trivia != nullptr && trivia->_rewardState && trivia->_rewardState->ActiveSelf() &&
           trivia->IsShown();
}

bool ShowGameProbe::WheelUp() const {
    return GameView<Views::WheelGameView>(scope_.world) != nullptr;
}

bool ShowGameProbe::WheelWonOn(int wedge) const {
    const auto* wheel = GameView<Views::WheelGameView>(scope_.world);
    const auto at = static_cast<std::size_t>(wedge);
    // The win is read from the wedge's animator flag "win" and not from the wheel's angle. The
    // tests run from the outside in, so a missing wedge or animator gives false before it is
    // followed.
    return wheel != nullptr && wedge >= 0 && at < wheel->_wedges.size() && wheel->_wedges[at] &&
           wheel->_wedges[at]->_animator && wheel->_wedges[at]->_animator->GetBool("win");
}

}  // namespace Tovak::Play
