/*
 * Runs a countdown label from a stored end time. Show and Hide flip the hidden flag and go through
 * SetTimer, which starts afresh from _finishTime, and Tick redraws the text until the end passes.
 * countdown_ holds one subscription at most, and setting an empty one stops it.
 */
#include "collections/moments/views/MomentsTimerView.h"

#include <string>

#include "framework/utils/NumericUtils.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {
namespace {

Core::DateTime UtcNow() {
    return Core::FrameLoop::Main().Clock().UtcNow();
}

}  // namespace

void MomentsTimerView::SetTimer(Core::DateTime endTime) {
    _finishTime = endTime;
    // The old interval goes first, or a hidden or finished timer would keep ticking.
    countdown_->Set(Rx::Disposable());
    if (_isHidden) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    // An end already past empties the text without raising onTimesUp_; Tick alone raises it.
    if (_finishTime <= UtcNow()) {
        ShowTimesUp();
        return;
    }
    Tick();
    const Core::LivenessToken alive = Token();
    countdown_->Set(Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(1), Core::TimeKind::Unscaled)
                        .Subscribe([this, alive](std::int64_t) {
                            if (alive) {
                                Tick();
                            }
                        }));
}

void MomentsTimerView::Show() {
    _isHidden = false;
    SetTimer(_finishTime);
}

void MomentsTimerView::Hide() {
    _isHidden = true;
    SetTimer(_finishTime);
}

void MomentsTimerView::Tick() {
    const Core::DateTime now = UtcNow();
    if (_finishTime <= now) {
        // Stopped before the event is raised, so a listener finds IsRunning() false and can set a
        // new end that stays.
        countdown_->Set(Rx::Disposable());
        ShowTimesUp();
        onTimesUp_->Raise();
        return;
    }
    std::string text = _includeSizeTags ? "<size=20>ENDS IN</size> <b>" : "ENDS IN <b>";
    if (_useTwoLines) {
        text += "\n";
    }
    const std::string left = Framework::NumericUtils::GetRemainingShortTime(_finishTime - now);
    text += _includeSizeTags ? "<size=26>" + left + "</size>" : left;
    if (_timerText) {
        _timerText->SetText(text);
    }
}

void MomentsTimerView::ShowTimesUp() {
    if (_timerText) {
        _timerText->SetText("");
    }
    if (_hideOnTimesUp) {
        Object().SetActive(false);
    }
}

}  // namespace Tovak::Application::Views
