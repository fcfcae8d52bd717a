/*
 * Runs the partners event's lobby button and the place in the lobby that loads it. Both views
 * follow the shared events status: the button turns it into a countdown, a token text and a red
 * dot, and the place turns it, with the application state, into its own visibility. A tap runs a
 * coroutine that locks the button, loads the event, opens the hub and then asks for a fresh
 * status. The loaded button reports its shown state to the place, which hands the button's object
 * to the view model.
 */
#include "partners/views/lobby/PartnersLobbyButtonView.h"

#include <string>

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeHelper.h"
#include "framework/utils/NumericUtils.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/ToTask.h"
#include "platform/tasks/Try.h"
#include "protocol/api/EventsStatusResponse.pb.h"

namespace Tovak::Application::Views {
namespace {

using Framework::Log;

}  // namespace

void PartnersLobbyButtonView::OnStart() {
    ADisposableView::OnStart();
    if (_button) {
        DisposeOnDestroy().Add(
            _button->OnClickAsObservable().Subscribe([this](Rx::Unit) { OnButtonClicked().Forget(); }));
    }
    // Connects before reading the status already held, so a change between the two is not lost.
    // Until a status arrives the button stays hidden; with no service at all its active state is
    // left as it stands.
    if (eventStatus_) {
        *statusChanged_ = eventStatus_->EventStatusChanged().Connect(
            [this](const Api::EventsStatusResponse& status) { EventStatusChanged(status); });
        if (const auto status = eventStatus_->EventStatus()) {
            EventStatusChanged(*status);
        } else {
            SetShown(false);
        }
    }
}

void PartnersLobbyButtonView::OnDestroy() {
    // The tick and the status handler both capture this, so they are stopped before the base view
    // is torn down.
    timer_->Dispose();
    statusChanged_->Disconnect();
    ADisposableView::OnDestroy();
}

void PartnersLobbyButtonView::SetShown(bool shown) {
    // Repeated statuses with the same answer end here, so OnStateChanged is raised on a real
    // change and not once per status. The object is switched before the event goes out, so a
    // listener sees the new state.
    if (Object().ActiveSelf() == shown) {
        return;
    }
    Object().SetActive(shown);
    stateChanged_->Raise(shown);
}

void PartnersLobbyButtonView::EventStatusChanged(const Api::EventsStatusResponse& status) {
    if (!status.has_partners_event_status() || status.partners_event_status().end_time().empty()) {
        SetShown(false);
        return;
    }
    SetShown(true);
    const Api::PartnersEventStatusResponse& partners = status.partners_event_status();
    std::string tokens;
    if (const std::optional<Core::DateTime> end = Core::DateTime::TryParseLenient(partners.end_time())) {
        // Each status comes through here, also when the end has not moved. The running countdown
        // is then kept; it starts anew for a first or a different end.
        if (!endDateTime_ || *endDateTime_ != *end) {
            StartTimer(*end);
        }
        // Once the end has passed, tokens stays empty and the label is blanked below, which agrees
        // with what WriteTimer does when the countdown runs out.
        if (*end > Framework::DateTimeHelper::UtcServerTime()) {
            tokens = Framework::NumericUtils::CreditFormat(static_cast<float>(partners.tokens_balance()));
        }
    } else {
        timer_->Dispose();
        endDateTime_.reset();
        Log::Error(partners.end_time() + " is not a valid date time format!");
        if (_timerLabel) {
            _timerLabel->Object().SetActive(false);
        }
    }
    if (_playerTokens) {
        _playerTokens->SetText(tokens);
    }
    if (_notificationMark) {
        _notificationMark->SetActive(partners.show_red_dot());
    }
}

// Stores the end first, because WriteTimer reads it from endDateTime_. The old interval is dropped
// before the first write, so two countdowns never write to the same label.
void PartnersLobbyButtonView::StartTimer(Core::DateTime end) {
    endDateTime_ = end;
    if (_timerLabel) {
        _timerLabel->Object().SetActive(true);
    }
    // The end is the server's UTC time: it counts on the server's clock.
    timer_->Set(Rx::Disposable());
    // Writes at once, as the interval's first tick comes a second later. For an end already past,
    // this call writes "ENDED" and the check below starts no interval.
    WriteTimer();
    if (*endDateTime_ > Framework::DateTimeHelper::UtcServerTime()) {
        // Unscaled time keeps the ticks coming once a second when the game's time scale changes.
        // The text is worked out from the server's clock on each tick, so a late tick does not add
        // up to an error.
        timer_->Set(Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(1), Core::TimeKind::Unscaled)
                        .Subscribe([this](std::int64_t) { WriteTimer(); }));
    }
}

void PartnersLobbyButtonView::WriteTimer() {
    if (!endDateTime_) {
        return;
    }
    const Core::DateTime now = Framework::DateTimeHelper::UtcServerTime();
    if (*endDateTime_ > now) {
        if (_timerLabel) {
            _timerLabel->SetText(Framework::NumericUtils::GetRemainingShortTime(*endDateTime_ - now));
        }
        return;
    }
    if (_timerLabel) {
        _timerLabel->SetText("ENDED");
    }
    if (_playerTokens) {
        _playerTokens->SetText("");
    }
    // Replacing the subscription with an empty one stops the ticks, from inside a tick as well.
    // With 1 second left a tick still writes the remaining time; at 0 the comparison fails and
    // this end is reached.
    timer_->Set(Rx::Disposable());
}

Tasks::Task<> PartnersLobbyButtonView::OnButtonClicked() {
    // Raised before any loading, so the tutorial pop-up, which listens to OnClicked, closes as
    // soon as the button is tapped.
    clicked_->Raise();
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::button_clicked,
                                    Framework::AnalyticsData{{"type", "partners_hub_clicked"}});
    // Stays off until the end of the coroutine, so a second tap cannot start another load while
    // this one waits.
    if (_button) {
        _button->SetInteractable(false);
    }
    if (loadingScreen_) {
        loadingScreen_->SetWaitingActivityActive(true);
    }
    // The view can be destroyed during a wait. The token tells so after each co_await, and no
    // member may be touched before it is checked.
    const Core::LivenessToken alive = Token();
    const std::shared_ptr<IPartnersPopUps> popUps = popUps_;
    const std::shared_ptr<IPartnersViewModel> partners = partners_;
    // The lambda captures nothing and takes the pointers by value, so they live in its own
    // coroutine frame for as long as it waits, whatever happens to the view. Try turns an
    // exception into an outcome, so a failure still reaches the unlocking below.
    const Tasks::Outcome<void> opened = co_await Tasks::Try(
        [](std::shared_ptr<IPartnersViewModel> model, std::shared_ptr<IPartnersPopUps> hub) -> Tasks::Task<> {
            co_await Tasks::ToTask(model->GetEventData());
            if (hub) {
                co_await Tasks::ToTask(hub->ShowPartners());
            }
        }(partners, popUps));
    if (!alive) {
        co_return;
    }
    if (opened.Succeeded()) {
        if (_notificationMark) {
            _notificationMark->SetActive(false);
        }
    } else {
        // Rethrown to sort the failure by type. An HTTP API error hides the button until a later
        // status announces the event again; other errors are logged and leave it shown.
        try {
            std::rethrow_exception(opened.Error());
        } catch (const Framework::HttpApiErrorException&) {
            Log::Warn("The partners event did not load; its button hides");
            SetShown(false);
        } catch (...) {
            Log::Error("The partners hub did not open", std::current_exception());
        }
    }
    // Keeps the button locked for one more frame. Try keeps a failed wait from skipping the rest.
    co_await Tasks::Try(Tasks::DelayFrame(1));
    if (!alive) {
        co_return;
    }
    if (_button) {
        _button->SetInteractable(true);
    }
    if (loadingScreen_) {
        loadingScreen_->SetWaitingActivityActive(false);
    }
    if (eventStatus_) {
        DisposeOnDestroy().Add(eventStatus_->UpdateEventStatus().Subscribe([](Rx::Unit) {}));
    }
}

void AddressablePartnersButtonView::OnStart() {
    AddressableObjectView::OnStart();
    if (eventStatus_) {
        DisposeOnDestroy().Add(eventStatus_->UpdateEventStatus().Subscribe([](Rx::Unit) {}));
        connections_->push_back(eventStatus_->EventStatusChanged().Connect(
            [this](const Api::EventsStatusResponse&) { UpdateVisibility(); }));
    }
    if (application_) {
        state_ = application_->State();
        connections_->push_back(
            application_->OnStateChanged().Connect([this](Framework::ApplicationState state) {
                // HostGameMode is not taken over, so the state before it still counts: going from
                // Game to HostGameMode in a slot room keeps the place hidden.
                if (state != Framework::ApplicationState::HostGameMode) {
                    state_ = state;
                    UpdateVisibility();
                }
            }));
    }
    // Covers a status that was already there, or came in before the handler was connected, and
    // sets the visibility when neither service exists.
    UpdateVisibility();
}

void AddressablePartnersButtonView::OnDestroy() {
    connections_->clear();
    AddressableObjectView::OnDestroy();
}

void AddressablePartnersButtonView::UpdateVisibility() {
    const auto status = eventStatus_ ? eventStatus_->EventStatus() : nullptr;
    // An unset partners status reads as the default message, whose end_time is empty, so no
    // separate presence check is needed.
    const bool announced = status && !status->partners_event_status().end_time().empty();
    // The current room stays the last one played after the way back to the lobby: the player is in the slot
    // room only in a room's game.
    const std::optional<Framework::ShowGameModel> room =
        application_ && state_ == Framework::ApplicationState::Game
            ? application_->CurrentRoomGame()
            : std::optional<Framework::ShowGameModel>();
    // With the event announced, a slot room in state Game gives false and hides the place. Back in
    // the Lobby, room is empty although the application still remembers the slot, so the place
    // shows. A game of another type leaves it shown too.
    const bool inSlotRoom = room && room->GameType == Api::game_type_slot;
    Object().SetActive(announced && !inSlotRoom);
}

void AddressablePartnersButtonView::AssetLoaded(Engine::SceneObject& instance) {
    AddressableObjectView::AssetLoaded(instance);
    auto* button = instance.GetComponent<PartnersLobbyButtonView>();
    if (button == nullptr) {
        return;
    }
    connections_->push_back(
        button->OnStateChanged().Connect([this](bool shown) { Object().SetActive(shown); }));
    // PartnersTutorialLobbyPopup finds the button through this entry and lifts it, so an instance
    // without the button component is not registered.
    partners_->SetLobbyButton(&instance);
}

}  // namespace Tovak::Application::Views
