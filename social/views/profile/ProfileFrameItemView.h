#pragma once

#include <memory>

#include "framework/avatars/FrameViews.h"
#include "framework/contracts/ApiTypes.h"
#include "framework/contracts/IUnlockablesService.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Button.h"
#include "room/contracts/views/LockedContentView.h"

namespace Tovak::Application::Views {

// One frame of the profile's frame list: a frame item (its unlockable id 0) or an unlockable frame (the item
// Frame with the unlockable's id), with the marks of the player's frame and the one chosen, and its lock.
class ProfileFrameItemView final : public Framework::FrameView {
public:
    static constexpr int UnlockableFrameItem = 1500;

    Engine::Ref<Engine::SceneObject> _current;
    Engine::Ref<Engine::SceneObject> _selected;
    Engine::Ref<LockedContentView> _locked;
    Engine::Ref<Engine::Button> _button;
    int _itemId = 0;
    int _unlockableId = 0;

    using Level = Di::Level<ProfileFrameItemView, Framework::FrameView>;
    using References = Engine::References<&ProfileFrameItemView::_current, &ProfileFrameItemView::_selected,
                                          &ProfileFrameItemView::_locked, &ProfileFrameItemView::_button>;

    void InitItem(Di::Optional<Framework::IUnlockablesService> unlockablesService) {
        _itemUnlockables = std::move(unlockablesService);
    }
    using Injection = Di::Method<&ProfileFrameItemView::InitItem>;

    Engine::Button* Button() const { return _button.Get(); }
    Api::ItemId ItemId() const { return static_cast<Api::ItemId>(_itemId); }
    int UnlockableId() const { return _unlockableId; }
    bool IsUnlockable() const { return _itemId == UnlockableFrameItem; }
    bool IsSelected() const;

    // Makes the item the unlockable frame of the id: its picture and decoration, and its lock's picture.
    void SetupUnlockableFrame(int unlockableId);
    void SetCurrent();
    void SetSelected();
    void ResetSelection();
    // The player's lock of the item (none: no lock); an unlockable frame not unlocked shows how to get it.
    void SetLocked(const Api::UnlockableContentItem* item);
    void SetActive(bool active);

private:
    std::shared_ptr<Framework::IUnlockablesService> _itemUnlockables;
};

}  // namespace Tovak::Application::Views
