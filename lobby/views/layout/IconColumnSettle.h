#pragma once

#include <cstdint>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Engine {
class RectTransform;
class ScrollRect;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// Brings a scrolled column of icons to rest with an icon's top at the top of its frame: once the player has
// let go and the scroll has slowed, the content eases to the nearest icon top it can reach, so that no icon
// stands cut across under what sits above the frame. The icons are the children of the content's vertical
// layouts, nested ones included (a feature's container in its slot).
class IconColumnSettle : public Engine::Component {
public:
    // Content units a second under which a released scroll counts as slowed.
    static constexpr float SettleSpeed = 40;

    Engine::Ref<Engine::ScrollRect> _scroll;

protected:
    void OnLateUpdate() override;

private:
    // The placement count of the last frame that found the column at rest: until anything moves again, the
    // next frames would find the same, so they look no further.
    std::uint64_t restingAt_ = 0;
};

}  // namespace Tovak::Application::Views
