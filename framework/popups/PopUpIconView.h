/*
 * Gives a pop-up a main and a small icon, both served by the same two static helpers, which take
 * the image to work on. The component keeps no sprite of its own: the getters ask the image
 * itself.
 */
#pragma once

#include <memory>

#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Framework {

// The icons of a pop-up. Setting none hides the image; a sprite shows it again.
class PopUpIconView : public Engine::Component {
public:
    // Nothing here changes with time; the images change only through the setters.
    static constexpr bool runsEachFrame = false;

    // Either reference may stay unset; its setter then does nothing.
    Engine::Ref<Engine::Image> _iconImage;
    Engine::Ref<Engine::Image> _smallIconImage;
    using Level = Di::Level<PopUpIconView>;
    using References = Engine::References<&PopUpIconView::_iconImage, &PopUpIconView::_smallIconImage>;

    // None when the image is absent.
    std::shared_ptr<Engine::Sprite> Icon() const { return SpriteOf(_iconImage); }
    std::shared_ptr<Engine::Sprite> SmallIcon() const { return SpriteOf(_smallIconImage); }
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite) { Show(_iconImage, std::move(sprite)); }
    void SetSmallIcon(std::shared_ptr<Engine::Sprite> sprite) { Show(_smallIconImage, std::move(sprite)); }

private:
    static std::shared_ptr<Engine::Sprite> SpriteOf(const Engine::Ref<Engine::Image>& image);
    // Switches the image's whole object, so anything placed under it hides and returns with it.
    static void Show(const Engine::Ref<Engine::Image>& image, std::shared_ptr<Engine::Sprite> sprite);
};

}  // namespace Tovak::Framework
