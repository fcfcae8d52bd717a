/*
 * Declares the nameplate list of the profile: taps leave through an event, and marks come in
 * through SetCurrent and SetSelected. The list keeps no record of the chosen id, so its owner has
 * to hold it and set the marks again after each reset.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/contracts/IPlayerViewModel.h"
#include "framework/contracts/ApiTypes.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Button.h"
#include "room/contracts/views/ChatNameplateItemView.h"

namespace Tovak::Application::Views {

// The profile's nameplate list: a tap plays the button sound and reports the nameplate; the profile pop-up
// sets the marks.
class ProfileChatNameplateView final : public Framework::ADisposableView {
public:
    // Raised on every tap, also for the nameplate already chosen, so a listener has to cope with
    // repeats.
    Engine::NotCopied<Core::Event<Api::ItemId>> ItemChanged;
    std::vector<Engine::Ref<ChatNameplateItemView>> _nameplates;

    using Level = Di::Level<ProfileChatNameplateView, Framework::ADisposableView>;
    using References = Engine::References<&ProfileChatNameplateView::_nameplates>;

    // ResetSelection reads locks through this pointer and accepts null, so it can run before Init.
    void Init(std::shared_ptr<IPlayerViewModel> playerViewModel) {
        _playerViewModel = std::move(playerViewModel);
    }
    using Injection = Di::Method<&ProfileChatNameplateView::Init>;

    void ResetSelection();
    void SetCurrent(Api::ItemId id);
    void SetSelected(Api::ItemId id);
    void OnSelectButtonClick(Api::ItemId id);

protected:
    void OnStart() override;

private:
    // Takes the entry's method to call, which keeps the lookup and the error for an unknown id in
    // one place.
    void Mark(Api::ItemId id, void (ChatNameplateItemView::*mark)());

    std::shared_ptr<IPlayerViewModel> _playerViewModel;
};

}  // namespace Tovak::Application::Views
