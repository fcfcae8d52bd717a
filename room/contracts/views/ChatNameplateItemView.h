#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/widgets/Button.h"
#include "room/contracts/views/LockedContentView.h"

namespace Tovak::Api {
class UnlockableContentItem;
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

// One chat nameplate, keyed by its item: behind a chat row's name, and an item of the profile's nameplate
// list, which marks the one in use and the one chosen and shows its lock (a row leaves the lock unset and
// never locks).
class ChatNameplateItemView : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> _current;
    Engine::Ref<Engine::SceneObject> _selected;
    // May be left unset.
    Engine::Ref<LockedContentView> _locked;
    Engine::Ref<Engine::Button> _button;
    int _itemId = 0;
    using Level = Di::Level<ChatNameplateItemView>;
    using References = Engine::References<&ChatNameplateItemView::_current, &ChatNameplateItemView::_selected,
                                          &ChatNameplateItemView::_locked, &ChatNameplateItemView::_button>;

    Engine::Button* Button() const { return _button.Get(); }
    Api::ItemId ItemId() const { return static_cast<Api::ItemId>(_itemId); }
    void SetCurrent();
    void SetSelected();
    // The item's lock, or none: the lock hidden.
    void SetLocked(const Api::UnlockableContentItem* item);
    void ResetSelection();
    bool IsCurrent() const;
    bool IsSelected() const;
};

}  // namespace Tovak::Application::Views
