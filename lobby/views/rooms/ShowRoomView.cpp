/*
 * Keeps one room card in step with the show data, the scroll position and the lock, and decides
 * what a tap on it does. Init has to run before OnStart, which subscribes to the view models'
 * events; from then on UpdateState redraws the card whenever the show or the room count changes.
 * UpdateState settles the room's activity and host through FindHost, fills the live or the offline
 * face and starts the picture load, and OnTap later reads the flags left behind. Picture handles
 * are counted: the card holds one count per handle until OnDestroy, except for the picture handed
 * on when a room is entered.
 */
#include "lobby/views/rooms/ShowRoomView.h"

#include <algorithm>

#include "framework/contracts/AudioItem.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/formatting/NumberFormat.h"
#include "framework/images/IImageHandle.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "lobby/views/rooms/ShowRoomLiveStateView.h"
#include "lobby/views/rooms/ShowRoomOfflineStateView.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Observable.h"
#include "protocol/common/enums.pb.h"
#include "room/contracts/IHostViewModel.h"
#include "room/contracts/IShowViewModel.h"

namespace Tovak::Application::Views {
namespace {

// Does nothing when the reference is unset or its object is gone, so a card without, say, a
// jackpot object still updates.
void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* found = object.Get()) {
        found->SetActive(shown);
    }
}

}  // namespace

void ShowRoomView::Init(std::shared_ptr<IShowViewModel> showViewModel,
                        std::shared_ptr<ILobbyViewModel> lobbyViewModel,
                        std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                        std::shared_ptr<Framework::IGenericPopUpViewModel> genericPopUpViewModel) {
    _showViewModel = std::move(showViewModel);
    _lobbyViewModel = std::move(lobbyViewModel);
    _inventoryViewModel = std::move(inventoryViewModel);
    _genericPopUpViewModel = std::move(genericPopUpViewModel);
}

void ShowRoomView::OnStart() {
    ADisposableView::OnStart();
    // The callbacks below capture this, so their subscriptions go into the set that is disposed
    // with the view.
    Rx::CompositeDisposable& subscriptions = DisposeOnDestroy();
    if (Engine::Button* button = _button.Get()) {
        subscriptions.Add(button->OnClickAsObservable().Subscribe([this](Rx::Unit) { OnTap(); }));
    }
    subscriptions.Add(Rx::Observable<>::FromEvent(_showViewModel->ShowUpdated()).Subscribe([this](Rx::Unit) {
        UpdateState();
    }));
    subscriptions.Add(Rx::Observable<>::FromEvent(_showViewModel->RoomCountChanged())
                          .Subscribe([this](Rx::Unit) { UpdateState(); }));
    subscriptions.Add(Rx::Observable<>::FromEvent(_lobbyViewModel->PlayGameAllowed()).Subscribe([this](bool allowed) {
        UpdateButtonState(allowed);
    }));
}

void ShowRoomView::OnDestroy() {
    // The loads are stopped before the handles are released, so that a late load cannot put a
    // picture on a card that is going away.
    _pictureLoad->Dispose();
    _preload->Dispose();
    for (const std::shared_ptr<Framework::IImageHandle>& handle : *_handlesToRelease) {
        handle->Release();
    }
    _handlesToRelease->clear();
    ADisposableView::OnDestroy();
}

// Only stores the values: the card's look changes with the next UpdateState, while the player lock
// is read at the tap.
void ShowRoomView::SetRoom(std::string roomId, bool isLockedForPlayer) {
    _roomId = std::move(roomId);
    _isLockedForPlayer = isLockedForPlayer;
}

void ShowRoomView::UpdateState() {
    const std::optional<OnlineCounterMap> counter = _showViewModel->OnlineCounter().Value();
    // A room missing from the online counter hides its card; it comes back with the first update
    // that finds the room there again.
    if (_roomId.empty() || !counter || counter->find(_roomId) == counter->end()) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    const Api::GameType type = _showViewModel->GetGameTypeById(_roomId);
    // A game type outside these three switches both looks off.
    Show(_bingoRoomState, type == Api::game_type_regular || type == Api::game_type_speed_bingo);
    Show(_slotRoomState, type == Api::game_type_slot);
    Show(_slotRoomJackpot, false);
    if (_slotRoomCurrencyText) {
        _slotRoomCurrencyText->SetText(
            Framework::FormatN0(static_cast<double>(_inventoryViewModel->DiveVoded().Value())));
    }
    const std::optional<ShowRoomViewModel> room = _showViewModel->GetRoom(_roomId);
    const auto hosts = _showViewModel->Hosts();
    // The card is already visible here, so until rooms and hosts have arrived it keeps the texts,
    // host and flags of the last full update.
    if (!room || !hosts || hosts->empty()) {
        return;
    }
    // Has to be set before FindHost, which chooses between the live host and the schedule by it.
    _isRoomActive = room->GameState != Api::inactive;
    FindHost(*room);
    // Exactly one face is meant to show. An active room without a live host gets the offline one,
    // because _isLive follows the host and not the room's activity.
    if (liveState) {
        liveState->Object().SetActive(_isLive);
    }
    if (offlineState) {
        offlineState->Object().SetActive(!_isLive);
    }
    std::optional<std::string> hostName;
    if (*_host != nullptr) {
        hostName = (*_host)->Name();
    }
    // Points into the local hostName, which therefore has to outlive the SetName calls below; null
    // stands for no host.
    const std::string* name = hostName ? &*hostName : nullptr;
    if (_isLive && liveState) {
        liveState->SetName(room->GameName, name);
    } else if (offlineState) {
        offlineState->SetName(room->GameName, name);
        // The empty picture goes on first, so the previous host's face does not stay while the new
        // one loads or when there is no host to load.
        offlineState->SetHost(_hostEmptySprite);
    }
    UpdatePlayGroup();
    // Comes after FindHost, which has by now written this inactive room's opening time into the
    // offline state.
    if (!_isRoomActive && offlineState) {
        offlineState->SetStatusFrame();
    }
    if (*_host != nullptr) {
        SetHostPicture();
    }
}

// For an inactive room this picks the earliest scheduled start that is not yet past and whose host
// is known. With now at 18:00 and starts at 17:00, 21:00 and 19:30:45, the first is skipped as
// past, the second is taken, and the third replaces it, leaving TimeRoomOpens at 19:30:00.
void ShowRoomView::FindHost(const ShowRoomViewModel& room) {
    if (_isRoomActive) {
        _isLive = !room.LiveHost.empty();
        if (_isLive) {
            *_host = _showViewModel->GetHostById(room.LiveHost);
        }
        return;
    }
    _isLive = false;
    if (!offlineState) {
        return;
    }
    ShowRoomOfflineStateView& offline = *offlineState;
    // MaxValue lets the first usable start win the comparison below, and it remains when no entry
    // qualifies. MinValue marks a room with no schedule at all, so the two cases stay distinct.
    offline.TimeRoomOpens = Core::DateTime::MaxValue();
    if (!room.ScheduledHosts || room.ScheduledHosts->empty()) {
        offline.TimeRoomOpens = Core::DateTime::MinValue();
        *_host = nullptr;
        return;
    }
    const Core::DateTime now = Object().World()->Loop().Clock().UtcNow().ToLocalTime();
    for (const HostScheduleViewModel& scheduled : *room.ScheduledHosts) {
        const Core::DateTime start = scheduled.StartTime.ToLocalTime();
        if (start >= offline.TimeRoomOpens || start < now) {
            continue;
        }
        if (std::shared_ptr<IHostViewModel> host = _showViewModel->GetHostById(scheduled.HostId)) {
            *_host = std::move(host);
            // The seconds cut off: the card counts down to the minute.
            const std::int64_t minute = Core::TimeSpan::TicksPerMinute;
            // Integer division drops the ticks past the full minute. Later entries are compared
            // with this shortened time, so another start within the same minute does not replace
            // the host.
            offline.TimeRoomOpens =
                Core::DateTime(start.Ticks() / minute * minute, Core::DateTimeKind::Local);
        }
    }
}

void ShowRoomView::SetHostPicture() {
    std::shared_ptr<Framework::IImageHandle> handle = (*_host)->ImageHandle();
    if (handle == nullptr) {
        return;
    }
    // Runs on each update, as each call of ImageHandle has to be matched by one release, now or in
    // OnDestroy.
    KeepHandle(handle);
    // Setting the serial disposable drops the load before it, so a slow picture of an earlier host
    // cannot overwrite this one. A load that ends without a picture shows the empty sprite.
    _pictureLoad->Set(handle->Load().Subscribe([this, handle](Rx::Unit) {
        ShowPicture(handle->IsLoaded() ? handle->Sprite() : _hostEmptySprite);
    }));
    if (_isRoomActive) {
        // Loaded once more ahead of the room entry, whose loading screen shows it.
        _preload->Set(handle->Load().Subscribe([](Rx::Unit) {}));
    }
}

void ShowRoomView::KeepHandle(const std::shared_ptr<Framework::IImageHandle>& handle) {
    std::vector<std::shared_ptr<Framework::IImageHandle>>& handles = *_handlesToRelease;
    if (std::find(handles.begin(), handles.end(), handle) != handles.end()) {
        // Each read of a host's handle counts a user; the card keeps one.
        handle->Release();
        return;
    }
    handles.push_back(handle);
}

// Both faces get the picture, whichever is showing, so neither is left with an old one when the
// room goes on or off air.
void ShowRoomView::ShowPicture(const std::shared_ptr<Engine::Sprite>& picture) {
    if (liveState) {
        liveState->SetHost(picture);
    }
    if (offlineState) {
        offlineState->SetHost(picture);
    }
}

// The button follows the lobby's play gate alone: a level-locked card still takes its tap, which shows the
// level it unlocks at (a gate closed by the lock as well would leave that toast unreachable).
void ShowRoomView::UpdateButtonState(bool playAllowed) {
    if (Engine::Button* button = _button.Get()) {
        button->SetInteractable(playAllowed);
    }
}

void ShowRoomView::SetLocked(bool locked, int unlockLevel) {
    _isLocked = locked;
    _unlockLevel = unlockLevel;
    if (locked) {
        if (liveState) {
            liveState->SetLocked(unlockLevel);
        }
        if (offlineState) {
            offlineState->SetLocked(unlockLevel);
        }
    } else {
        if (liveState) {
            liveState->SetUnlocked();
        }
        if (offlineState) {
            offlineState->SetUnlocked();
        }
    }
    // The play group depends on both the lock and the room's activity, so it is worked out again
    // here and in UpdateState, whichever of the two has changed.
    UpdatePlayGroup();
    Show(_lockedFrame, locked);
}

void ShowRoomView::UpdatePlayGroup() {
    Show(_playGroup, _isRoomActive && !_isLocked);
}

void ShowRoomView::Animate() {
    Engine::Animation* animation = _scrollAnimation.Get();
    if (animation == nullptr) {
        return;
    }
    animation->Play(ScrollStateName);
    if (Engine::AnimationState* state = animation->State(ScrollStateName)) {
        // At speed 0 the animation does not advance by itself; its time is set from outside by
        // SetAnimationNormalizedTime.
        state->SetSpeed(0);
    }
}

void ShowRoomView::SetAnimationNormalizedTime(float time) {
    // Set before the animation is looked up, so a card without one can still be selected and
    // tapped. A time of 0.98 leaves the card unselected, 0.99 selects it.
    _isSelected = time >= 0.99f;
    if (Engine::Animation* animation = _scrollAnimation.Get()) {
        // A card shown again, or scrolled before its animation ran, plays its state first.
        if (!animation->IsPlaying(ScrollStateName)) {
            Animate();
        }
        if (Engine::AnimationState* state = animation->State(ScrollStateName)) {
            state->SetNormalizedTime(time);
        }
    }
}

// The order of the checks decides the answer: the level lock comes before the player lock, and the
// player lock counts only while the room is active. A closed room gives its offline toast even to
// a player who could not enter it.
void ShowRoomView::OnTap() {
    if (!_isSelected) {
        return;
    }
    if (_isLocked) {
        _lobbyViewModel->ShowToastMessage(Core::Format(LevelToUnlock, _unlockLevel));
        return;
    }
    if (_isRoomActive && _isLockedForPlayer) {
        DisposeOnDestroy().Add(
            _genericPopUpViewModel->ShowErrorPopUp(OnlyEligiblePlayers, nullptr, RoomLocked, "OK", false)
                .Subscribe());
        return;
    }
    if (_isRoomActive) {
        if (AudioService != nullptr) {
            AudioService->PlaySound(Framework::AudioItem::ButtonTap);
        }
        if (*_host != nullptr) {
            // The room's loading screen shows this picture: the lobby's end must not give it back.
            std::shared_ptr<Framework::IImageHandle> handle = (*_host)->ImageHandle();
            if (handle != nullptr) {
                // Reading the handle above added a count, which this release gives back. Taking
                // the handle off the list then leaves the card's own count standing, since
                // OnDestroy no longer finds it there. This has to happen before PlayGame, which
                // may bring the lobby down.
                handle->Release();
                std::vector<std::shared_ptr<Framework::IImageHandle>>& handles = *_handlesToRelease;
                handles.erase(std::remove(handles.begin(), handles.end(), handle), handles.end());
            }
        }
        _lobbyViewModel->PlayGame(_roomId);
        return;
    }
    if (offlineState) {
        _lobbyViewModel->ShowToastMessage(offlineState->GetToastMessage());
    }
}

}  // namespace Tovak::Application::Views
