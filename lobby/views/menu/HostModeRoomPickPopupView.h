/*
 * Declares a pop-up whose rows are clones of one placeholder button, tracked with their tap
 * subscriptions in two members that are emptied together. Init must supply both services before
 * the first Open, which reads the room list at once.
 */
#pragma once

#include <memory>

#include "app/contracts/IMenuViewModel.h"
#include "framework/popups/APopUpView.h"
#include "framework/popups/PopUpTextView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/CompositeDisposable.h"
#include "room/contracts/IShowApiService.h"

namespace Tovak::Application::Views {

// The rooms a streaming player may host, one button per active room of the games list; made anew at each
// opening and gone at each closing.
class HostModeRoomPickPopupView : public Framework::APopUpView {
public:
    // The pattern for the rows, itself kept inactive; each clone is switched on after its caption
    // is set.
    Engine::Ref<Engine::Button> _placeholderButton;
    // Parent of the clones. The menu's template puts the placeholder in here too, so clearing goes
    // through entries_ and not through all children.
    Engine::Ref<Engine::SceneObject> content;
    using Level = Di::Level<HostModeRoomPickPopupView, Framework::APopUpView>;
    using References = Engine::References<&HostModeRoomPickPopupView::_placeholderButton,
                                          &HostModeRoomPickPopupView::content>;

    HostModeRoomPickPopupView() = default;
    HostModeRoomPickPopupView(const HostModeRoomPickPopupView& other) = default;

    void Init(std::shared_ptr<IMenuViewModel> menuViewModel, std::shared_ptr<IShowApiService> showApiService);
    using Injection = Di::Method<&HostModeRoomPickPopupView::Init>;

    void Open() override;
    void Close() override;
    // Does nothing when the placeholder or the content is unset.
    void Populate();
    // The room buttons on screen.
    std::size_t EntryCount() const { return entries_->size(); }

protected:
    void OnDestroy() override;

private:
    void DisposeList();

    std::shared_ptr<IMenuViewModel> _menuViewModel;
    std::shared_ptr<IShowApiService> _showApiService;
    Engine::NotCopied<Rx::CompositeDisposable> _disposeOnClose;
    // Held as Refs, so that an entry already destroyed elsewhere is skipped when the list is
    // cleared.
    Engine::NotCopied<std::vector<Engine::Ref<Engine::SceneObject>>> entries_;
};

}  // namespace Tovak::Application::Views
