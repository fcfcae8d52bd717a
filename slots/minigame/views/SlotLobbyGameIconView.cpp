/*
 * Adds a solo game's behaviour to the shared icon: the level hint, the download prompt and the
 * progress overlay. OnStart wires the buttons and listens to the container, whose state changes
 * reach OnStateChanged; that either shows the prompt or hands over to FollowDownload. Two serial
 * subscriptions, one per frame and one for completion, drive the overlay, and EndLoading empties
 * both so they can be used again.
 */
#include "slots/minigame/views/SlotLobbyGameIconView.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Observable.h"
#include "protocol/common/enums.pb.h"
#include "room/contracts/views/InfoBubbleView.h"
#include "slots/contracts/ISlotContainerViewModel.h"

namespace Tovak::Views {

void SlotLobbyGameIconView::OnStart() {
    ASlotLobbyIconView::OnStart();
    if (Engine::Button* button = _lockedButton.Get()) {
        DisposeOnDestroy().Add(button->OnClickAsObservable().Subscribe([this](Rx::Unit) {
            PlayButtonTap();
            // A game switched off tells no level.
            if (IsLocked()) {
                return;
            }
            // The bubble is placed at the icon's own position and told the level to reach, such as
            // 10 for a game that unlocks there.
            if (Application::InfoBubbleView* bubble = _infoBubble.Get()) {
                bubble->Object().SetActive(true);
                bubble->Show(Object().Transform().Position(), GetUnlockLevel());
            }
        }));
    }
    if (Engine::Button* button = _manualDownloadButton.Get()) {
        DisposeOnDestroy().Add(button->OnClickAsObservable().Subscribe([this](Rx::Unit) {
            PlayButtonTap();
            // The prompt goes at the tap, before the preload is asked for; a later state change
            // can bring it back if the container still wants a manual download.
            if (Engine::SceneObject* prompt = _manualDownload.Get()) {
                prompt->SetActive(false);
            }
            if (SlotContainerViewModel != nullptr) {
                SlotContainerViewModel->PreloadSlot(_slotGameId);
            }
        }));
    }
    if (SlotContainerViewModel != nullptr) {
        DisposeOnDestroy().Add(Rx::Observable<>::FromEvent(SlotContainerViewModel->OnStateChanged())
                                   .Subscribe([this](bool opened) { OnStateChanged(opened); }));
    }
}

// Both subscriptions capture this, so they end before the base is torn down. A disposed
// SerialDisposable drops whatever is set on it later, which is why this is done only here.
void SlotLobbyGameIconView::OnDestroy() {
    _loadingOperation->Dispose();
    _loadingCompletion->Dispose();
    ASlotLobbyIconView::OnDestroy();
}

void SlotLobbyGameIconView::OnClick() {
    if (SlotContainerViewModel != nullptr) {
        SlotContainerViewModel->PlaySlotGame(_slotGameId);
    }
}

// A missing container counts as locked. OnStateChanged relies on that: once past this check it
// uses the container without a null test.
bool SlotLobbyGameIconView::IsLocked() const {
    return SlotContainerViewModel == nullptr || !SlotContainerViewModel->IsSlotGameActive(_slotGameId);
}

int SlotLobbyGameIconView::GetUnlockLevel() const {
    return SlotContainerViewModel != nullptr ? SlotContainerViewModel->GetSlotGameUnlockLevel(_slotGameId)
                                             : 1;
}

// The prompt is decided before `opened` is looked at, so a closing can show it as well. The
// player's level plays no part here, only the game's switch.
void SlotLobbyGameIconView::OnStateChanged(bool opened) {
    if (IsLocked()) {
        return;
    }
    if (SlotContainerViewModel->IsSlotNeedManualDownload(_slotGameId)) {
        if (Engine::SceneObject* prompt = _manualDownload.Get()) {
            prompt->SetActive(true);
        }
        return;
    }
    if (opened) {
        FollowDownload();
    }
}

void SlotLobbyGameIconView::FollowDownload() {
    Engine::SceneObject* loading = _loading.Get();
    if (loading == nullptr) {
        return;
    }
    std::shared_ptr<Application::SlotDownloadHandle> handle;
    // A finished download is turned away here, so the overlay is not shown for it.
    if (!SlotContainerViewModel->TryGetDownloadHandle(_slotGameId, handle) || handle == nullptr ||
        handle->isDone) {
        return;
    }
    loading->SetActive(true);
    // A new opening replaces the running update rather than adding a second one.
    _loadingOperation->Set(Rx::Observable<>::EveryUpdate().Subscribe(
        [this, handle](std::int64_t) { SetProgress(handle->progress); }));
    // The lambdas share ownership of the handle, keeping it alive while it is followed even if the
    // container lets go of it.
    _loadingCompletion->Set(
        Rx::Observable<>::FromEvent(handle->completed).Subscribe([this, handle](Rx::Unit) {
            if (Engine::SceneObject* overlay = _loading.Get()) {
                overlay->SetActive(false);
            }
            EndLoading();
        }));
}

// Uses the same serial slot as a real download, so it replaces a running progress update. The
// counter sits behind a shared pointer so that it outlives this call and carries over from frame
// to frame.
void SlotLobbyGameIconView::TestLoading() {
    Engine::SceneObject* loading = _loading.Get();
    if (loading == nullptr) {
        return;
    }
    loading->SetActive(true);
    auto value = std::make_shared<float>(0);
    _loadingOperation->Set(Rx::Observable<>::EveryUpdate().Subscribe([this, value](std::int64_t) {
        SetProgress(*value);
        *value += 0.01f;
        if (*value >= 1) {
            if (Engine::SceneObject* overlay = _loading.Get()) {
                overlay->SetActive(false);
            }
            _loadingOperation->Set(Rx::Disposable::Empty());
        }
    }));
}

// Clamped, so a progress outside 0 to 1 cannot reach the animator: 1.2 is passed as 1.
void SlotLobbyGameIconView::SetProgress(float value) {
    if (Engine::Animator* animator = _progressBarAnimator.Get()) {
        animator->SetFloat(NormalizedTimeParameter, std::clamp(value, 0.0f, 1.0f));
    }
}

void SlotLobbyGameIconView::EndLoading() {
    // Emptied, not disposed: a later opening sets its own again.
    _loadingOperation->Set(Rx::Disposable::Empty());
    _loadingCompletion->Set(Rx::Disposable::Empty());
}

}  // namespace Tovak::Views
