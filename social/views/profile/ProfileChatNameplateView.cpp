#include "social/views/profile/ProfileChatNameplateView.h"

#include "app/contracts/IPlayerViewModel.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/rx/Disposable.h"
#include "protocol/ItemIdExtensions.h"
#include "social/views/profile/ProfileMarks.h"

namespace Tovak::Application::Views {

using ProfileMarks::Show;
using ProfileMarks::Shown;

void ProfileNameplateItemView::SetCurrent() {
    Show(_current, true);
}

void ProfileNameplateItemView::SetSelected() {
    Show(_selected, true);
}

void ProfileNameplateItemView::ResetSelection() {
    Show(_current, false);
    Show(_selected, false);
}

bool ProfileNameplateItemView::IsCurrent() const {
    return Shown(_current);
}

bool ProfileNameplateItemView::IsSelected() const {
    return Shown(_selected);
}

void ProfileChatNameplateView::OnStart() {
    ADisposableView::OnStart();
    for (const Engine::Ref<ProfileNameplateItemView>& ref : _nameplates) {
        ProfileNameplateItemView* nameplate = ref.Get();
        Engine::Button* button = nameplate != nullptr ? nameplate->_button.Get() : nullptr;
        if (button == nullptr) {
            continue;
        }
        const Api::ItemId item = nameplate->ItemId();
        DisposeOnDestroy().Add(button->OnClickAsObservable().Subscribe(
            [this, item](const Rx::Unit&) { OnSelectButtonClick(item); }));
    }
}

void ProfileChatNameplateView::OnSelectButtonClick(Api::ItemId id) {
    if (AudioService != nullptr) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    ItemChanged->Raise(id);
}

void ProfileChatNameplateView::ResetSelection() {
    for (const Engine::Ref<ProfileNameplateItemView>& ref : _nameplates) {
        if (ProfileNameplateItemView* nameplate = ref.Get()) {
            nameplate->ResetSelection();
            if (LockedContentView* locked = nameplate->_locked.Get()) {
                locked->SetLocked(_playerViewModel != nullptr
                                      ? _playerViewModel->GetUnlockableItem(nameplate->ItemId())
                                      : nullptr);
            }
        }
    }
}

void ProfileChatNameplateView::SetCurrent(Api::ItemId id) {
    Mark(id, &ProfileNameplateItemView::SetCurrent);
}

void ProfileChatNameplateView::SetSelected(Api::ItemId id) {
    Mark(id, &ProfileNameplateItemView::SetSelected);
}

void ProfileChatNameplateView::Mark(Api::ItemId id, void (ProfileNameplateItemView::*mark)()) {
    for (const Engine::Ref<ProfileNameplateItemView>& ref : _nameplates) {
        if (ProfileNameplateItemView* nameplate = ref.Get();
            nameplate != nullptr && nameplate->ItemId() == id) {
            (nameplate->*mark)();
            return;
        }
    }
    Framework::Log::Error(
        Core::Format("Unsupported Chat Nameplate Id: {0}, ignored", Api::ItemIdExtensions::ToText(id)));
}

}  // namespace Tovak::Application::Views
