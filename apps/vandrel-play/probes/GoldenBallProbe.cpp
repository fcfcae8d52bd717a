/*
 * Reads the golden ball's lobby button and pop-up, looking both up again on each call and keeping
 * no view between calls. Text queries return an empty string and point queries nullopt when a link
 * on the way is absent. The rules panel acts as a gate: while it is shown, the stepper, the drop
 * buttons and the pop-up's close give no point, so a caller has to use RulesClose first. Balance,
 * multiplier and track can still be read behind it.
 */
#include "apps/vandrel-play/probes/GoldenBallProbe.h"

#include "apps/vandrel-play/UiScreenPoints.h"
#include "apps/vandrel-play/probes/PopUpProbe.h"
#include "liveops/views/goldenball/Ball.h"
#include "liveops/views/goldenball/GameField.h"
#include "liveops/views/goldenball/GoldenBallDropButtonView.h"
#include "liveops/views/goldenball/GoldenBallDropInfoPopup.h"
#include "liveops/views/goldenball/GoldenBallDropPopupView.h"
#include "liveops/views/goldenball/GoldenBallDropProgressView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/Slider.h"

namespace Tovak::Play {

namespace {

using Tovak::Views::GoldenBallDropButtonView;
using Tovak::Views::GoldenBallDropPopupView;

// Takes null so that callers can hand over a reference's pointer untested. A button that exists
// but is not interactable gives no point either.
std::optional<Engine::Vector2> Tappable(const Engine::Button* button) {
    return button != nullptr && button->IsInteractable() ? UiScreenPoint(*button) : std::nullopt;
}

// Null stands for "not open" throughout the probe. The result is meant for use within one call,
// not for storing.
GoldenBallDropPopupView* PopUp(const Engine::World& world) {
    return OpenPopUp<GoldenBallDropPopupView>(world);
}

// The lobby's button that shows.
const GoldenBallDropButtonView* Button(const Engine::World& world) {
    for (const GoldenBallDropButtonView* view : world.FindObjectsOfType<GoldenBallDropButtonView>(false)) {
        if (view->Object().ActiveInHierarchy()) {
            return view;
        }
    }
    return nullptr;
}

// Covers both an absent part and one that is present but hidden.
bool Shown(const Engine::Component* part) {
    return part != nullptr && part->Object().ActiveInHierarchy();
}

}  // namespace

GoldenBallProbe::GoldenBallProbe(ProbeScope scope) : scope_(scope) {}

// Gives no point while the pop-up is open, even if the lobby button is still active; the balance
// and countdown texts have no such condition.
std::optional<Engine::Vector2> GoldenBallProbe::LobbyButton() const {
    const GoldenBallDropButtonView* view = Button(scope_.world);
    return view != nullptr && PopUp(scope_.world) == nullptr ? Tappable(view->_button.Get()) : std::nullopt;
}

std::string GoldenBallProbe::ButtonBalance() const {
    const GoldenBallDropButtonView* view = Button(scope_.world);
    return view != nullptr && view->_ballsAmountText ? view->_ballsAmountText->PlainText() : std::string();
}

std::string GoldenBallProbe::ButtonCountdown() const {
    const GoldenBallDropButtonView* view = Button(scope_.world);
    const Application::EventIconTimerView* timer = view != nullptr ? view->_eventIconTimer.Get() : nullptr;
    // The label alone is not trusted: it may still hold text when the timer is not active, and
    // that text is not reported.
    return timer != nullptr && timer->_timerText && timer->IsTimerActive() ? timer->_timerText->PlainText()
                                                                           : std::string();
}

bool GoldenBallProbe::PopUpOpen() const {
    return PopUp(scope_.world) != nullptr;
}

bool GoldenBallProbe::RulesShown() const {
    const GoldenBallDropPopupView* popUp = PopUp(scope_.world);
    return popUp != nullptr && Shown(popUp->_infoPanel.Get());
}

std::string GoldenBallProbe::RulesButtonText() const {
    const GoldenBallDropPopupView* popUp = PopUp(scope_.world);
    // RulesShown has to come first. When it is true, the pop-up and its info panel both exist,
    // which makes the two dereferences after it valid.
    return RulesShown() && popUp->_infoPanel->_buttonText ? popUp->_infoPanel->_buttonText->PlainText()
                                                          : std::string();
}

std::optional<Engine::Vector2> GoldenBallProbe::RulesClose() const {
    // Looks the pop-up up a second time without a null test, relying on RulesShown having just
    // found it open.
    return RulesShown() ? Tappable(PopUp(scope_.world)->_closeInfoButton.Get()) : std::nullopt;
}

std::optional<Engine::Vector2> GoldenBallProbe::MultiplierButton() const {
    const GoldenBallDropPopupView* popUp = PopUp(scope_.world);
    return popUp != nullptr && !RulesShown() ? Tappable(popUp->_multiplierButton.Get()) : std::nullopt;
}

std::string GoldenBallProbe::Multiplier() const {
    const GoldenBallDropPopupView* popUp = PopUp(scope_.world);
    return popUp != nullptr && popUp->_multiplierText ? popUp->_multiplierText->PlainText() : std::string();
}

std::optional<Engine::Vector2> GoldenBallProbe::DropButton(int tube) const {
    const GoldenBallDropPopupView* popUp = PopUp(scope_.world);
    // The range is checked before indexing: with five buttons, tubes 0 to 4 pass, while -1 and 5
    // give nullopt. A tube in range can still give nullopt when its button is not interactable.
    if (popUp == nullptr || RulesShown() || tube < 0 ||
        tube >= static_cast<int>(popUp->_dropBallButtons.size())) {
        return std::nullopt;
    }
    return Tappable(popUp->_dropBallButtons[static_cast<std::size_t>(tube)].Get());
}

std::string GoldenBallProbe::Balance() const {
    const GoldenBallDropPopupView* popUp = PopUp(scope_.world);
    return popUp != nullptr && popUp->_balanceText ? popUp->_balanceText->PlainText() : std::string();
}

// Counts the active entries of the field's pool. The pool itself may be null, which reads as 0,
// just like an empty board or a closed pop-up.
int GoldenBallProbe::BallsOnBoard() const {
    GoldenBallDropPopupView* popUp = PopUp(scope_.world);
    const Tovak::Views::Ball::Pool* balls = popUp != nullptr ? popUp->Field().Balls() : nullptr;
    return balls != nullptr ? static_cast<int>(balls->Active().size()) : 0;
}

// 0 can mean an empty track as well as no pop-up or no slider; PopUpOpen tells the closed case
// apart.
float GoldenBallProbe::TrackValue() const {
    const GoldenBallDropPopupView* popUp = PopUp(scope_.world);
    const Tovak::Views::GoldenBallDropProgressView* track =
        popUp != nullptr ? popUp->_progressView.Get() : nullptr;
    return track != nullptr && track->_progress ? track->_progress->Value() : 0;
}

std::string GoldenBallProbe::TrackText() const {
    const GoldenBallDropPopupView* popUp = PopUp(scope_.world);
    const Tovak::Views::GoldenBallDropProgressView* track =
        popUp != nullptr ? popUp->_progressView.Get() : nullptr;
    return track != nullptr && track->_progressText ? track->_progressText->PlainText() : std::string();
}

// Closes the pop-up itself, not the rules panel, which has its own button.
std::optional<Engine::Vector2> GoldenBallProbe::PopUpClose() const {
    const GoldenBallDropPopupView* popUp = PopUp(scope_.world);
    return popUp != nullptr && !RulesShown() ? Tappable(popUp->_closeButton.Get()) : std::nullopt;
}

}  // namespace Tovak::Play
