/*
 * Declares a menu that opens nothing itself: it turns button taps into events, and its owner
 * connects to them and decides what to show. Show activates the object and a close button
 * deactivates it, so the same menu can be shown again and again with its connections kept.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/contracts/IApplicationService.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {

// The album's menu: the card history, the tutorial and, in the lobby only, the past albums. Choosing an
// entry leaves the menu open; any of its close buttons hides it.
class MomentsAlbumMenuView final : public Framework::ADisposableView {
public:
    // Each of these does the same thing, so a scene may have several ways out of the menu.
    std::vector<Engine::Ref<Engine::Button>> _closeBtns;
    Engine::Ref<Engine::Button> _historyBtn;
    Engine::Ref<Engine::Button> _tutorialBtn;
    Engine::Ref<Engine::Button> _albumsHistoryBtn;
    using Level = Di::Level<MomentsAlbumMenuView, Framework::ADisposableView>;
    using References =
        Engine::References<&MomentsAlbumMenuView::_closeBtns, &MomentsAlbumMenuView::_historyBtn,
                           &MomentsAlbumMenuView::_tutorialBtn, &MomentsAlbumMenuView::_albumsHistoryBtn>;

    // Needed before the start, which reads the state from this service.
    void Init(std::shared_ptr<Framework::IApplicationService> applicationService) {
        _applicationService = std::move(applicationService);
    }
    using Injection = Di::Method<&MomentsAlbumMenuView::Init>;

    void Show();
    // Returned by reference for the owner to connect to; the event lives as long as the view, so
    // the owner must not use it beyond that.
    Core::Event<>& OnShowHistory() { return onShowHistory_.Get(); }
    Core::Event<>& OnShowTutorial() { return onShowTutorial_.Get(); }
    Core::Event<>& OnShowAlbumsHistory() { return onShowAlbumsHistory_.Get(); }

protected:
    void OnStart() override;

private:
    std::shared_ptr<Framework::IApplicationService> _applicationService;
    Engine::NotCopied<Core::Event<>> onShowHistory_;
    Engine::NotCopied<Core::Event<>> onShowTutorial_;
    Engine::NotCopied<Core::Event<>> onShowAlbumsHistory_;
    // Keeps the button connections made at start. Their handlers capture this view and its events.
    Engine::NotCopied<std::vector<Core::EventConnection>> taps_;
};

}  // namespace Tovak::Application::Views
