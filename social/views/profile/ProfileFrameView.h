#pragma once

#include <memory>
#include <vector>

#include "app/contracts/IPlayerViewModel.h"
#include "framework/contracts/ApiTypes.h"
#include "framework/contracts/IUnlockablesService.h"
#include "framework/views/ADisposableView.h"
#include "partners/contracts/IPartnersViewModel.h"
#include "platform/core/Event.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "social/views/profile/ProfileFrameItemView.h"

namespace Tovak::Engine {
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The profile's frame list: the template's frame items, then an item per unlockable frame of the catalogue
// made at start (unlocked ones first, locked ones just before the league frames); each time the list is
// shown, an unlockable frame of the running partners event, or an unlocked one among the locked, moves
// first. A tap plays the button sound and reports the frame; the profile pop-up sets the marks.
class ProfileFrameView final : public Framework::ADisposableView {
public:
    // Where locked unlockable frames go when the template has no league frame.
    static constexpr int DefaultFirstLeagueFrameIndex = 25;

    // The frame item and the unlockable id (0 for a frame item).
    Engine::NotCopied<Core::Event<Api::ItemId, int>> ItemChanged;
    std::vector<Engine::Ref<ProfileFrameItemView>> _items;
    std::shared_ptr<Engine::SceneTemplate> _itemPrefab;
    Engine::Ref<Engine::SceneObject> _parent;

    using Level = Di::Level<ProfileFrameView, Framework::ADisposableView>;
    using References = Engine::References<&ProfileFrameView::_items, &ProfileFrameView::_parent>;

    void Init(std::shared_ptr<IPlayerViewModel> playerViewModel,
              std::shared_ptr<Di::Instantiator> instantiator,
              Di::Optional<Framework::IUnlockablesService> unlockablesService,
              Di::Optional<IPartnersViewModel> partnersViewModel);
    using Injection = Di::Method<&ProfileFrameView::Init>;

    void ResetSelection();
    void SetCurrent(Api::ItemId contentId, int unlockableId);
    void SetSelected(Api::ItemId contentId, int unlockableId);
    // The item of the frame: for the unlockable-frame item the one of the id, else the one of the item.
    ProfileFrameItemView* GetFrameItem(Api::ItemId contentId, int unlockableId) const;
    void SortPartnersFrames();
    void OnSelectButtonClick(Api::ItemId contentId, int unlockableId);

    // The items in the order the container shows them.
    std::vector<ProfileFrameItemView*> Shown() const;

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    void AddUnlockableFrame(int id);
    void ListenTo(ProfileFrameItemView& item);
    void Mark(Api::ItemId contentId, int unlockableId, void (ProfileFrameItemView::*mark)());
    Engine::SceneObject* Container() const;

    std::shared_ptr<IPlayerViewModel> _playerViewModel;
    std::shared_ptr<Di::Instantiator> _instantiator;
    std::shared_ptr<Framework::IUnlockablesService> _unlockablesService;
    std::shared_ptr<IPartnersViewModel> _partnersViewModel;
    int _defaultItemsCount = 0;
    int _firstLeagueFrameIndex = DefaultFirstLeagueFrameIndex;
};

}  // namespace Tovak::Application::Views
