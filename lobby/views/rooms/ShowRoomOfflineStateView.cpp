/*
 * Shows an off-air room and shares one timer label between the count-down and the level lock.
 * SetStatusFrame starts a one-second tick that runs UpdateLabel until the opening time is reached;
 * SetLocked stops the tick and writes the unlock message instead. The tick is held in a single
 * serial slot, so at most one runs at a time.
 */
#include "lobby/views/rooms/ShowRoomOfflineStateView.h"

#include "lobby/views/CountdownText.h"
#include "lobby/views/rooms/ShowRoomLiveStateView.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RichText.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

void ShowRoomOfflineStateView::OnDestroy() {
    // The tick's callback captures this view, so it has to end with it.
    _startsTimeUpdater->Dispose();
}

void ShowRoomOfflineStateView::SetName(const std::string& roomName, const std::string* hostName) {
    if (_roomNameText) {
        _roomNameText->SetText(Engine::RichText::Escape(roomName));
    }
    if (_hostNameText) {
        _hostNameText->SetText(WithHostText(hostName));
    }
}

void ShowRoomOfflineStateView::SetHost(std::shared_ptr<Engine::Sprite> picture) {
    if (_hostImage) {
        _hostImage->SetSprite(std::move(picture));
    }
}

void ShowRoomOfflineStateView::SetLocked(int level) {
    // Stopped first, or the next tick would write the count-down over the lock's message. Setting
    // an empty disposable, rather than disposing the slot, leaves it usable for a later
    // count-down.
    _startsTimeUpdater->Set(Rx::Disposable());
    if (_hostImage) {
        _hostImage->SetMaterial(_grayscaleMaterial);
        _hostImage->SetColor(_grayscaleTint);
    }
    // The group may be hidden because no opening lies ahead, yet the lock's message needs it.
    ShowTimer(true);
    if (_timerText) {
        _timerText->SetText(Core::Format("Reach <b>LEVEL {0}</b> to unlock", level));
    }
}

void ShowRoomOfflineStateView::SetUnlocked() {
    if (_hostImage) {
        _hostImage->SetMaterial(nullptr);
        _hostImage->SetColor(Engine::Color::White());
    }
    // The count-down comes back in the lock's place (hidden when the room has no opening ahead).
    SetStatusFrame();
}

std::string ShowRoomOfflineStateView::GetToastMessage() const {
    return Core::Format(MessageRoomOpensIn, _timerText ? _timerText->Text() : std::string());
}

// Changing TimeRoomOpens does nothing by itself; this must be called afterwards. It does not look
// at the lock, so a locked card needs SetLocked after it.
void ShowRoomOfflineStateView::SetStatusFrame() {
    _startsTimeUpdater->Set(Rx::Disposable());
    // An unknown opening (no future appearance of a known host) counts as none, not as a count-down to the
    // end of time.
    if (TimeRoomOpens == Core::DateTime::MaxValue() || TimeRoomOpens <= LocalNow()) {
        ShowTimer(false);
        return;
    }
    // The first tick comes a second later, so the label is written at once.
    UpdateLabel();
    _startsTimeUpdater->Set(Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(1))
                                .Subscribe([this](std::int64_t) { UpdateLabel(); }));
}

void ShowRoomOfflineStateView::UpdateLabel() {
    const Core::TimeSpan remaining = TimeRoomOpens - LocalNow();
    const bool positive = remaining > Core::TimeSpan();
    if (positive && _timerText) {
        _timerText->SetText(Core::Format(LabelRoomOpensIn, CountdownText(remaining)));
    }
    if (!positive) {
        // The tick stops itself when the time is up. If that happens in the direct call from
        // SetStatusFrame, the tick started just after it ends on its first run.
        _startsTimeUpdater->Set(Rx::Disposable());
    }
    ShowTimer(positive);
}

void ShowRoomOfflineStateView::ShowTimer(bool shown) {
    if (Engine::SceneObject* group = _timerGroup.Get()) {
        group->SetActive(shown);
    }
}

Core::DateTime ShowRoomOfflineStateView::LocalNow() const {
    // Taken from the frame loop's clock and converted to local time, because TimeRoomOpens is
    // local too.
    return Object().World()->Loop().Clock().UtcNow().ToLocalTime();
}

}  // namespace Tovak::Application::Views
