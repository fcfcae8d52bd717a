/*
 * Opening empties the list and clones one button for each active room of the show service; a tap
 * starts the host mode for that room and closes the pop-up. The buttons and their tap
 * subscriptions live and end together in DisposeList, which runs at both opening and closing.
 */
#include "lobby/views/menu/HostModeRoomPickPopupView.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "framework/contracts/AudioItem.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RichText.h"
#include "platform/rx/Observable.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views {

void HostModeRoomPickPopupView::Init(std::shared_ptr<IMenuViewModel> menuViewModel,
                                     std::shared_ptr<IShowApiService> showApiService) {
    _menuViewModel = std::move(menuViewModel);
    _showApiService = std::move(showApiService);
}

void HostModeRoomPickPopupView::Open() {
    APopUpView::Open();
    DisposeList();
    Populate();
}

void HostModeRoomPickPopupView::Close() {
    APopUpView::Close();
    DisposeList();
}

void HostModeRoomPickPopupView::OnDestroy() {
    // Dispose ends the set for good, whereas DisposeList uses Clear so that the next opening can
    // fill it again.
    _disposeOnClose->Dispose();
    APopUpView::OnDestroy();
}

// Only appends: called twice with no DisposeList between, it would list each room twice.
void HostModeRoomPickPopupView::Populate() {
    if (!_placeholderButton || !content) {
        return;
    }
    Engine::Ref<HostModeRoomPickPopupView> self(this);
    for (const Framework::ShowGameModel& room : _showApiService->ShowGames()) {
        if (room.GameState != Api::active) {
            continue;
        }
        Engine::Button& button = Engine::Instantiate(*_placeholderButton, *content);
        std::string name = room.GameName;
        // toupper is undefined for negative values other than EOF, so the unsigned char parameter
        // keeps bytes above 127 valid.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (auto* label = button.Object().GetComponentInChildren<Engine::Label>(true)) {
            label->SetText(Engine::RichText::Escape(name));
        }
        button.Object().SetActive(true);
        entries_->emplace_back(&button.Object());
        // The room is captured by value, as the loop's reference does not outlive this call.
        button.OnClickAsObservable()
            .Subscribe([self, room](Rx::Unit) {
                if (!self) {
                    return;
                }
                if (self->AudioService) {
                    self->AudioService->PlaySound(Framework::AudioItem::ButtonTap);
                }
                self->_menuViewModel->PlayHostGameMode(room);
                // Comes last, because Close clears the subscriptions, this one among them, and
                // destroys the tapped button.
                self->Close();
            })
            .AddTo(*_disposeOnClose);
    }
}

void HostModeRoomPickPopupView::DisposeList() {
    _disposeOnClose->Clear();
    for (const Engine::Ref<Engine::SceneObject>& entry : *entries_) {
        if (entry) {
            entry->Destroy();
        }
    }
    entries_->clear();
}

}  // namespace Tovak::Application::Views
