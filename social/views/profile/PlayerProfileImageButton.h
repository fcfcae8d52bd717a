#pragma once

#include <memory>

#include "framework/avatars/ProfileAvatarView.h"
#include "framework/contracts/ApiTypes.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Button.h"
#include "room/contracts/views/LockedContentView.h"

namespace Tovak::Application::Views {

// One picture of the profile pop-up: a built-in picture (its index from 0) or the Facebook picture (-1),
// with the marks of the player's picture and the one chosen.
class PlayerProfileImageButton final : public Engine::Button {
public:
    Engine::Ref<Engine::SceneObject> _current;
    Engine::Ref<Engine::SceneObject> _selected;
    // May be left unset.
    Engine::Ref<LockedContentView> _locked;
    Engine::Ref<Framework::ProfileAvatarView> _avatar;
    int Index = 0;

    using Level = Di::Level<PlayerProfileImageButton, Engine::Selectable>;
    using References =
        Engine::References<&PlayerProfileImageButton::_current, &PlayerProfileImageButton::_selected,
                           &PlayerProfileImageButton::_locked, &PlayerProfileImageButton::_avatar>;

    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    void SetCurrent();
    void SetSelected();
    void ResetSelection();
    void SetLocked(const Api::UnlockableContentItem* item);
    bool IsCurrent() const;
    bool IsSelected() const;
};

}  // namespace Tovak::Application::Views
