/*
 * Connects each nameplate's button to one shared event and puts marks on the nameplates when
 * asked. A tap changes no mark here: it goes out through ItemChanged, and the owner answers with
 * ResetSelection, SetCurrent and SetSelected. Marking touches one entry and clears none, so the
 * reset has to come first.
 */
#include "social/views/profile/ProfileChatNameplateView.h"

#include "app/contracts/IPlayerViewModel.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/rx/Disposable.h"
#include "protocol/ItemIdExtensions.h"

namespace Tovak::Application::Views {

void ProfileChatNameplateView::OnStart() {
    ADisposableView::OnStart();
    for (const Engine::Ref<ChatNameplateItemView>& ref : _nameplates) {
        ChatNameplateItemView* nameplate = ref.Get();
        Engine::Button* button = nameplate != nullptr ? nameplate->_button.Get() : nullptr;
        if (button == nullptr) {
            continue;
        }
        // The id is read once and captured by value, so a later change of the entry's id would not
        // reach this handler.
        const Api::ItemId item = nameplate->ItemId();
        // The handler captures this, so the subscription is tied to the view's destruction and
        // cannot outlive it.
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
    for (const Engine::Ref<ChatNameplateItemView>& ref : _nameplates) {
        if (ChatNameplateItemView* nameplate = ref.Get()) {
            nameplate->ResetSelection();
            // Without a player view model the lock is set from null, the same value used for an
            // entry with no lock data.
            nameplate->SetLocked(_playerViewModel != nullptr
                                     ? _playerViewModel->GetUnlockableItem(nameplate->ItemId())
                                     : nullptr);
        }
    }
}

void ProfileChatNameplateView::SetCurrent(Api::ItemId id) {
    Mark(id, &ChatNameplateItemView::SetCurrent);
}

void ProfileChatNameplateView::SetSelected(Api::ItemId id) {
    Mark(id, &ChatNameplateItemView::SetSelected);
}

// The member pointer lets both marks share one search. The first entry with the id wins; a
// duplicate further down stays unmarked.
void ProfileChatNameplateView::Mark(Api::ItemId id, void (ChatNameplateItemView::*mark)()) {
    for (const Engine::Ref<ChatNameplateItemView>& ref : _nameplates) {
        if (ChatNameplateItemView* nameplate = ref.Get(); nameplate != nullptr && nameplate->ItemId() == id) {
            (nameplate->*mark)();
            return;
        }
    }
    Framework::Log::Error(
        Core::Format("Unsupported Chat Nameplate Id: {0}, ignored", Api::ItemIdExtensions::ToText(id)));
}

}  // namespace Tovak::Application::Views
