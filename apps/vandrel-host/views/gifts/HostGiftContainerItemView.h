#pragma once

#include <memory>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::Api {
class GiftNotification;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::HostApplication::Views {

// One tile of the host's column of notable gifts: the gift's graphic, the sender's name and level, the
// tile's number and the highlight of the top tile.
class HostGiftContainerItemView final : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    Engine::Ref<Engine::SceneObject> _giftState;
    Engine::Ref<Engine::AText> _nameLabel;
    Engine::Ref<Engine::AText> _playerLevelLabel;
    Engine::Ref<Engine::AText> _giftNumber;
    Engine::Ref<Engine::SceneObject> _highlight;
    Engine::Ref<Engine::SceneObject> _gift;
    using Level = Di::Level<HostGiftContainerItemView>;
    using References =
        Engine::References<&HostGiftContainerItemView::_giftState, &HostGiftContainerItemView::_nameLabel,
                           &HostGiftContainerItemView::_playerLevelLabel,
                           &HostGiftContainerItemView::_giftNumber, &HostGiftContainerItemView::_highlight,
                           &HostGiftContainerItemView::_gift>;

    // The sender's name (as typed) and level, on the labels the tile has.
    void SetData(const Api::GiftNotification& gift);
    // Writes the number; the highlight shows on number 1 only.
    void SetNumber(int position);
    // A copy of the graphic in the tile's slot.
    void SetGift(const Engine::SceneTemplate& gift);
};

}  // namespace Tovak::HostApplication::Views
