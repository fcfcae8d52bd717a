#pragma once

#include <memory>
#include <vector>

#include "app/contracts/IPlayerViewModel.h"
#include "framework/contracts/ApiTypes.h"
#include "framework/views/ADisposableView.h"
#include "lobby/contracts/views/LockedContentView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {

// One nameplate of the profile's list, keyed by its item, with the marks of the player's nameplate and the
// one chosen, and its lock.
class ProfileNameplateItemView final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> _current;
    Engine::Ref<Engine::SceneObject> _selected;
    Engine::Ref<LockedContentView> _locked;
    Engine::Ref<Engine::Button> _button;
    int _itemId = 0;
    using Level = Di::Level<ProfileNameplateItemView>;
    using References =
        Engine::References<&ProfileNameplateItemView::_current, &ProfileNameplateItemView::_selected,
                           &ProfileNameplateItemView::_locked, &ProfileNameplateItemView::_button>;

    Api::ItemId ItemId() const { return static_cast<Api::ItemId>(_itemId); }
    void SetCurrent();
    void SetSelected();
    void ResetSelection();
    bool IsCurrent() const;
    bool IsSelected() const;
};

// The profile's nameplate list: a tap plays the button sound and reports the nameplate; the profile pop-up
// sets the marks.
class ProfileChatNameplateView final : public Framework::ADisposableView {
public:
    Engine::NotCopied<Core::Event<Api::ItemId>> ItemChanged;
    std::vector<Engine::Ref<ProfileNameplateItemView>> _nameplates;

    using Level = Di::Level<ProfileChatNameplateView, Framework::ADisposableView>;
    using References = Engine::References<&ProfileChatNameplateView::_nameplates>;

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
    void Mark(Api::ItemId id, void (ProfileNameplateItemView::*mark)());

    std::shared_ptr<IPlayerViewModel> _playerViewModel;
};

}  // namespace Tovak::Application::Views
