#pragma once

#include "platform/core/Event.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::Application::Views {

// Tints the page dot on its object: lit for the current page, dim for the others.
class PageDotLook : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    Engine::Color _lit = Engine::Color::FromBytes(0xFF, 0xD5, 0x4F);
    Engine::Color _dim = Engine::Color(1, 1, 1, 0.35f);

protected:
    void OnCreate() override;

private:
    void Tint(Engine::Color color);

    Engine::NotCopied<Core::EventConnection> _on;
    Engine::NotCopied<Core::EventConnection> _off;
};

}  // namespace Tovak::Application::Views
