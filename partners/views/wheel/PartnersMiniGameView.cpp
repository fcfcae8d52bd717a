/*
 * Shows one partnership at a time and passes calls and events between the view model, the wheel
 * and the milestone track. SetCollab hands the partnership to the child views; after that,
 * handlers read it again through Collab(), so they see the points the view model holds by then. A
 * spin comes back here through PlayGame, then WheelStopped starts the track, and TrackFinished
 * unlocks the buttons. The switch buttons stay off from the wheel's start until the track is done,
 * so the partnership can't be changed from them while points are being shown. Coroutines hold a
 * liveness token and check it before they touch members after a wait.
 */
#include "partners/views/wheel/PartnersMiniGameView.h"

#include <string>

#include "framework/contracts/IAudioService.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeHelper.h"
#include "framework/utils/NumericUtils.h"
#include "partners/PartnersUtils.h"
#include "platform/core/DateTime.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/Try.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/api/PartnersEventResponse.pb.h"
#include "protocol/common/PartnersCollab.pb.h"

namespace Tovak::Application::Views {
namespace {

using Framework::Log;

// Takes the last milestone in list order as the final goal, so the list has to be in rising order
// of points. With no milestones the goal is 0.
int LastRequirement(const Api::PartnersCollab& collab) {
    return collab.milestones_size() == 0 ? 0 : collab.milestones().rbegin()->required_points();
}

}  // namespace

// Looks up the shown id in the active event, so points that arrived after SetCollab are included.
// When there is no event, or the id has left it, the copy taken by SetCollab is returned instead.
// The pointer may lead into the event's own data, so fetch it again after a wait rather than keep
// it.
const Api::PartnersCollab* PartnersMiniGameView::Collab() const {
    if (!collab_) {
        return nullptr;
    }
    if (const IPartnersViewModel::Event event = partners_->ActiveEvent()) {
        for (const Api::PartnersCollab& collab : event->collabs()) {
            if (collab.collab_id() == collab_->collab_id()) {
                return &collab;
            }
        }
    }
    return &*collab_;
}

Engine::Button* PartnersMiniGameView::SpinButton() {
    return _partnersWheelGame ? _partnersWheelGame->SpinButton() : nullptr;
}

Engine::Button* PartnersMiniGameView::MultiplierButton() {
    return _partnersWheelGame ? _partnersWheelGame->MultiplierButton() : nullptr;
}

Engine::SceneObject* PartnersMiniGameView::WheelView() {
    if (_wheelView) {
        return _wheelView.Get();
    }
    return _partnersWheelGame ? &_partnersWheelGame->Object() : nullptr;
}

Engine::SceneObject* PartnersMiniGameView::ProgressView() {
    return _partnersProgressView ? &_partnersProgressView->Object() : nullptr;
}

// Called by both OnStart and SetCollab, since either may come first. The wired_ flag keeps the
// second call from connecting the handlers twice, which would run each of them twice per event.
void PartnersMiniGameView::Wire() {
    if (wired_) {
        return;
    }
    wired_ = true;
    if (_partnersWheelGame) {
        _partnersWheelGame->SetMiniGame(this);
        connections_->push_back(_partnersWheelGame->OnWheelStarted().Connect([this] { WheelStarted(); }));
        connections_->push_back(_partnersWheelGame->OnWheelStopped().Connect([this] { WheelStopped(); }));
    }
    if (_partnersProgressView) {
        connections_->push_back(
            _partnersProgressView->FinishedAnimation().Connect([this] { TrackFinished(); }));
        // Closing is locked once a reward is reached. TrackFinished turns the button back on,
        // unless it returns early for the tutorial.
        connections_->push_back(_partnersProgressView->RewardReached().Connect([this] {
            if (_closeBtn) {
                _closeBtn->SetInteractable(false);
            }
            if (_partnersProgressionItem) {
                _partnersProgressionItem->ChangeState().Forget();
            }
        }));
    }
    connections_->push_back(partners_->RewardCollected().Connect([this](bool last) {
        const Api::PartnersCollab* collab = Collab();
        // Rewards before the last one change nothing here; the last one refreshes the summary and
        // puts the wheel in its completed state.
        if (!last || collab == nullptr) {
            return;
        }
        if (_collabSummary) {
            _collabSummary->PartnershipUpdated(*collab);
        }
        if (_partnersWheelGame) {
            _partnersWheelGame->SetCompletedState(true);
        }
    }));
}

void PartnersMiniGameView::OnStart() {
    ADisposableView::OnStart();
    Wire();
    const auto tap = [this] {
        if (AudioService) {
            AudioService->PlaySound(Framework::AudioItem::ButtonTap);
        }
    };
    if (_closeBtn) {
        DisposeOnDestroy().Add(_closeBtn->OnClickAsObservable().Subscribe([this, tap](Rx::Unit) {
            tap();
            Close();
        }));
    }
    if (_nextBtn) {
        DisposeOnDestroy().Add(_nextBtn->OnClickAsObservable().Subscribe([this, tap](Rx::Unit) {
            tap();
            ChangeCollab(1);
        }));
    }
    if (_prevBtn) {
        DisposeOnDestroy().Add(_prevBtn->OnClickAsObservable().Subscribe([this, tap](Rx::Unit) {
            tap();
            ChangeCollab(-1);
        }));
    }
    DisposeOnDestroy().Add(partners_->Tokens().Subscribe([this](int tokens) {
        if (_tokensBalance) {
            _tokensBalance->SetText(Framework::NumericUtils::CreditFormat(static_cast<float>(tokens)));
        }
    }));
    WaitForEventEnd().Forget();
}

void PartnersMiniGameView::OnDestroy() {
    // Raised first, while the connections and the base view are still in place for the listeners.
    doOnDestroy_->Raise();
    connections_->clear();
    ADisposableView::OnDestroy();
}

void PartnersMiniGameView::Close() {
    Object().Destroy();
}

void PartnersMiniGameView::SetCollab(const Api::PartnersCollab& collab) {
    // Connects the handlers before any Setup call below, so an event raised during setup is not
    // missed. The partnership is stored next because those handlers find it through Collab().
    Wire();
    collab_ = collab;
    if (_partnersProgressView) {
        _partnersProgressView->Setup(collab);
    }
    if (_collabSummary) {
        _collabSummary->Setup(collab);
    }
    if (_partnersProgressionItem) {
        const auto position = static_cast<std::size_t>(collab.position_index());
        // A negative index, an index past the list or an empty picture set leaves the item's
        // images as they were.
        if (collab.position_index() >= 0 && position < _progressionItemsImages.size() &&
            !_progressionItemsImages[position].empty()) {
            _partnersProgressionItem->SetImages(_progressionItemsImages[position]);
        }
        _partnersProgressionItem->Setup(&collab);
    }
    // Must be read before SetSeenPartnersScore at the end of this method, as both the completed
    // state and the check for new points compare against the old score.
    const int seen = partners_->GetSeenPartnersScore(collab.collab_id());
    if (_partnersWheelGame) {
        // Counts the partner's points only as far as they have been seen. With a goal of 1000, 600
        // collected and 350 seen, the sum is 950 and the wheel stays open, even if the partner has
        // since reached 400; TrackFinished can complete it later. The size check matters because a
        // goal of 0 would otherwise count as reached.
        _partnersWheelGame->SetCompletedState(collab.milestones_size() > 0 &&
                                              seen + collab.collected_points() >= LastRequirement(collab));
    }
    // Nothing new from the partner: everything answers at once; else the track shows the new points first.
    const bool nothingNew = seen == collab.partner_collected_points();
    SetSwitching(nothingNew);
    if (_partnersWheelGame) {
        _partnersWheelGame->SetInteractable(nothingNew);
    }
    partners_->SetSeenPartnersScore(collab.collab_id());
}

void PartnersMiniGameView::SetSwitching(bool interactable) {
    if (_nextBtn) {
        _nextBtn->SetInteractable(interactable);
    }
    if (_prevBtn) {
        _prevBtn->SetInteractable(interactable);
    }
}

// Walks from the shown partnership in the direction of step, 1 or -1, and stops at the first one
// that has a partner with a player id. If the shown id is not in the event, the walk starts from
// index 0.
void PartnersMiniGameView::ChangeCollab(int step) {
    const IPartnersViewModel::Event event = partners_->ActiveEvent();
    if (!event || !collab_ || event->collabs_size() == 0) {
        return;
    }
    const int count = event->collabs_size();
    int index = 0;
    for (int i = 0; i < count; ++i) {
        if (event->collabs(i).collab_id() == collab_->collab_id()) {
            index = i;
        }
    }
    for (int tried = 0; tried < count; ++tried) {
        // The second modulo brings a negative remainder back into range: with 4 partnerships,
        // index 0 and step -1 give (-1 + 4) % 4 = 3. After count steps the index is back where it
        // began, so with no partner found the starting entry is shown again.
        index = ((index + step) % count + count) % count;
        const Api::PartnersCollab& candidate = event->collabs(index);
        if (candidate.has_base_partner_info() && !candidate.base_partner_info().player_id().empty()) {
            break;
        }
    }
    // Copied so that the data stays unchanged while SetCollab updates the views and the seen
    // score.
    const Api::PartnersCollab collab = event->collabs(index);
    SetCollab(collab);
    if (_partnersWheelGame) {
        _partnersWheelGame->PartnerChanged();
    }
}

// Called by the wheel for each spin. Returns no value when no partnership is set; otherwise the
// view model's result is passed on unchanged.
Tasks::Task<std::optional<PartnersGameResult>> PartnersMiniGameView::PlayGame(int bet) {
    const Api::PartnersCollab* collab = Collab();
    if (collab == nullptr) {
        co_return std::nullopt;
    }
    // The ids are copied because the pointer from Collab() may no longer be valid once the
    // coroutine has been suspended.
    const std::string partnerId = collab->base_partner_info().player_id();
    const std::string collabId = collab->collab_id();
    const Core::LivenessToken alive = Token();
    std::optional<PartnersGameResult> result = co_await partners_->PlayGame(partnerId, collabId, bet);
    // The view may be destroyed during the wait, so lastWin_ is written only while it is alive. An
    // empty result clears it, so an earlier win is not shown again.
    if (alive) {
        // The result's value is the won wedge's value at the chosen bet: what this spin added.
        lastWin_ = result ? std::optional<int>(result->WinValue) : std::nullopt;
    }
    co_return result;
}

void PartnersMiniGameView::WheelStarted() {
    SetSwitching(false);
    if (_tokenCollectAnim) {
        _tokenCollectAnim->Object().SetActive(false);
    }
}

void PartnersMiniGameView::WheelStopped() {
    const Api::PartnersCollab* collab = Collab();
    if (_partnersProgressView) {
        _partnersProgressView->UpdateProgress();
    }
    if (_partnersProgressionItem) {
        _partnersProgressionItem->UpdateProgress().Forget();
    }
    if (_collabSummary && collab) {
        _collabSummary->PartnershipUpdated(*collab);
    }
    // Locked here as well as in WheelStarted, because the wheel can report a stop without a start
    // when the win field has no stop angle.
    SetSwitching(false);
    if (_tokenCollectAnim) {
        _tokenCollectAnim->SetText(
            lastWin_ ? "+" + Framework::NumericUtils::CreditFormat(static_cast<float>(*lastWin_)) : "");
        Engine::Transform& shown = _tokenCollectAnim->Object().Transform();
        _tokenCollectAnim->Object().SetActive(true);
        // Ends a punch still running from the last spin and restores full size, so the new punch
        // doesn't start from a half-scaled label.
        Tween::Kill(shown);
        shown.SetLocalScale({1, 1, 1});
        Tween::DOPunchScale(shown, {0.4f, 0.4f, 0}, 0.6f, 4, 0.5f);
    }
    wheelStopped_->Raise();
}

// Runs when the track's animation ends, and is where switching and closing become possible again
// after a spin or after new partner points.
void PartnersMiniGameView::TrackFinished() {
    const Api::PartnersCollab* collab = Collab();
    if (collab == nullptr) {
        return;
    }
    if (_partnersWheelGame) {
        _partnersWheelGame->SetInteractable(PartnersUtils::TotalPointsCollected(*collab) <=
                                            LastRequirement(*collab));
    }
    // While the tutorial shows, the switch and close buttons keep their state and no milestone is
    // raised.
    if (partners_->ShowTutorial()) {
        return;
    }
    SetSwitching(true);
    if (_closeBtn) {
        _closeBtn->SetInteractable(true);
    }
    if (PartnersUtils::IsCompleted(*collab)) {
        if (_partnersWheelGame) {
            _partnersWheelGame->SetCompletedState(true);
        }
        // Listeners get a copy, so what they do to the event's data can't change the value they
        // were handed.
        const Api::PartnersCollab reached = *collab;
        milestoneReached_->Raise(reached);
    }
}

// Waits until the server's end time and then completes the wheel. Without an event status or a
// readable end time it does nothing; if the end has already passed, the wheel is completed at
// once.
Tasks::Task<> PartnersMiniGameView::WaitForEventEnd() {
    if (!eventStatus_ || !eventStatus_->EventStatus()) {
        co_return;
    }
    const std::optional<Core::DateTime> end =
        Core::DateTime::TryParseLenient(eventStatus_->EventStatus()->partners_event_status().end_time());
    if (!end) {
        co_return;
    }
    const Core::LivenessToken alive = Token();
    const Tasks::CancellationToken token = CancelOnDestroy();
    const Core::DateTime now = Framework::DateTimeHelper::UtcServerTime();
    if (*end > now) {
        // Destroying the view cancels the delay. Try turns that into an outcome to test, so the
        // coroutine ends quietly.
        if ((co_await Tasks::Try(Tasks::Delay(*end - now, token))).IsCanceled() || !alive) {
            co_return;
        }
        // Checks once per frame, so a spin that is under way at the end time can finish before the
        // completed view covers the wheel.
        while (alive && _partnersWheelGame && _partnersWheelGame->IsSpinning()) {
            if ((co_await Tasks::Try(Tasks::DelayFrame(1, token))).IsCanceled()) {
                co_return;
            }
        }
        if (!alive) {
            co_return;
        }
    }
    if (_partnersWheelGame) {
        _partnersWheelGame->SetCompletedState(true);
    }
}

}  // namespace Tovak::Application::Views
