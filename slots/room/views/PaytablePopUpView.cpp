/*
 * Leafs through the pop-up's pages. Clicks on the arrows go to Move, which checks the step,
 * changes the page index and has UpdateDisplay bring pages and buttons in line with it.
 */
#include "slots/room/views/PaytablePopUpView.h"

#include "framework/utils/Utils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::SlotClient {

void PaytablePopUpView::OnStart() {
    Framework::APopUpView::OnStart();
    // The handlers hold a Ref and test it, so a click that arrives once the view is gone does
    // nothing.
    Engine::Ref<PaytablePopUpView> self(this);
    DisposeOnDestroy().Add(Framework::Utils::OnClickAsObservableSafe(_nextButton).Subscribe([self](Rx::Unit) {
        if (self) {
            self->Move(1);
        }
    }));
    DisposeOnDestroy().Add(Framework::Utils::OnClickAsObservableSafe(_prevButton).Subscribe([self](Rx::Unit) {
        if (self) {
            self->Move(-1);
        }
    }));
    UpdateDisplay();
}

void PaytablePopUpView::Move(int step) {
    const int next = _pageIndex + step;
    // On the last of three pages, index 2, a step of 1 gives 3 and is dropped before the sound
    // plays.
    if (next < 0 || next >= static_cast<int>(_pages.size())) {
        return;
    }
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    _pageIndex = next;
    UpdateDisplay();
}

void PaytablePopUpView::UpdateDisplay() {
    // With no pages last is -1, and the three buttons are all hidden.
    const int last = static_cast<int>(_pages.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        if (const Engine::Ref<Engine::SceneObject>& page = _pages[static_cast<std::size_t>(i)]) {
            page->SetActive(i == _pageIndex);
        }
    }
    Framework::Utils::SetSceneObjectActive(_prevButton, _pageIndex > 0);
    Framework::Utils::SetSceneObjectActive(_nextButton, _pageIndex < last);
    Framework::Utils::SetSceneObjectActive(_doneButton, _pageIndex == last);
}

}  // namespace Tovak::SlotClient
