/*
 * Fills a carousel with room cards and keeps their order, locks and look current. A show update
 * runs UpdateRooms, which sorts a copy of the rooms, deals them out to the cards by index and ends
 * in UpdateLockedState; a level change runs UpdateLockedState alone. Scrolling runs OnScroll,
 * which sets scale and animation time from a card's distance to the centre. These paths share one
 * card list, and a stored flag decides when the opening scroll to 0 happens.
 */
#include "lobby/views/rooms/LobbyRoomPicker.h"

#include <algorithm>
#include <cmath>

#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/logging/Log.h"
#include "framework/ui/PickerScrollList.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/Observable.h"
#include "protocol/common/enums.pb.h"
#include "room/contracts/IShowViewModel.h"

namespace Tovak::Application::Views {

void LobbyRoomPicker::Init(std::shared_ptr<ILobbyViewModel> lobbyViewModel,
                           std::shared_ptr<IShowViewModel> showViewModel,
                           std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                           std::shared_ptr<ShowRoomView::Factory> factory,
                           Di::Optional<Framework::IKeyValueStorage> preferences) {
    _lobbyViewModel = std::move(lobbyViewModel);
    _showViewModel = std::move(showViewModel);
    _inventoryViewModel = std::move(inventoryViewModel);
    _factory = std::move(factory);
    _preferences = std::move(preferences);
}

void LobbyRoomPicker::OnStart() {
    ADisposableView::OnStart();
    Rx::CompositeDisposable& subscriptions = DisposeOnDestroy();
    // The list starts again with the scene's own card in slot 0, so that card takes the first room
    // in the order and the factory makes the rest.
    _showRoomViews->clear();
    if (_mainRoom) {
        _showRoomViews->push_back(_mainRoom);
    }
    if (Framework::PickerScrollList* picker = _pickerScroll.Get()) {
        subscriptions.Add(Rx::Observable<>::FromEvent(picker->ScrollChanged(), Token())
                              .Subscribe([this](Engine::Vector2 position) { OnScroll(position); }));
    }
    // A non-zero flag means an earlier ScrollToActiveRoom(true) has run, so the scroll waits only
    // for the next frame. Without the flag, or without storage, it waits until play is allowed,
    // and that call sets the flag.
    if (_preferences != nullptr && _preferences->GetInt(PlayerPrefsLobbyLoaded, 0) != 0) {
        subscriptions.Add(Rx::Observable<>::NextFrame().Subscribe([this](Rx::Unit) {
            // The picker is looked up again inside the callback, because the reference may have
            // gone empty in the frame between.
            if (Framework::PickerScrollList* picker = _pickerScroll.Get()) {
                picker->ScrollTo(0, true);
            }
        }));
    } else {
        subscriptions.Add(
            Rx::Observable<>::FromEvent(_lobbyViewModel->PlayGameAllowed()).Subscribe([this](bool allowed) {
                if (allowed) {
                    ScrollToActiveRoom(true);
                }
            }));
    }
    subscriptions.Add(Rx::Observable<>::FromEvent(_showViewModel->ShowUpdated()).Subscribe([this](Rx::Unit) {
        UpdateRooms();
    }));
    // Cards are filled before the level is subscribed to, so a level delivered on subscribing
    // finds cards to lock. Until one arrives, _level is 0 and a room with an unlock level above 0
    // counts as locked.
    UpdateRooms();
    subscriptions.Add(_inventoryViewModel->Level().Subscribe([this](int level) { UpdateLockedState(level); }));
}

void LobbyRoomPicker::UpdateRooms() {
    std::vector<ShowRoomViewModel> rooms = _showViewModel->Rooms();
    // The sort and the partition are both stable, and the order of the two matters: the partition
    // keeps the level order inside each group. Open 5, inactive 1, open 3 sorts to 1, 3, 5 and
    // ends as 3, 5, 1.
    std::stable_sort(rooms.begin(), rooms.end(), [](const ShowRoomViewModel& a, const ShowRoomViewModel& b) {
        return a.UnlockLevel < b.UnlockLevel;
    });
    std::stable_partition(rooms.begin(), rooms.end(),
                          [](const ShowRoomViewModel& room) { return room.GameState != Api::inactive; });
    // Rooms A and B become A, B, A, B. Any other count, a single room included, is left as it is.
    if (rooms.size() == 2) {
        // Four cards, so that the carousel has a card on each side of the centred one.
        rooms.push_back(rooms[0]);
        rooms.push_back(rooms[1]);
    }
    std::vector<Engine::Ref<ShowRoomView>>& views = *_showRoomViews;
    for (std::size_t index = 0; index < rooms.size(); ++index) {
        if (index >= views.size()) {
            std::shared_ptr<ShowRoomView> made = _factory->Create();
            views.emplace_back(made.get());
        }
        // Card i stands for room i, so an empty reference is skipped without shifting the rooms
        // after it.
        ShowRoomView* view = views[index].Get();
        if (view == nullptr) {
            continue;
        }
        view->SetRoom(rooms[index].GameId, rooms[index].IsLockedForPlayer);
        view->UpdateState();
        view->Animate();
    }
    for (std::size_t index = rooms.size(); index < views.size(); ++index) {
        if (ShowRoomView* view = views[index].Get()) {
            // Its room cleared first: the card's own update (the same show change, the online counter) would
            // show it again while the counter still holds that room.
            view->SetRoom({}, false);
            view->Object().SetActive(false);
        }
    }
    // Cards made or refilled after the level's last change get their locks now, not at the next level.
    UpdateLockedState(_level);
}

void LobbyRoomPicker::UpdateLockedState(int level) {
    // Stored before the cards are visited, so that UpdateRooms can apply the same level to cards
    // it fills later.
    _level = level;
    const std::vector<ShowRoomViewModel>& rooms = _showViewModel->Rooms();
    for (const Engine::Ref<ShowRoomView>& card : *_showRoomViews) {
        ShowRoomView* view = card.Get();
        // Hidden and disabled cards are passed over; UpdateRooms calls this again after it has
        // refilled the cards.
        if (view == nullptr || !view->Object().ActiveInHierarchy() || !view->Enabled()) {
            continue;
        }
        // Matched by id, not by index: the view model's list is in its own order, and a doubled
        // room has two cards for one entry.
        const auto room = std::find_if(rooms.begin(), rooms.end(), [view](const ShowRoomViewModel& candidate) {
            return candidate.GameId == view->RoomId();
        });
        if (room != rooms.end()) {
            // The unlock level itself is enough: for a room at 5, level 4 locks it and level 5
            // opens it.
            view->SetLocked(level < room->UnlockLevel, room->UnlockLevel);
        }
    }
}

void LobbyRoomPicker::ScrollToActiveRoom(bool scroll) {
    if (!scroll) {
        return;
    }
    if (Framework::PickerScrollList* picker = _pickerScroll.Get()) {
        picker->ScrollTo(0, true);
    }
    if (_preferences != nullptr) {
        // Written even when there is no picker to scroll; the next OnStart then takes the
        // next-frame branch.
        _preferences->SetInt(PlayerPrefsLobbyLoaded, 1);
    }
}

void LobbyRoomPicker::OnScroll(Engine::Vector2 /*position*/) {
    const Framework::PickerScrollList* picker = _pickerScroll.Get();
    if (picker == nullptr) {
        return;
    }
    const auto* band = dynamic_cast<const Engine::RectTransform*>(&picker->GetTransform());
    if (band == nullptr) {
        return;
    }
    // The position is taken as the middle of the band, and below as the middle of each card, so
    // both rely on a centred pivot.
    const float centre = band->Position().x;
    const float half = band->Width() / 2;
    for (const Engine::Ref<ShowRoomView>& card : *_showRoomViews) {
        ShowRoomView* view = card.Get();
        Engine::RectTransform* rect = view != nullptr ? view->RectTransform() : nullptr;
        if (rect == nullptr) {
            continue;
        }
        const float x = view->GetTransform().Position().x;
        const float cardHalf = rect->Width() / 2;
        // A card wholly outside the band keeps its last scale and animation time; one that just
        // touches the edge is still updated.
        if (x + cardHalf < centre - half || centre + half < x - cardHalf) {
            continue;
        }
        // t runs from 1 at the centre to 0 at _minDistance and beyond. With a distance of 560 and
        // a least scale of 0.62, a card 140 away gets t = 420 / 560 = 0.75 and scale 0.62 + 0.38 *
        // 0.75 = 0.905. A _minDistance of 0 or less skips the division and shows cards at full
        // size.
        const float t =
            _minDistance > 0 ? std::clamp((_minDistance - std::fabs(x - centre)) / _minDistance, 0.0f, 1.0f) : 1.0f;
        const float scale = _minScale + (1 - _minScale) * t;
        rect->SetLocalScale({scale, scale, scale});
        view->SetAnimationNormalizedTime(t);
    }
}

void LobbyRoomPicker::DeletePlayerPrefsLobbyLoadedKey() {
    Framework::Log::Warn("PlayerPrefsLobbyLoaded key is deleted.");
    if (_preferences != nullptr) {
        // With the key gone, GetInt falls back to 0 and the next OnStart waits for play to be
        // allowed again.
        _preferences->Delete(PlayerPrefsLobbyLoaded);
    }
}

// A card whose reference has gone empty is returned as null, so the indices still match the slots
// and callers must check.
std::vector<ShowRoomView*> LobbyRoomPicker::Cards() const {
    std::vector<ShowRoomView*> cards;
    for (const Engine::Ref<ShowRoomView>& card : *_showRoomViews) {
        cards.push_back(card.Get());
    }
    return cards;
}

}  // namespace Tovak::Application::Views
