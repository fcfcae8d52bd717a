/*
 * Builds the frame list from the entries placed in the scene plus one entry for each unlockable
 * frame that has a sprite, and reports taps through ItemChanged. Two orders are kept: _items holds
 * the default entries first and the added ones after them, while the sibling order decides what
 * the player sees and changes as frames are moved. A frame is identified by item and unlockable id
 * together. The owner sets marks after ResetSelection, as marking clears nothing.
 */
#include "social/views/profile/ProfileFrameView.h"

#include <string>
#include <utility>

#include "app/contracts/IPlayerViewModel.h"
#include "framework/contracts/IUnlockablesService.h"
#include "framework/logging/Log.h"
#include "partners/contracts/IPartnersViewModel.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/rx/Disposable.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common/enums.pb.h"
#include "social/views/profile/ProfileFrameItemView.h"

namespace Tovak::Application::Views {

void ProfileFrameView::Init(std::shared_ptr<IPlayerViewModel> playerViewModel,
                            std::shared_ptr<Di::Instantiator> instantiator,
                            Di::Optional<Framework::IUnlockablesService> unlockablesService,
                            Di::Optional<IPartnersViewModel> partnersViewModel) {
    _playerViewModel = std::move(playerViewModel);
    _instantiator = std::move(instantiator);
    _unlockablesService = std::move(unlockablesService);
    _partnersViewModel = std::move(partnersViewModel);
}

void ProfileFrameView::OnStart() {
    ADisposableView::OnStart();
    // Taken before any unlockable frame is added, so it marks the border in _items between default
    // and added entries. SortPartnersFrames starts from it.
    _defaultItemsCount = static_cast<int>(_items.size());
    for (const Engine::Ref<ProfileFrameItemView>& item : _items) {
        if (ProfileFrameItemView* live = item.Get()) {
            ListenTo(*live);
        }
    }
    if (_unlockablesService == nullptr) {
        return;
    }
    for (const int id : _unlockablesService->GetAllItemsByType(Api::UnlockableType::frame)) {
        // A frame without a sprite is left out entirely, so a later attempt to mark it ends in the
        // error logged by Mark.
        if (_unlockablesService->GetUnlockableSprite(Api::UnlockableType::frame, id) == nullptr) {
            Framework::Log::Warn(Core::Format("Skipping missing sprite for unlockable frame id {0}!", id));
            continue;
        }
        AddUnlockableFrame(id);
    }
}

void ProfileFrameView::OnEnable() {
    ADisposableView::OnEnable();
    SortPartnersFrames();
}

// Relies on the caller for a non-null _unlockablesService; OnStart returns early when there is
// none.
void ProfileFrameView::AddUnlockableFrame(int id) {
    Engine::SceneObject* parent = Container();
    if (_itemPrefab == nullptr || parent == nullptr || _instantiator == nullptr) {
        Framework::Log::Error("ProfileFrameView: no item template or container for unlockable frames");
        return;
    }
    Engine::SceneObject* object =
        Engine::SceneObject::From(_instantiator->InstantiateTemplate(*_itemPrefab, parent).get());
    ProfileFrameItemView* item = object != nullptr ? object->GetComponent<ProfileFrameItemView>() : nullptr;
    if (item == nullptr) {
        Framework::Log::Error("ProfileFrameView: the item template has no frame item");
        return;
    }
    // Must come before ListenTo, which copies the entry's ids into the click handler.
    item->SetupUnlockableFrame(id);
    // Worked out again for each added frame, because every insertion ahead of the league frames
    // shifts them. The default stands when no entry has the diamond league id.
    _firstLeagueFrameIndex = DefaultFirstLeagueFrameIndex;
    for (const Engine::Ref<ProfileFrameItemView>& other : _items) {
        if (other && other->ItemId() == Api::PlayerFrameDiamondLeague) {
            _firstLeagueFrameIndex = static_cast<int>(other->Object().SiblingIndex());
            break;
        }
    }
    if (_unlockablesService->IsUnlocked(Api::UnlockableType::frame, id)) {
        // Each unlocked frame goes in front of the one before: if 7 and then 9 are added, 9 is
        // shown ahead of 7.
        item->Object().SetAsFirstSibling();
    } else {
        // A locked frame takes the league frame's place and pushes it back. With the league frame
        // at 6, the new entry lands at 6 and the league frame moves to 7, while
        // _firstLeagueFrameIndex stays 6.
        item->Object().SetSiblingIndex(static_cast<std::size_t>(_firstLeagueFrameIndex));
    }
    _items.emplace_back(item);
    ListenTo(*item);
}

void ProfileFrameView::ListenTo(ProfileFrameItemView& item) {
    Engine::Button* button = item.Button();
    if (button == nullptr) {
        return;
    }
    const Api::ItemId content = item.IsUnlockable()
                                    ? static_cast<Api::ItemId>(ProfileFrameItemView::UnlockableFrameItem)
                                    : item.ItemId();
    // Plain frames report 0 whatever their field holds, so listeners get one fixed pair for each
    // plain frame.
    const int unlockableId = item.IsUnlockable() ? item.UnlockableId() : 0;
    DisposeOnDestroy().Add(button->OnClickAsObservable().Subscribe(
        [this, content, unlockableId](const Rx::Unit&) { OnSelectButtonClick(content, unlockableId); }));
}

// Falls back to the view's own object when no parent is set. The cast is needed because the method
// is const but hands out a mutable object.
Engine::SceneObject* ProfileFrameView::Container() const {
    return _parent ? _parent.Get() : &const_cast<ProfileFrameView*>(this)->Object();
}

// Runs on each enable, so frames unlocked while the view was disabled move up the next time it
// appears. Entries are visited in _items order and each move goes to the front, so the last one
// moved ends up first.
void ProfileFrameView::SortPartnersFrames() {
    for (std::size_t i = static_cast<std::size_t>(_defaultItemsCount); i < _items.size(); ++i) {
        ProfileFrameItemView* item = _items[i].Get();
        if (item == nullptr) {
            continue;
        }
        // Frames of the current partner event go to the front whether unlocked or not. Other
        // frames move only if they are unlocked and still sit in the rear part: with a league
        // index of 6, that means sibling 5 or later, so those already in front keep their places.
        if (_partnersViewModel != nullptr &&
            _partnersViewModel->IsUnlockableFromCurrentEvent(item->UnlockableId())) {
            item->Object().SetAsFirstSibling();
        } else if (static_cast<int>(item->Object().SiblingIndex()) >= _firstLeagueFrameIndex - 1 &&
                   _unlockablesService != nullptr &&
                   _unlockablesService->IsUnlocked(Api::UnlockableType::frame, item->UnlockableId())) {
            item->Object().SetAsFirstSibling();
        }
    }
}

void ProfileFrameView::OnSelectButtonClick(Api::ItemId contentId, int unlockableId) {
    if (AudioService != nullptr) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    ItemChanged->Raise(contentId, unlockableId);
}

// The unlockable id counts only for item 1500: (1500, 7) finds the unlockable frame 7, while
// (1001, 7) finds the plain frame 1001 and ignores the 7. Returns null when nothing matches.
ProfileFrameItemView* ProfileFrameView::GetFrameItem(Api::ItemId contentId, int unlockableId) const {
    const bool unlockable = static_cast<int>(contentId) == ProfileFrameItemView::UnlockableFrameItem;
    for (const Engine::Ref<ProfileFrameItemView>& ref : _items) {
        ProfileFrameItemView* item = ref.Get();
        if (item != nullptr && (unlockable ? item->IsUnlockable() && item->UnlockableId() == unlockableId
                                           : item->ItemId() == contentId)) {
            return item;
        }
    }
    return nullptr;
}

void ProfileFrameView::ResetSelection() {
    for (const Engine::Ref<ProfileFrameItemView>& ref : _items) {
        if (ProfileFrameItemView* item = ref.Get()) {
            item->ResetSelection();
            // Every unlockable frame asks with the same item id here; the entry's own SetLocked
            // then refines the lock by unlockable id.
            item->SetLocked(_playerViewModel != nullptr ? _playerViewModel->GetUnlockableItem(item->ItemId())
                                                        : nullptr);
        }
    }
}

void ProfileFrameView::SetCurrent(Api::ItemId contentId, int unlockableId) {
    Mark(contentId, unlockableId, &ProfileFrameItemView::SetCurrent);
}

void ProfileFrameView::SetSelected(Api::ItemId contentId, int unlockableId) {
    Mark(contentId, unlockableId, &ProfileFrameItemView::SetSelected);
}

void ProfileFrameView::Mark(Api::ItemId contentId, int unlockableId, void (ProfileFrameItemView::*mark)()) {
    // No frame is a choice of its own: there is nothing to mark.
    if (contentId == Api::ItemId::None) {
        return;
    }
    if (ProfileFrameItemView* item = GetFrameItem(contentId, unlockableId)) {
        (item->*mark)();
        return;
    }
    Framework::Log::Error(
        Core::Format("Unsupported Content Id: {0}, ignored", Api::ItemIdExtensions::ToText(contentId)));
}

// Walks the container's direct children, so the result follows the order on screen and not that of
// _items. The pointers are not owned and stay valid only as long as the entries exist.
std::vector<ProfileFrameItemView*> ProfileFrameView::Shown() const {
    std::vector<ProfileFrameItemView*> shown;
    Engine::SceneObject* parent = Container();
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        if (auto* item = parent->Child(i).GetComponent<ProfileFrameItemView>()) {
            shown.push_back(item);
        }
    }
    return shown;
}

}  // namespace Tovak::Application::Views
