#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/di/Declarations.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Api {
class UnlockableContentItem;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// The lock over a locked item (a gift, a chat nameplate, a profile frame or picture) with what unlocks it:
// "LVL 12", the league above the item's, or a text. A tap on it tells its listener where it is and at which
// level the item unlocks.
class LockedContentView : public Engine::Component {
public:
    // The world position of the view and the unlock level of the item last given.
    std::function<void(Engine::Vector3, int)> ContentLockedClick;
    // May be left unset.
    Engine::Ref<Engine::Image> _overlayImage;
    Engine::Ref<Engine::Label> _levelText;
    Engine::Ref<Engine::Button> _button;
    using Level = Di::Level<LockedContentView>;
    using References = Engine::References<&LockedContentView::_overlayImage, &LockedContentView::_levelText,
                                          &LockedContentView::_button>;

    LockedContentView() = default;
    LockedContentView(const LockedContentView& other);

    // The item's lock, or none: the overlay hidden.
    void SetLocked(const Api::UnlockableContentItem* item);
    // The overlay with the text.
    void SetLocked(const std::string& text);
    void SetLockedImage(std::shared_ptr<Engine::Sprite> sprite);
    // The item last given; none before one.
    const Api::UnlockableContentItem* UnlockableItem() const { return _unlockableItem->get(); }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void BindClick();
    void SetOverlayShown(bool shown);
    void OnClick();

    Engine::NotCopied<std::shared_ptr<const Api::UnlockableContentItem>> _unlockableItem;
    Engine::NotCopied<Core::EventHandlerId> _clickHandler;
    Engine::NotCopied<bool> _clickBound;
};

}  // namespace Tovak::Application
